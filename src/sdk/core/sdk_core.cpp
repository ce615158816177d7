#include "sdk/core/sdk_core.h"

#include "engine/core/log.h"
#include "foundation/text/number_text.h"
#include "foundation/threads/loom.h"
#include "sdk/ads/game_ad.h"
#include "sdk/ads/over_sea_rp_manager.h"
#include "sdk/analytics/thinking_analytics_manager.h"
#include "sdk/bridge/yv_ad_bridge.h"
#include "sdk/client/http_request.h"
#include "sdk/client/redaction.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/core/reward_ui_slots.h"
#include "sdk/record/os_data_manager.h"

using YVAD::YvAdBridge;

namespace {

constexpr const char* residentName = "OSGameManager";

/// Nobody waits for an interstitial, so its result is never that of the pending request.
bool AnswersRequest(const SDKCore::AdInfo& adInfo) { return adInfo.adType != SDKCore::Type_Inter; }

void CompleteRequest(const SDKCore::AdInfo& adInfo, bool result) {
  if (AnswersRequest(adInfo)) OverSeaSDK::OverSeaRPManager::CompleteRequest(result);
}

template <class T>
std::optional<T> ReadReport(const char* what, const std::string& text) {
  try {
    return FromJson<T>(text);
  } catch (const JsonError& error) {
    Log::Error("The plug-in's {} cannot be read: {}", what, error.what());
    return std::nullopt;
  }
}

AdRevenue RevenueOf(const SDKCore::AdInfo& adInfo) {
  return {.countryCode = OSGameManager::I->countrycode,
          .adFormat = adInfo.adFormat,
          .adSource = adInfo.adSource,
          .revenue = adInfo.revenue,
          .adUnitId = adInfo.adUnitId,
          .networkName = adInfo.networkType,
          .placement = adInfo.placementId};
}

template <class Report>
Report PushRecordOf(const SDKCore::AdInfo& adInfo) {
  Report report;
  report.auid = adInfo.adUnitId;
  report.atid = adInfo.atid;
  report.adplatform = adInfo.adSource;
  report.adNetwork = adInfo.networkType;
  report.adFormat = adInfo.adFormat;
  return report;
}

}  // namespace

void SDKCore::Init() {
  AddResidentNode();
  OSDataManager::I()->Init();
  InitAdCallback();
  Quillmere::Loom::StartUp();
  YvAdBridge::Init("");
}

void SDKCore::AddResidentNode() {
  if (Scenes::Find(residentName)) return;
  SceneObject& resident = SceneObject::Create(residentName);
  resident.KeepAcrossScenes();
  resident.Add<OSGameManager>();
  resident.Add<ThinkingAnalyticsManager>();
}

void SDKCore::InitAdCallback() {
  YvAdBridge::HandleAdResult = std::bind_front(&SDKCore::HandleAdResult, this);
  YvAdBridge::HandleTenJinAttributionInfo = std::bind_front(&SDKCore::ChandleTenjinAttributionInfo, this);
  YvAdBridge::HandleAdStageEvent = std::bind_front(&SDKCore::HandleAdStageEvent, this);
  YvAdBridge::HandleNotifyDeviceInfo = std::bind_front(&SDKCore::HandleNotifyDeviceInfo, this);
}

void SDKCore::VideoCoin(bool isReward, bool isDoubleBtnAd) {
  if (!YvAdBridge::IsReady(Type_Video)) return OverSeaSDK::OverSeaRPManager::CompleteRequest(false);
  YvAdBridge::PlayVideo(PlayRequest(isReward, isDoubleBtnAd));
}

void SDKCore::InterstitialCoin(bool isReward, bool isDoubleBtnAd) {
  if (YvAdBridge::IsReady(Type_Inter)) YvAdBridge::PlayInterstitial(PlayRequest(isReward, isDoubleBtnAd));
}

std::string SDKCore::PlayRequest(bool isReward, bool isDoubleBtnAd) {
  adExtraData.isCoin = isReward;
  adExtraData.scene = isDoubleBtnAd ? "DOUBLE" : "COMMON";
  adExtraData.clickPos = RewardUiSlots::tapPosition ? RewardUiSlots::tapPosition() : "";
  adExtraData.st = OSGameManager::I->st;
  return GetAdExtraData();
}

std::string SDKCore::GetAdExtraData() {
  adExtraData.accessToken = HttpRequest::I()->access_token();
  std::string text = adExtraData.Text();
  Log::Info("********UITest********* adExtraData: {}", WithoutToken(text));
  return text;
}

void SDKCore::HandleNotifyDeviceInfo(const std::string& strDeviceInfo) {
  Log::Info("The device record has arrived");
  OSDataManager::I()->deviceInfo =
      ReadReport<DeviceInfo>("device record", strDeviceInfo).value_or(DeviceInfo{});
  ThinkingAnalyticsManager::I->Init();
  ThinkingAnalyticsManager::I->TrackGetDeviceInfoEvent();
  if (OSDataManager::I()->IsLogin()) {
    OSGameManager::I->InitAd();
  } else {
    OSGameManager::I->Login();
  }
}

void SDKCore::HandleAdResult(const std::string& data) {
  AdInfo adInfo;
  try {
    OverlayJson(Json::Parse(data), adInfo);
    const GameAd::ResultAtHand result(adInfo.atid);
    adInfo.adResult ? ChandleAdData(adInfo) : CompleteRequest(adInfo, false);
  } catch (const std::exception& error) {
    Log::Error("Topon-- AdInfoData Exception caught: {0}", error.what());
    const GameAd::ResultAtHand result(adInfo.atid);
    CompleteRequest(adInfo, false);
  }
}

void SDKCore::ChandleAdData(const AdInfo& adInfo) {
  OSGameManager& rewards = *OSGameManager::I;
  rewards.StartReported();
  if (adInfo.isCoin) {
    if (!adInfo.rewardResult) return CompleteRequest(adInfo, false);
    ThinkingAnalyticsManager::I->tACoinData =
        TACoinData{rewards.countrycode, adInfo.adFormat, adInfo.adSource, adInfo.networkType};
    rewards.SetAdReward(FromJson<RewardResponseData>(adInfo.rewardInfo), AnswersRequest(adInfo));
  } else if (adInfo.adType == Type_Video) {
    // Whoever waits for this video would take the last one's coins for its own.
    rewards.SetRewardResponseData({});
    CompleteRequest(adInfo, true);
  }
}

void SDKCore::HandleAdStageEvent(const std::string& type, const std::string& info) {
  const auto adInfo = ReadReport<AdInfo>("stage event", info);
  if (!adInfo) return;
  if (type == "click") {
    ThinkingAnalyticsManager::I->TrackAD_ClickEvent(RevenueOf(*adInfo));
    AD_CLICK(*adInfo);
  } else if (type == "show") {
    if (AnswersRequest(*adInfo) && (adInfo->isCoin || adInfo->adType == Type_Video)) {
      GameAd::OnVideoShown(adInfo->atid);
    }
    ReportShow(*adInfo);
  }
}

void SDKCore::ReportShow(const AdInfo& adInfo) {
  ThinkingAnalyticsManager& analytics = *ThinkingAnalyticsManager::I;
  if (adInfo.isCoin || adInfo.adType == Type_Video) {
    analytics.TrackAd_ShowEvent();
    analytics.TrackAd_RevenueEvent(RevenueOf(adInfo));
  } else if (adInfo.adType == Type_Inter) {
    analytics.TrackInterstitial_Ad_ShowEvent();
    analytics.TrackInterstitial_Ad_RevenueEvent(RevenueOf(adInfo));
  } else if (adInfo.adType == YVAD::AdType::open) {
    analytics.TrackSPLASH_RevenueEvent(RevenueOf(adInfo));
  }
  if (adInfo.adType == Type_Video || adInfo.adType == Type_Inter) AD_SHOW(adInfo);
}

void SDKCore::ChandleTenjinAttributionInfo(const std::string& info) {
  std::map<std::string, std::string> properties;
  try {
    const Json json = Json::Parse(info);
    for (const auto& [key, value] : json.Members()) properties[key] = value.AsString();
  } catch (const JsonError& error) {
    return Log::Error("The plug-in's attribution data cannot be read: {}", error.what());
  }
  Log::Info("tenjin信息上报数数的数据+  {}", properties.size());
  OSGameManager::I->SubscribeImpressions(properties);
}

void SDKCore::AD_CLICK(const AdInfo& adInfo) {
  OSGameManager::I->PushServer("AD_CLICK", PushRecordOf<::AD_CLICK>(adInfo));
}

void SDKCore::AD_SHOW(const AdInfo& adInfo) {
  auto report = PushRecordOf<::AD_SHOW>(adInfo);
  report.ecpm = NumberText::Format(adInfo.revenue);
  OSGameManager::I->PushServer_AD_SHOW("AD_SHOW", report);
}

int SDKCore::PassLvNotShowADNum() const { return OSDataManager::I()->PassLvNotShowADNum(); }

void SDKCore::SetPassLvNotShowADNum(int count) { OSDataManager::I()->SetPassLvNotShowADNum(count); }
