#pragma once

#include "foundation/i18n/components/translator.h"

class Text;

namespace OrvixUtils::I18n {

/// Translates the canvas label beside it in the update after each enabling, and at once when the language
/// changes.
class I18NRichText : public Translator {
 protected:
  bool Initialise() override;
  void Follow(LanguageCode) override { dirtyFlag = true; }
  void OnLanguageChanged(LanguageCode) override { Refresh(); }
  void OnUpdate() override;

 private:
  void Refresh();

  Ref<Text> _text;
  bool dirtyFlag = false;
};

}  // namespace OrvixUtils::I18n
