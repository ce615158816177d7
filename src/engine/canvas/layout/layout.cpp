/*
 * Keeps the list of layout controllers and runs them in an order in which each finds its own room
 * settled. Controllers enlist when enabled, and RebuildAll drops the ones that are gone or
 * inactive before arranging the rest. Both rebuilds end in ArrangeFromTheTop. Sizes are asked for
 * in the other direction: PreferredSize may go through a group to its children.
 */
#include "engine/canvas/layout/layout.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/core/errors.h"
#include "engine/core/forever.h"
#include "engine/scene/scene_object.h"

namespace {

struct Enlisted {
  std::vector<Ref<LayoutController>> controllers;
};

/// Parents before children, since a child's room depends on its parent's.
void ArrangeFromTheTop(const std::vector<Ref<LayoutController>>& controllers) {
  // A copy of the references, so a controller that enlists during Arrange does not disturb the
  // loop.
  std::vector<std::pair<int, Ref<LayoutController>>> ranked;
  for (const auto& controller : controllers) {
    if (!controller->IsEnabled()) continue;
    int rank = controller->SizesOwnObject() ? 0 : 1;
    // Two ranks for each level leave room for both kinds: a fitter on a root has 0, a group there
    // 1, a fitter on its child 2.
    for (auto above = controller->Object().Parent(); above; above = above->Parent()) rank += 2;
    ranked.emplace_back(rank, controller);
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const int axis : {0, 1}) {
    for (const auto& entry : ranked) {
      // Looked up again on each axis, since an earlier Arrange may have removed the controller.
      LayoutController* controller = entry.second.Peek();
      if (controller) Errors::Guard({"Arrange", &typeid(*controller)}, [&] { controller->Arrange(axis); });
    }
  }
}

float ContentSize(const SceneObject& object, int axis) {
  // A group goes before a graphic, so a panel with a background is sized by its children.
  if (const auto group = object.Get<LayoutGroup>(); group && group->IsEnabled())
    return group->PreferredSize(axis);
  const auto graphic = object.Get<Graphic>();
  return graphic ? graphic->PreferredSize(axis) : 0;
}

}  // namespace

void LayoutController::OnEnable() {
  auto& controllers = Forever<Enlisted>().controllers;
  // A controller switched off and on between two rebuilds is still listed and must not be added
  // twice.
  if (std::find(controllers.begin(), controllers.end(), *this) == controllers.end())
    controllers.push_back(this);
}

void ContentSizeFitter::Arrange(int axis) {
  if (!Fits(axis)) return;
  Vec2 size = Object().Size();
  size[axis] = Layout::PreferredSize(Object(), axis);
  Object().SetSize(size);
}

float Layout::PreferredSize(const SceneObject& object, int axis) {
  const auto element = object.Get<LayoutElement>();
  if (!element || !element->IsEnabled()) return ContentSize(object, axis);
  const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
  const float most = axis == 0 ? element->maxWidth : element->maxHeight;
  const float size = preferred >= 0 ? preferred : ContentSize(object, axis);
  // The minimum is applied last and beats the cap: content of 300 with a cap of 200 and a minimum
  // of 250 gives 250. A negative minimum changes nothing.
  return std::max(most >= 0 ? std::min(size, most) : size,
                  axis == 0 ? element->minWidth : element->minHeight);
}

void Layout::RebuildNow(SceneObject& object) {
  // Controllers above the object are left out, so its place in their layout stays as it is.
  auto controllers = object.GetAll<LayoutController>();
  for (int i = 0; i < object.ChildCount(); ++i) {
    for (const auto& below : object.Child(i).GetAllBelow<LayoutController>()) controllers.push_back(below);
  }
  ArrangeFromTheTop(controllers);
}

void Layout::RebuildAll() {
  auto& controllers = Forever<Enlisted>().controllers;
  std::erase_if(controllers,
                [](const auto& controller) { return !controller || !controller->IsActiveAndEnabled(); });
  ArrangeFromTheTop(controllers);
}
