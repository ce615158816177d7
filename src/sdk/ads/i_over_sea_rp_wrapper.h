#pragma once

#include <functional>

#include "sdk/wire/reward_records.h"

namespace OverSeaSDK {

using VoidCallback = std::function<void()>;
using OneStrParamCallback = std::function<void(const std::string&)>;
using TwoParamStrCallback = std::function<void(bool, const std::string&)>;
using CoinsChangedCallback = std::function<void(bool, const RewardResponseData&)>;
using TwoStrParamCallback = std::function<void(bool, const std::string&, const std::string&)>;
using TwoParamStrAndDoubleCallback = std::function<void(bool, const std::string&, double)>;

enum class E_ChannelId { ForceArChannel, ForceIdChannel };
enum class E_NativeSizeType { Small, Middle, Big };
enum class E_FirstWithdrawState { RecommendGame, FirstWithdraw };

/// The kinds of ad that a game can ask for. One that an implementation does not offer does nothing.
class IOverSeaRPWrapper {
 public:
  virtual ~IOverSeaRPWrapper() = default;

  virtual void Init() {}
  virtual void ShowReward(bool /*isReward*/, CoinsChangedCallback /*callBack*/) {}
  virtual void ShowRewardInterAd() {}
  virtual void ShowInterAd() {}
  virtual void ShowBanner() {}
  virtual void CloseBanner() {}
  virtual void DestroyBanner() {}
  virtual void ShowMRecAds() {}
  virtual void HideMRec() {}
  virtual void DestroyMRec() {}
  virtual bool EarningSwitch() = 0;
};

/// The slots that both implementations offer their game.
struct WrapperSlots {
  VoidCallback showTxTip;
  VoidCallback haveCompletedTX;
  TwoStrParamCallback updateBalance;
  TwoParamStrCallback onReward;
  VoidCallback hideProgress;
  VoidCallback showSplashAdsCallback;
  OneStrParamCallback notifyInform;
};

}  // namespace OverSeaSDK
