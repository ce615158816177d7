#pragma once

#include "content/kit/labels.h"
#include "engine/canvas/controls/button.h"
#include "engine/scene/scene_object.h"
#include "ui/windows/button_wiring.h"

// A button reports to its window by its name, once the window has asked for the wiring, unless it is `Bound`.
namespace kit {

struct ButtonStyle {
  theme::ui::Hue hue = theme::ui::green;
  /// Corners, text and icon follow the height.
  Vec2 size = theme::ui::buttonSize;
};

/// Makes a button of any graphic.
Button& Pressable(Graphic& graphic);

Button& TextButton(SceneObject& parent, std::string name, Words words, ButtonStyle style = {});

/// A text button that says that a video will play.
Button& VideoButton(SceneObject& parent, std::string name, Words words, ButtonStyle style = {});

Button& IconButton(SceneObject& parent, std::string name, const std::string& art,
                   ButtonStyle style = {theme::ui::blue, theme::ui::iconButtonSize});

/// Bare text, for the lesser choice. `paleInk` suits it on the dimming.
Button& LinkButton(SceneObject& parent, std::string name, Words words, Color color = theme::ui::mutedInk,
                   Vec2 size = {600, 100});

/// Its child 0 is the look of off and its child 1 that of on; the window shows one of them.
Button& Switch(SceneObject& parent, std::string name);

/// Makes the button call a method instead of reporting its name. Name such a button for the method:
/// `Bound(TextButton(body, "Close", "ok"), window, &UIPopProhibit::Close)`.
template <class Target, class Method>
Button& Bound(Button& button, Target& target, Method method) {
  button.Object().GetOrAdd<UnwiredButton>();
  button.onClick.Bind(target, method);
  return button;
}

}  // namespace kit
