/*
 * Reports the box to analytics before the video is asked for, so the report goes out whatever
 * becomes of the video; the reward window opens only if the awaited result is true.
 */
#include "reward_ui/top_bar/reward_box.h"

#include "reward_ui/popups/ui_rb_gain_red_bag.h"
#include "sdk/ads/game_ad.h"
#include "sdk/analytics/thinking_analytics_manager.h"
#include "sdk/core/os_game_manager.h"
#include "ui/windows/ui_manager.h"

Task<> OpenRewardBox(Component& /*box*/, std::string position, std::string positionType) {
  ThinkingAnalyticsManager::I->TrackButton_showEvent("REWARDED_VIDEO", position, positionType,
                                                     OSGameManager::I->placement_idRewardAd());
  if (co_await GameAd::ShowAd(true, false)) UIManager::Instance->OpenWindow<UIRBGainRedBag>()->Open(true, 0);
}
