#pragma once

#include "foundation/i18n/components/translator.h"

class Text;

namespace OrvixUtils::I18n {

/// Translates the canvas label beside it. A font record can only swap its left and right alignment.
class I18NText : public FontTranslator {
 public:
  bool _onlyChangeFont = false;

 protected:
  bool Initialise() override;
  void Follow(LanguageCode) override;
  void OnDestroy() override;

  Look LabelLook() const override;
  Anchor Align(Anchor initial, Anchor wanted) const override;

 private:
  Ref<Text> _text;
};

}  // namespace OrvixUtils::I18n
