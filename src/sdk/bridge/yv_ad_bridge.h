#pragma once

#include <functional>

#include "sdk/bridge/i_yv_ad_bridge.h"

namespace YVAD {

using OneStrParamCallback = std::function<void(const std::string&)>;
using OneTwoStrParamCallback = std::function<void(const std::string&, const std::string&)>;

/// The game's side of the ad plug-in. The slots are called on the main thread, in the order in which the
/// plug-in reported; a report whose slot is empty is dropped.
struct YvAdBridge {
  /// With the JSON of a `MyBiddingAdInfo`.
  static inline OneStrParamCallback HandleAdResult;
  /// With a JSON object of texts.
  static inline OneStrParamCallback HandleTenJinAttributionInfo;
  /// With the JSON of a `DeviceInfo`.
  static inline OneStrParamCallback HandleNotifyDeviceInfo;
  /// With "show" or "click", and the JSON of a `MyBiddingAdInfo`.
  static inline OneTwoStrParamCallback HandleAdStageEvent;

  static void Init(const std::string& adCfg) { YvAdBridgeWrapper::I()->Init(adCfg); }
  static void InitAd(const std::string& adCfg) { YvAdBridgeWrapper::I()->InitAd(adCfg); }
  static bool IsReady(const std::string& type) { return YvAdBridgeWrapper::I()->IsReady(type); }
  static void PlayVideo(const std::string& data) { YvAdBridgeWrapper::I()->PlayVideo(data); }
  static void PlayInterstitial(const std::string& data) { YvAdBridgeWrapper::I()->PlayInterstitial(data); }
};

}  // namespace YVAD
