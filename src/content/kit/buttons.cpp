/*
 * Builds pressable controls out of a graphic, a caption and icons. A maker first gets its graphic,
 * which `Pressable` turns into a button on the same object, and then hangs captions and icons on
 * that object as children. In the glossy buttons, margins, corners, icons and font size come from
 * the height, so a wider button gives its text more room and changes nothing else.
 */
#include "content/kit/buttons.h"

#include "content/kit/placing.h"
#include "content/kit/shapes.h"

namespace kit {
namespace {

namespace ui = theme::ui;

// 1 at the standard height. A button half as high gets 0.5, and with it half the margins and half
// the font size.
float ScaleOf(const ButtonStyle& style) { return style.size.y / ui::buttonSize.y; }

/// How far the middle of the face lies above that of the whole button.
float FaceRise(const ButtonStyle& style) { return ui::lip * ScaleOf(style) * 0.6f; }

Button& Face(SceneObject& parent, std::string name, const ButtonStyle& style) {
  return Pressable(Glossy(parent, std::move(name), style.size, style.hue, 1.2f * ScaleOf(style)));
}

// The bottom margin is larger than the top one by twice the rise, which centres the text on the
// face and not on the whole button. `indent` widens the left margin alone, so the text centres in
// the room beside an icon.
void Inscribe(Button& button, Words words, const ButtonStyle& style, float indent) {
  const float scale = ScaleOf(style), side = 34 * scale, top = 14 * scale;
  Caption(button.Object(), std::move(words), static_cast<int>(ui::buttonText * scale), style.hue,
          {side + indent, top, side, top + 2 * FaceRise(style)});
}

void SwitchLook(SceneObject& parent, bool isOn) {
  const Hue& hue = isOn ? ui::green : ui::slate;
  const float knob = ui::switchSize.y - 20;
  const Anchor end = isOn ? Anchor::Right : Anchor::Left;
  // The look itself is the darker pill. The track starts 6 units lower, so a dark strip stays
  // visible along the top.
  auto& look = Pill(parent, isOn ? "on" : "off", ui::switchSize, Mix(hue.base, hue.dark, 0.5f)).Object();
  Fill(Pill(look, "track", ui::switchSize, isOn ? hue.base : hue.light), {.top = 6});
  // A shade for the knob, made first to lie behind it and 5 units lower.
  Pin(Icon(look, "shapes/disc", knob, hue.dark.WithAlpha(0.5f)), end, {10, -6});
  Pin(Icon(look, "shapes/disc", knob), end, {10, -1});
  Pin(Icon(look, isOn ? "icons/tick" : "icons/close", 38), isOn ? Anchor::Left : Anchor::Right, {32, -3});
  // A new switch therefore shows its on look until the window picks one.
  look.SetActive(isOn);
}

}  // namespace

Button& Pressable(Graphic& graphic) {
  // `Shape` and `Label` turn this off, and without it the button would get no presses.
  graphic.raycastTarget = true;
  return graphic.Object().Add<Button>();
}

Button& TextButton(SceneObject& parent, std::string name, Words words, ButtonStyle style) {
  auto& button = Face(parent, std::move(name), style);
  Inscribe(button, std::move(words), style, 0);
  return button;
}

Button& VideoButton(SceneObject& parent, std::string name, Words words, ButtonStyle style) {
  auto& button = Face(parent, std::move(name), style);
  // At a height of 100 the icon is 56 wide and starts 30 from the left, and the text gets 30 +
  // 44.8 = 74.8 units of extra indent.
  const float side = style.size.y * 0.56f, inset = style.size.y * 0.3f;
  Inscribe(button, std::move(words), style, inset + side * 0.8f);
  Pin(RaisedIcon(button.Object(), "icons/video", side, style.hue), Anchor::Left, {inset, FaceRise(style)});
  return button;
}

Button& IconButton(SceneObject& parent, std::string name, const std::string& art, ButtonStyle style) {
  auto& button = Face(parent, std::move(name), style);
  Pin(RaisedIcon(button.Object(), art, style.size.y * 0.58f, style.hue), Anchor::Center,
      {0, FaceRise(style)});
  return button;
}

Button& LinkButton(SceneObject& parent, std::string name, Words words, Color color, Vec2 size) {
  // The default height of 100 gives 46, unless the body text is smaller; a low link shrinks its
  // text.
  const int fontSize = std::min(ui::bodyText, static_cast<int>(size.y * 0.46f));
  return Pressable(
      Label(parent, std::move(name), std::move(words), {.size = size, .fontSize = fontSize, .color = color}));
}

Button& Switch(SceneObject& parent, std::string name) {
  // The clear plate is 24 units higher than the look, which makes the switch easier to hit.
  auto& button = Pressable(Plate(parent, std::move(name), ui::switchSize + Vec2(0, 24), ui::clear));
  SwitchLook(button.Object(), false);
  SwitchLook(button.Object(), true);
  return button;
}

}  // namespace kit
