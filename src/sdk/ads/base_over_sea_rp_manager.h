#pragma once

#include "foundation/singleton/singleton_component.h"
#include "sdk/ads/i_over_sea_rp_wrapper.h"

namespace OverSeaSDK {

/// Pretends that every ad has played, for work without a plug-in.
class BaseOverSeaRPManager : public OrvixUtils::SingletonComponent<BaseOverSeaRPManager>,
                             public IOverSeaRPWrapper,
                             public WrapperSlots {
 public:
  VoidCallback loginCallback;
  /// The result of every video.
  bool isSuccess = true;

  void MaxSdkInit() {}
  void IronSourceSDKInit() {}

  void ShowReward(bool isReward, CoinsChangedCallback callBack) override;
  void ShowInterAd() override;
  void ShowBanner() override;
  void CloseBanner() override;
  bool EarningSwitch() override { return true; }
};

}  // namespace OverSeaSDK
