#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transient.h"
#include "foundation/i18n/language_code.h"

namespace OrvixUtils::I18n {

/// Base of the components that keep their object in the current language, from their first enabling on.
class LanguageFollower : public Component {
 protected:
  /// At each enabling until it succeeds: finds what the component drives.
  virtual bool Initialise() { return true; }

  /// At every enabling and every change of language.
  virtual void Follow(LanguageCode language) = 0;
  virtual void OnLanguageChanged(LanguageCode language) { Follow(language); }

  /// Logs that the object lacks a component of that kind, and gives false.
  bool ReportMissing(std::string_view kind) const;

  void OnEnable() override;

  Transient<bool> _initialized;
};

}  // namespace OrvixUtils::I18n
