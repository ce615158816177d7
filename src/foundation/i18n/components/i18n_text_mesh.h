#pragma once

#include "foundation/i18n/components/translator.h"

class WorldLabel;

namespace OrvixUtils::I18n {

/// Translates the world label beside it, and gives it the material of each font.
class I18NTextMesh : public FontTranslator {
 protected:
  bool Initialise() override;
  void Follow(LanguageCode) override;

  Look LabelLook() const override;
  void AfterFontChange() override;

 private:
  Ref<WorldLabel> _text;
};

}  // namespace OrvixUtils::I18n
