#include "foundation/i18n/components/language_follower.h"

#include "engine/core/log.h"
#include "foundation/i18n/i18n.h"

namespace OrvixUtils::I18n {

void LanguageFollower::OnEnable() {
  const LanguageCode language = I18N::Instance()->gameLang();
  if (!*_initialized) {
    _initialized = Initialise();
    if (!*_initialized) return;
    I18N::OnLanguageChanged.Add(this, &LanguageFollower::OnLanguageChanged);
  }
  Follow(language);
}

bool LanguageFollower::ReportMissing(std::string_view kind) const {
  Log::Warning("{} ({}): {} component was not found!", Object().name, TypeName(typeid(*this)), kind);
  return false;
}

}  // namespace OrvixUtils::I18n
