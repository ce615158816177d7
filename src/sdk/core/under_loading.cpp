#include "sdk/core/under_loading.h"

#include "engine/core/log.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/dialogs/ui_ad_loading_tip.h"
#include "sdk/dialogs/ui_rb_tips_ctr.h"

namespace {

void CloseWithToast(const std::string& failureToast) {
  if (OSGameManager::I) OSGameManager::I->CloseLoading();
  if (!failureToast.empty()) UIRBTipsCtr::ShowLocalised(failureToast);
}

}  // namespace

void GiveUpLoading(const std::exception& error, const std::string& failureToast) {
  Log::Error("The answer cannot be used: {}", error.what());
  CloseWithToast(failureToast);
}

void GiveUpLoadingWithoutAnswer(const std::string& failureToast) {
  // Once the overlay has given up by itself, the player has been told already; otherwise the press that
  // opened it would end without a word.
  if (UIAdLoadingTip::isOpen) CloseWithToast(failureToast);
}
