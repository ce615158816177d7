#include "foundation/i18n/components/i18n_text.h"

#include "engine/canvas/text/text.h"
#include "engine/scene/scene_object.h"

namespace OrvixUtils::I18n {

bool I18NText::Initialise() {
  _text = Object().Get<Text>();
  if (!_text) return ReportMissing("Text");
  ResolveKey(_text->text, Padding::Trimmed);
  FollowFonts();
  return true;
}

void I18NText::Follow(LanguageCode) {
  if (_text && !_onlyChangeFont) Translate(_text->text, _params);
}

void I18NText::OnDestroy() {
  if (*_initialized && _text) ChangeFont(nullptr);
}

FontTranslator::Look I18NText::LabelLook() const {
  return {_text->font,      _text->lineSpacing, _text->fontSize,
          _text->alignment, _text->fontStyle,   &_text->maxFontSize};
}

Anchor I18NText::Align(Anchor initial, Anchor wanted) const {
  constexpr int centre = 1;
  const auto column = [](Anchor anchor) { return static_cast<int>(anchor) % 3; };
  if (column(initial) == centre || column(wanted) == centre) return initial;
  return static_cast<Anchor>(static_cast<int>(initial) - column(initial) + column(wanted));
}

}  // namespace OrvixUtils::I18n
