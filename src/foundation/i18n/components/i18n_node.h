#pragma once

#include "foundation/i18n/components/language_follower.h"

namespace OrvixUtils::I18n {

/// Shows only the children that are named for the current language's code, in any case.
class I18NNode : public LanguageFollower {
 protected:
  void Follow(LanguageCode language) override;
};

}  // namespace OrvixUtils::I18n
