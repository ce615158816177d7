#pragma once

#include "foundation/singleton/singleton_component.h"
#include "sdk/ads/game_config_param.h"
#include "sdk/ads/i_over_sea_rp_wrapper.h"

namespace OverSeaSDK {

/// Holds the slot that completes the pending ad request. The ads themselves play through `GameAd`, so its
/// other operations only write to the log.
class OverSeaRPManager : public Quillmere::SingletonComponent<OverSeaRPManager>,
                         public IOverSeaRPWrapper,
                         public WrapperSlots {
 public:
  VoidCallback loginCallBack;
  TwoParamStrAndDoubleCallback IbuCallBack;
  std::optional<GameConfigParam> gameConfigParam;
  bool isMaxAD = false;
  std::function<void(bool)> gameCallback;

  /// Calls `gameCallback`, when that is set.
  static void CompleteRequest(bool result);

  void Init() override { Note("Init begin"); }
  void ShowRewardInterAd() override { Note("ShowRewardInterAd"); }
  void ShowInterAd() override { Note("ShowInsert"); }
  void ShowBanner() override { Note("ShowBanner"); }
  void CloseBanner() override { Note("CloseBanner"); }
  void DestroyBanner() override { Note("DestroyBanner"); }
  bool EarningSwitch() override { return false; }

  void DebugInfo(const std::string& msg);
  void AddAdEndForGameListener(std::function<void(bool)> callback) { gameCallback = std::move(callback); }

  /// Not offered: throws `std::logic_error`.
  void AddOnReward(TwoParamStrCallback callback);

  /// `showSplashAdsCallback` will run `callback`, once.
  void ShowSplashAds(VoidCallback callback);

 private:
  static void Note(const char* operation);
};

struct OverSeaSDKManager {
  template <class T>
  using SingletonComponent = Quillmere::SingletonComponent<T>;

  static Ref<IOverSeaRPWrapper> Instance() { return OverSeaRPManager::Instance(); }
};

}  // namespace OverSeaSDK
