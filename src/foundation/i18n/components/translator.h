#pragma once

#include <optional>

#include "foundation/i18n/components/language_follower.h"
#include "foundation/i18n/i18n_fonts.h"
#include "foundation/text/text_format.h"

namespace OrvixUtils::I18n {

/// Base of the components that translate the label beside them.
class Translator : public LanguageFollower {
 public:
  /// When empty, the key is the text that the label has at first; of "$key", without its "$".
  std::string _customKey;

 protected:
  enum class Padding { Trimmed, Kept };

  /// The label is read only once, so that a clone does not take a translation for its key.
  void ResolveKey(const std::string& labelText, Padding padding);

  /// Leaves the text alone when the key is empty.
  void Translate(std::string& labelText, const FormatArguments& parameters = {}) const;

 private:
  std::optional<std::string> _key;
};

/// A translator that also gives its label the look of each language.
class FontTranslator : public Translator {
 public:
  FormatArguments _params;

  /// This label's own looks by language.
  std::vector<I18NFonts> _fonts;

  /// Ignores the manager's custom fonts.
  bool _dontOverwrite = false;

 protected:
  /// The label's own fields.
  struct Look {
    std::shared_ptr<Font>& font;
    float& lineSpacing;
    int& fontSize;
    Anchor& alignment;
    FontStyle& fontStyle;
    /// Null for a label that cannot fit its text.
    int* maxFontSize = nullptr;
  };

  virtual Look LabelLook() const = 0;
  virtual void AfterFontChange() {}
  virtual Anchor Align(Anchor /*initial*/, Anchor wanted) const { return wanted; }

  /// For `Initialise`, once the label is found.
  void FollowFonts();

  /// Null restores the look that the label had at first.
  void ChangeFont(const I18NFonts* record);

  void OnLanguageChanged(LanguageCode language) override;

 private:
  void RememberDefaults();
  void RestoreDefaults();
  void Apply(const I18NFonts& record);
  void ApplyOwnFont(LanguageCode language);
  void OnFontChanged(const I18NFonts* record);

  /// Copied with the rest, so that a clone does not take one language's look for its first.
  bool hasDefaults = false;
  std::shared_ptr<Font> _defaultFont;
  float _defaultLineSpacing = 1;
  int _defaultFontSize = 0;
  int _defaultMaxFontSize = 0;
  Anchor _defaultAlignment = Anchor::TopLeft;
  FontStyle _defaultFontStyle = FontStyle::Normal;
};

}  // namespace OrvixUtils::I18n
