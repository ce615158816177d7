/*
 * Answers what is on the screen and where a press would land, by asking the engine's scenes,
 * canvases and event system anew at each call. The control queries all go through ReachAll, which
 * walks the scene and lets TryReach probe each candidate for a point that really hits it. Labels
 * are looked up among the drawn graphics instead, and windows among the children of the UI layers.
 * Points are worked out in the engine's coordinates and flipped just before they are returned.
 */
#include "playtest/screen_view.h"

#include <utility>

#include "engine/canvas/canvases.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/events/event_system.h"
#include "engine/core/type_name.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "ui/windows/ui_layer_collect.h"

namespace playtest {
namespace {

std::string ClassOf(const Component& component) { return TypeName(typeid(component)); }

// Begins with the object itself and climbs to the root. The class has to be the component's own;
// the name of a base class does not match.
bool IsBelow(const SceneObject& object, const std::string& className) {
  const auto isThatClass = [&](const auto& own) { return ClassOf(*own) == className; };
  return std::ranges::any_of(object.Components(), isThatClass) ||
         (object.Parent() && IsBelow(*object.Parent(), className));
}

// A window wires its buttons a moment after it opens; a press before that would reach nobody.
bool IsUsableControl(const SceneObject& object) {
  // A button is judged here alone. Other controls need only be usable, and an object with no
  // control counts if it handles clicks.
  if (const auto button = object.Get<Button>()) return button->IsUsable() && button->onClick.HasListeners();
  const auto control = object.Get<Control>();
  return control ? control->IsUsable() : static_cast<bool>(object.Get<ClickHandler>());
}

/// The middle first; a control that is partly covered, such as the mask around a dialog, further out.
std::optional<Reach> TryReach(const SceneObject& object) {
  if (!IsUsableControl(object)) return std::nullopt;
  // Clipped to the screen, so that a control that is half outside is probed only where it shows.
  const Rect area = object.WorldRect().Intersection({{}, Screen::Size()});
  if (area.IsEmpty()) return std::nullopt;
  for (const float y : {0.5f, 0.25f, 0.75f, 0.03f, 0.97f}) {
    // Up to 15 points, a row at a time. An area from (100, 200) with size (200, 40) is tried at
    // (200, 220), (130, 220), (270, 220), and then at height 210.
    for (const float x : {0.5f, 0.15f, 0.85f}) {
      const Vec2 point = area.min + area.Size() * Vec2(x, y);
      // The press has to reach this very object; one that lands on something in front of it does
      // not count.
      if (EventSystem::PressTarget(point) == object) return Reach{object.name, FlipY(point)};
    }
  }
  return std::nullopt;
}

template <class Wanted>
std::vector<Reach> ReachAll(Wanted isWanted) {
  std::vector<Reach> reached;
  const SceneObject* last = nullptr;
  for (const auto& component : Scenes::FindAll<Component>()) {
    const SceneObject& object = component->Object();
    // An object turns up once for each of its components. Only neighbours in the list are
    // compared, so this relies on an object's components coming one after another. The exchange
    // stands first so that `last` moves on even when the object is not wanted.
    if (std::exchange(last, &object) == &object || !isWanted(object)) continue;
    if (const auto reach = TryReach(object)) reached.push_back(*reach);
  }
  return reached;
}

}  // namespace

// Its own inverse: on a screen 1920 high, 300 becomes 1620, and 1620 becomes 300 again.
Vec2 FlipY(Vec2 point) { return {point.x, Screen::Height() - point.y}; }

std::vector<Reach> ReachableControls() {
  return ReachAll([](const SceneObject&) { return true; });
}

std::vector<std::string> ReachableControlNames() {
  std::vector<std::string> names;
  for (const Reach& control : ReachableControls()) names.push_back(control.name);
  return names;
}

std::vector<Reach> ReachableInputFields() {
  auto fields =
      ReachAll([](const SceneObject& object) { return static_cast<bool>(object.Get<InputField>()); });
  // The points are already flipped, so a smaller y is higher up. Fields at the same height keep
  // the order in which they were found.
  std::ranges::stable_sort(fields, {}, [](const Reach& field) { return field.point.y; });
  return fields;
}

std::optional<Reach> FindControl(const std::string& name) {
  const auto slash = name.find('/');
  // "UILose/Close" gives "Close", to be found at or below a UILose. Without a slash, npos + 1
  // wraps to 0 and the whole name is kept.
  const std::string own = name.substr(slash + 1);
  const auto found = ReachAll([&](const SceneObject& object) {
    return object.name == own && (slash == std::string::npos || IsBelow(object, name.substr(0, slash)));
  });
  // When several reachable controls share the name, the first in scene order is taken.
  return found.empty() ? std::nullopt : std::optional(found.front());
}

std::optional<Vec2> FindLabel(const std::string& text) {
  const auto shown = Canvases::ShownGraphics();
  // Backwards, because the graphics drawn last are in front.
  for (auto graphic = shown.rbegin(); graphic != shown.rend(); ++graphic) {
    const auto* label = dynamic_cast<const Text*>(graphic->Peek());
    if (!label || label->ShownText() != text) continue;
    const Vec2 middle = label->Object().WorldRect().Center();
    const auto hit = Canvases::Raycast(middle);
    // Searches only the graphics in front of the label. With panel, label and mask drawn in that
    // order, a hit on the mask is found there and the label is covered. A hit on the label itself
    // or on the panel is not found, the search stops at `graphic`, and the label counts as
    // uncovered. A covered label does not end the loop: the same text may show further back.
    const bool isCovered = hit && std::find(shown.rbegin(), graphic, hit) != graphic;
    if (!isCovered) return FlipY(middle);
  }
  return std::nullopt;
}

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  for (const auto& label : Canvases::ShownTexts()) texts.push_back(label->ShownText());
  return texts;
}

std::vector<std::string> OpenWindows() {
  std::vector<std::string> classes;
  for (const auto& layer : Scenes::FindAll<UILayerCollect>()) {
    for (const auto& window : layer->Object().Children()) {
      // Only direct children of a layer are looked at here, and hidden ones are passed over.
      if (!window->IsActive()) continue;
      for (const auto& component : window->Components()) {
        const std::string name = ClassOf(*component);
        // Windows are told by the prefix of their class. UIPopAnimate has it too, but it is left
        // out so that it is not listed as a window.
        if (name.starts_with("UI") && name != "UIPopAnimate") classes.push_back(name);
      }
    }
  }
  return classes;
}

bool IsWindowOpen(const std::string& className) {
  for (const auto& layer : Scenes::FindAll<UILayerCollect>()) {
    // Searches the whole tree under the layer, unlike OpenWindows, and so finds nested windows as
    // well.
    const auto components = layer->Object().GetAllBelow<Component>();
    if (std::ranges::any_of(components, [&](const auto& own) { return ClassOf(*own) == className; }))
      return true;
  }
  return false;
}

}  // namespace playtest
