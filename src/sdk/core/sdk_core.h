#pragma once

#include "foundation/singleton/singleton.h"
#include "sdk/bridge/ad_records.h"

/// Starts the reward layer, sends the ad plug-in its play requests and acts on all that it reports. Main
/// thread only.
class SDKCore : public OrvixUtils::Singleton<SDKCore> {
 public:
  using AdInfo = YVAD::MyBiddingAdInfo;

  static constexpr const char* Type_Video = YVAD::AdType::video;
  static constexpr const char* Type_Inter = YVAD::AdType::interstitial;

  static inline YVAD::AdExtraData adExtraData;

  /// Returns at once: the login follows when the plug-in has delivered the device record.
  void Init();

  /// Without a video ready, completes the pending request with false.
  void VideoCoin(bool isReward, bool isDoubleBtnAd);

  /// Without an interstitial ready, does nothing.
  void InterstitialCoin(bool isReward, bool isDoubleBtnAd);

  /// The play request, with the token of this moment.
  std::string GetAdExtraData();

  /// A record that cannot be read gives way to a default one, so that the game still starts.
  void HandleNotifyDeviceInfo(const std::string& strDeviceInfo);
  void HandleAdResult(const std::string& data);
  void ChandleAdData(const AdInfo& adInfo);
  void HandleAdStageEvent(const std::string& type, const std::string& info);
  void ChandleTenjinAttributionInfo(const std::string& info);

  /// Each pushes one report to the reward server.
  void AD_CLICK(const AdInfo& adInfo);
  void AD_SHOW(const AdInfo& adInfo);

  int PassLvNotShowADNum() const;
  void SetPassLvNotShowADNum(int count);
  bool PassLvNeedShowRBAD() const { return PassLvNotShowADNum() > 1; }

 private:
  void AddResidentNode();
  void InitAdCallback();
  std::string PlayRequest(bool isReward, bool isDoubleBtnAd);
  void ReportShow(const AdInfo& adInfo);
};
