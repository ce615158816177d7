#pragma once

#include "engine/scene/component.h"

class UITestRoot;

/// The test panel's page for trying the ad facade. Its buttons are bound to these methods.
class TestADUI : public Component {
 public:
  Ref<UITestRoot> uITestRoot;

  void ChangeAD(bool isMaxAD);
  void ShowInterAd();
  void ShowReward();
  void DestroyBanner();

  /// Opens the restart dialog.
  void ShowBanner();

  /// Shows this page.
  void TestADButton();

  /// Closes this page and the panel.
  void Close();

  // The plug-in chooses among the networks itself, so these have nothing to do.
  void ShowMaxInterAd() {}
  void ShowTopOnInterAd() {}
  void ShowRewardInterAd() {}
  void ShowMaxReward() {}
  void ShowIsReward() {}
  void ShowTopOnReward() {}
  void ShowBiGoOnReward() {}
  void ShowBiGoInterAd() {}
  void CloseBanner() {}
  void ShowAdOpen() {}
  void ShowMaxMediationDebugger() {}
  void launchTestSuite() {}
  void ValidateIntegration() {}
  void showTopDebuggerUI() {}
};
