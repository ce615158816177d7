#include "sdk/core/under_loading.h"

#include "engine/core/log.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/dialogs/ui_rb_tips_ctr.h"

void GiveUpLoading(const std::exception& error, const std::string& failureToast) {
  Log::Error("The answer cannot be used: {}", error.what());
  if (OSGameManager::I) OSGameManager::I->CloseLoading();
  if (!failureToast.empty()) UIRBTipsCtr::ShowLocalised(failureToast);
}
