/*
 * Makes the texts of the kit from `Words`. `Label` does the common work: it sizes the object, sets
 * up the text and adds the translating component when the words are a key. `Paragraph`, `Caption`
 * and `Badge` call it and then adjust or place what it gives.
 */
#include "content/kit/labels.h"

#include "content/kit/placing.h"
#include "content/kit/shapes.h"
#include "foundation/i18n/components/i18n_text.h"

namespace kit {

namespace ui = theme::ui;

// `Words` made without a key has `isKey` false, and setting the text afterwards leaves it so.
// Passing the text to the constructor would make it a key.
Words Plain(std::string text) {
  Words words;
  words.text = std::move(text);
  return words;
}

Text& Label(SceneObject& parent, std::string name, Words words, LabelStyle style) {
  const auto fontSize = static_cast<float>(style.fontSize);
  if (style.size.y == 0) style.size.y = std::ceil(fontSize * Font::lineHeight) + 2;
  auto& object = Group(parent, std::move(name), style.size);
  auto& label = object.Add<Text>();
  label.text = words.text;
  label.fontSize = style.fontSize;
  label.color = style.color;
  label.alignment = style.alignment;
  label.richText = style.rich;
  label.raycastTarget = false;
  label.minFontSize = ui::leastText;
  // Shrinking and wrapping need a width to work against. Without one the fitter below widens the
  // object to its text instead.
  label.bestFit = label.wrap = style.size.x > 0;
  if (style.size.x == 0) object.Add<ContentSizeFitter>().fitWidth = true;
  if (style.outline) {
    label.outlineColor = *style.outline;
    label.outlineWidth = fontSize * ui::textOutline;
  }
  if (words.isKey) {
    object.Add<OrvixUtils::I18n::I18NText>([&](auto& translator) { translator._customKey = words.text; });
  }
  return label;
}

Text& Paragraph(SceneObject& parent, std::string name, Words words, LabelStyle style) {
  auto& label = Label(parent, std::move(name), std::move(words), style);
  label.bestFit = false;
  label.lineSpacing = 1.1f;
  // A paragraph of width 0 already got a fitter from `Label`, so that one is used again.
  label.Object().GetOrAdd<ContentSizeFitter>().fitHeight = true;
  return label;
}

Text& Caption(SceneObject& face, Words words, int fontSize, const Hue& hue, Insets margin) {
  // `Fill` replaces the label's default size, but that size had a width, so the text still shrinks
  // to fit the face.
  return Fill(
      Label(face, "label", std::move(words), {.fontSize = fontSize, .color = ui::white, .outline = hue.dark}),
      margin);
}

Text& Badge(SceneObject& parent, std::string name, const Hue& hue) {
  constexpr float side = 84;
  auto& badge = Icon(parent, "shapes/disc", side, hue.base).Object();
  badge.name = std::move(name);
  // Made before the ring so that the label stays child 0.
  auto& count = Label(badge, "label", {}, {.size = {58, 58}, .color = ui::white});
  Icon(badge, "shapes/ring", side + 6);
  return count;
}

}  // namespace kit
