#include "standin/ad_plugin/stand_in_ad_plugin.h"

#include "engine/data/crypto.h"
#include "engine/scene/scene_object.h"
#include "engine/web/web.h"
#include "sdk/config/date_time_extend.h"
#include "sdk/config/os_ad_config_manager.h"
#include "sdk/config/server_config.h"
#include "sdk/device/java_classes.h"
#include "sdk/wire/protocol.h"
#include "sdk/wire/reward_records.h"
#include "sdk/wire/strategy_records.h"
#include "standin/ad_plugin/ad_placeholder.h"
#include "standin/device/stand_in_device.h"

namespace AdType = YVAD::AdType;

namespace {

constexpr const char* networkName = "StandIn";
constexpr double videoRevenue = 0.012;
constexpr double interstitialRevenue = 0.005;
constexpr double rewardTimeoutSeconds = 15;

Json Attribution() {
  return Json::Object({{"ad_network", "organic"},
                       {"campaign_id", "stand-in"},
                       {"campaign_name", "Stand-in campaign"},
                       {"creative_name", "Stand-in creative"},
                       {"site_id", "desktop"}});
}

RewardRequestData RewardRequestFor(const YVAD::MyBiddingAdInfo& ad) {
  return {.scene = ad.scene,
          .ecpm = static_cast<float>(ad.revenue * 1000),
          .atid = ad.atid,
          .auid = ad.adUnitId,
          .pbTs = ad.adBeginTS,
          .peTs = ad.adCloseTS,
          .pDur = ad.adCloseTS - ad.adBeginTS,
          .adPlatform = ad.adSource,
          .adFormat = ad.adFormat,
          .adNetwork = ad.networkType,
          .lastC = ad.clickPos};
}

WebRequest RewardPost(const YVAD::MyBiddingAdInfo& ad, DeviceInfo device) {
  const ServerConfig& server = ServerConfig::InUse();
  const std::string query =
      Protocol::Query(OSAdConfigManager::I()->PackageName(), DeviceInfo::AesEncrypt(device, server.aesKey));
  WebRequest post{.url = server.baseUrl + "/reward/imp" + query,
                  .body = Protocol::Seal(ToJson(RewardRequestFor(ad)), server.aesKey),
                  .headers = {{"Content-Type", Protocol::contentType}, {"Accept", Protocol::contentType}},
                  .timeoutSeconds = rewardTimeoutSeconds};
  if (!ad.accessToken.empty()) post.headers.emplace_back(Protocol::tokenHeader, ad.accessToken);
  return post;
}

/// Takes the place of the device's advertising-id service, which the device installs first.
void BreakAdvertisingId(const std::string& how) {
  if (how == "absent") Java::UnregisterClass(JavaClasses::advertisingIdClient);
  if (how != "fails") return;
  Java::RegisterClass(JavaClasses::advertisingIdClient)
      .Define("getAdvertisingIdInfo",
              [](JavaRef) -> JavaRef { throw JavaError("the advertising-id service is not available"); });
}

}  // namespace

void StandInAdPlugin::Install(const AdPluginSettings& settings) {
  BreakAdvertisingId(settings.advertisingId);
  SceneObject& object = SceneObject::Create("StandInAdPlugin");
  object.KeepAcrossScenes();
  auto& plugIn = object.Add<StandInAdPlugin>();
  plugIn.settings = settings;
  plugIn.resultsToDrop = settings.dropResults;
  plugIn.thread.emplace();
  Java::RegisterClass(JavaClasses::adBridge).Define("getInstance", [bridge = plugIn.MakeBridge()] {
    return bridge;
  });
}

JavaRef StandInAdPlugin::MakeBridge() {
  const Ref<StandInAdPlugin> self = this;
  const auto bridge = std::make_shared<JavaObject>(JavaClasses::adBridge);
  bridge->Define("bindProxy", [self](JavaRef proxy) { self->listener = proxy; });
  bridge->Define("init", [self](JavaRef) { self->Start(); });
  bridge->Define("initAdConfig", [self](std::string json) {
    self->adConf = std::make_shared<AdConf>(FromJson<AdConf>(json));
  });
  bridge->Define("isAdReady", [self](std::string type) { return self->IsReady(type); });
  bridge->Define("playVideo", [self](std::string data) { self->Play(self->Describe(AdType::video, data)); });
  bridge->Define("playInterstitial",
                 [self](std::string data) { self->Play(self->Describe(AdType::interstitial, data)); });
  return bridge;
}

template <class... Texts>
void StandInAdPlugin::Report(const char* method, Texts... texts) {
  if (listener) reports.push_back([=, to = listener] { to->Call(method, std::string(texts)...); });
}

void StandInAdPlugin::OnLateUpdate() {
  // Sent any earlier, a report would race the game's dispatcher, and arrive in this frame or the next.
  for (auto& report : std::exchange(reports, {})) thread->Post(std::move(report));
}

void StandInAdPlugin::OnDestroy() {
  thread.reset();
  Java::UnregisterClass(JavaClasses::adBridge);
}

void StandInAdPlugin::Start() {
  Report("HandleNotifyDeviceInfo", DeviceRecord().Text());
  Report("HandleTenJinAttributionInfo", Attribution().Text());
}

bool StandInAdPlugin::IsReady(const std::string& type) const {
  return settings.ready && adConf && !isShowing && (type == AdType::video || type == AdType::interstitial);
}

Json StandInAdPlugin::DeviceRecord() const {
  Json record = ToJsonValue(StandInDevice::Describe());
  record.Merge(settings.device);
  return record;
}

StandInAdPlugin::AdInfo StandInAdPlugin::Describe(const std::string& type, const std::string& request) {
  // The request's keys are among those of the report, which so echoes them.
  auto ad = FromJson<AdInfo>(request);
  const bool isVideo = type == AdType::video;
  const AdUnitIds units = adConf ? adConf->MAX_ID : AdUnitIds{};
  const auto& ids = isVideo ? units.REWARDED_VIDEO : units.INTERSTITIAL;
  ad.adType = type;
  ad.atid = Crypto::RandomGuid();
  ad.revenue = isVideo ? videoRevenue : interstitialRevenue;
  ad.adFormat = isVideo ? "REWARDED_VIDEO" : "INTERSTITIAL";
  ad.platform = ad.adSource = ad.networkType = networkName;
  ad.adUnitId = ids.empty() ? "" : ids.front();
  ad.placementId = "placeholder";
  return ad;
}

Task<> StandInAdPlugin::Play(AdInfo ad) {
  if (!IsReady(ad.adType)) {
    ad.errMessage = "No ad is ready";
    co_return Report("HandleAdResult", ToJson(ad));
  }
  isShowing = true;
  ad.adBeginTS = DateTimeExtend::UnixMilliseconds();
  const Ref<AdPlaceholder> placeholder = AdPlaceholder::Create(ad.adType == AdType::video);
  Report("HandleAdStageEvent", "show", ToJson(ad));
  placeholder->onClick.Add(this, [this, placeholder, ad] {
    placeholder->onClick.Clear();
    Report("HandleAdStageEvent", "click", ToJson(ad));
  });
  co_await placeholder->CountDown(settings.seconds);
  if (ad.adType == AdType::video && resultsToDrop > 0) {
    --resultsToDrop;
    placeholder->Object().Destroy();
    isShowing = false;
    co_return;
  }

  ad.adCloseTS = DateTimeExtend::UnixMilliseconds();
  ad.adResult = settings.succeeds;
  if (!ad.adResult) ad.errMessage = "The ad was not watched to its end";
  if (ad.adResult && ad.isCoin) ad = co_await FetchReward(ad);
  placeholder->Object().Destroy();
  isShowing = false;
  Report("HandleAdResult", ToJson(ad));
}

Task<StandInAdPlugin::AdInfo> StandInAdPlugin::FetchReward(AdInfo ad) {
  try {
    // Only once: after a lost answer the server may well have paid, and would pay again.
    const WebResponse response =
        co_await Web::Send(RewardPost(ad, FromJsonValue<DeviceInfo>(DeviceRecord())));
    ad.errMessage = response.error;
    ad.rewardInfo = Protocol::Unseal(response.body, ServerConfig::InUse().aesKey);
    ad.rewardResult = response.Succeeded();
  } catch (const std::runtime_error& error) {
    ad.errMessage = error.what();
  }
  co_return ad;
}
