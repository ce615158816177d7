/*
 * Passes the presses on a test page straight on to the ad managers and the window manager, and
 * keeps no state of its own.
 */
#include "reward_ui/debug/test_ad_ui.h"

#include "reward_ui/debug/ui_test_root.h"
#include "sdk/ads/over_sea_rp_manager.h"
#include "sdk/dialogs/ui_restart_app.h"
#include "ui/windows/ui_manager.h"

using OverSeaSDK::OverSeaRPManager;
using OverSeaSDK::OverSeaSDKManager;

void TestADUI::ChangeAD(bool isMaxAD) { OverSeaRPManager::Instance()->isMaxAD = isMaxAD; }

void TestADUI::ShowInterAd() { OverSeaSDKManager::Instance()->ShowInterAd(); }

// The second argument is empty, so nothing on this page reacts to the outcome.
void TestADUI::ShowReward() { OverSeaRPManager::Instance()->ShowReward(true, {}); }

void TestADUI::DestroyBanner() { OverSeaSDKManager::Instance()->CloseBanner(); }

void TestADUI::ShowBanner() { UIManager::Instance->OpenWindow<UIRestartAPP>()->Init(); }

void TestADUI::TestADButton() { Object().SetActive(true); }

void TestADUI::Close() {
  // Hides the page itself as well, so that it does not reappear when the panel is next opened.
  Object().SetActive(false);
  uITestRoot->Close();
}
