#include "foundation/i18n/components/translator.h"

#include "foundation/i18n/i18n.h"
#include "foundation/text/strings.h"

namespace OrvixUtils::I18n {

void Translator::ResolveKey(const std::string& labelText, Padding padding) {
  if (!_customKey.empty()) {
    _key = padding == Padding::Trimmed ? Strings::Trim(_customKey) : _customKey;
  } else if (!_key) {
    _key = labelText.starts_with('$') ? Strings::ReplaceAll(labelText, "$", "") : labelText;
  }
}

void Translator::Translate(std::string& labelText, const FormatArguments& parameters) const {
  if (_key && !_key->empty()) labelText = I18N::Instance()->GetValue(*_key, parameters, "");
}

void FontTranslator::FollowFonts() {
  const Ref<I18N> manager = I18N::Instance();
  if (!hasDefaults) RememberDefaults();
  ApplyOwnFont(manager->gameLang());
  if (manager->useCustomFonts) OnFontChanged(manager->customFont());
  I18N::OnFontChanged.Add(this, &FontTranslator::OnFontChanged);
}

void FontTranslator::ChangeFont(const I18NFonts* record) {
  record ? Apply(*record) : RestoreDefaults();
  AfterFontChange();
}

void FontTranslator::RememberDefaults() {
  const Look look = LabelLook();
  _defaultFont = look.font;
  _defaultLineSpacing = look.lineSpacing;
  _defaultFontSize = look.fontSize;
  _defaultAlignment = look.alignment;
  _defaultFontStyle = look.fontStyle;
  if (look.maxFontSize) _defaultMaxFontSize = *look.maxFontSize;
  hasDefaults = true;
}

void FontTranslator::RestoreDefaults() {
  const Look look = LabelLook();
  look.font = _defaultFont;
  look.lineSpacing = _defaultLineSpacing;
  look.fontSize = _defaultFontSize;
  look.alignment = _defaultAlignment;
  look.fontStyle = _defaultFontStyle;
  if (look.maxFontSize) *look.maxFontSize = _defaultMaxFontSize;
}

void FontTranslator::Apply(const I18NFonts& record) {
  const auto resized = [&record](int size) { return size + size * record.fontSizeOffsetPercent / 100; };
  const Look look = LabelLook();
  look.font = record.font ? record.font : _defaultFont;
  if (record.customLineSpacing) look.lineSpacing = record.lineSpacing;
  if (record.customFontSizeOffset) {
    look.fontSize = resized(_defaultFontSize);
    if (record.fontMaxSizeOffset && look.maxFontSize) *look.maxFontSize = resized(_defaultMaxFontSize);
  }
  if (record.customAlignment) look.alignment = Align(_defaultAlignment, record.alignment);
  if (record.customFontStyle) look.fontStyle = record.fontStyle;
}

void FontTranslator::OnLanguageChanged(LanguageCode language) {
  Follow(language);
  ApplyOwnFont(language);
}

void FontTranslator::ApplyOwnFont(LanguageCode language) {
  // Without a record for this language, the look of the last one must not linger.
  if (!_fonts.empty()) ChangeFont(FindFonts(_fonts, language));
}

void FontTranslator::OnFontChanged(const I18NFonts* record) {
  if (!_dontOverwrite) ChangeFont(record);
}

}  // namespace OrvixUtils::I18n
