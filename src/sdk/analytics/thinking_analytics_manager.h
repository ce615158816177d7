#pragma once

#include "engine/data/json.h"
#include "engine/scene/component.h"

/// Where the coins of the next "RewardCoin" event came from.
struct TACoinData {
  std::string countryCode;
  std::string adFormat;
  std::string adSource;
  std::string networkName;
};

/// What the click and revenue events say of an ad.
struct AdRevenue {
  std::string countryCode;
  std::string adFormat;
  std::string adSource;
  double revenue = 0;
  std::string adUnitId;
  std::string networkName;
  std::string placement;
};

/// The one gateway to the analytics service, with a method for each event. The service's reports go by these
/// names, keys and texts.
class ThinkingAnalyticsManager : public Component {
 public:
  enum class CountryCode { BR, ID, RU };
  enum class Adformat { BANNER, REWARDED_VIDEO, INTERSTITIAL };
  enum class Adsource { MAX, IRONSOURCE };
  enum class Block { root, developer, moniqi, carriecode };

  static inline Ref<ThinkingAnalyticsManager> I;

  std::string ad_position;
  std::string ad_position_type;
  std::optional<TACoinData> tACoinData;

  /// Needs the device record.
  void Init();

  /// `properties` is an object.
  void TrackEvent(const std::string& eventName, const Json& properties);

  /// An event whose one property has the event's own name.
  void TrackValue(const std::string& eventName, Json value);

  // A button that offers an ad. The click and the show of the ad repeat what its event said.
  void TrackButton_showEvent(const std::string& adType, const std::string& position,
                             const std::string& positionType, const std::string& placementId);
  void TrackButton_clickEvent() { TrackEvent("button_click", properties_ad); }
  void TrackAd_ShowEvent() { TrackEvent("Ad_Show", properties_ad); }
  void TrackButton_click_InterstitialEvent(const std::string& adType, const std::string& position,
                                           const std::string& positionType, const std::string& placementId);
  void TrackInterstitial_Ad_ShowEvent() { TrackEvent("Ad_Show_Interstitial", properties_ad_Interstitial); }
  void TrackEffectiveClickEvent() { TrackValue("EffectiveClick", 1); }
  void TrackFlyBoxClickEvent() { TrackValue("FlyBoxClick", 1); }

  void TrackAD_ClickEvent(const AdRevenue& ad) { TrackRevenue("AD_Click", ad); }
  void TrackAd_RevenueEvent(const AdRevenue& ad) { TrackRevenue("Ad_Revenue", ad); }
  void TrackInterstitial_Ad_RevenueEvent(const AdRevenue& ad) { TrackRevenue("Interstitial_Ad_Revenue", ad); }
  void TrackSPLASH_RevenueEvent(const AdRevenue& ad) { TrackRevenue("SPLASH_Revenue", ad); }
  void TrackBanner_Ad_RevenueEvent(const AdRevenue& ad) { TrackRevenue("Banner_Ad_Revenue", ad); }

  void TrackGetCoinEvent(const std::string& countryCode, const std::string& adFormat,
                         const std::string& adSource, const std::string& networkName, int coinNum);
  /// With `tACoinData`; nothing while that is unset.
  void TrackGetCoinEvent(int coinNum);
  void TrackCashEvent(int cashPosition, float cashRevenue, bool succeeded);
  void TrackLevelUpEvent(int level) { TrackEvent("levelup", Json::Object({{"level", level}})); }
  void TrackLoginEvent(int level) { TrackEvent("login", Json::Object({{"level", level}})); }

  // The steps of the start.
  void TrackAdInitEvent(const std::string& text) { TrackValue("Ad_Init", text); }
  void TrackInitEvent(const std::string& text) { TrackValue("game_Init", text); }
  void TrackGetDeviceInfoEvent() { TrackValue("GetDeviceInfo", "获取DeviceInfo"); }
  void TrackRequestLoginEvent() { TrackValue("RequestLogin", "向服务器请求login"); }
  void TrackServerLoginEvent() { TrackValue("ServerLogin", "从服务器获取登录ServerLogin"); }
  void TrackServerLoginFailEvent() { TrackValue("ServerLoginFail", "从服务器获取登录失败ServerLoginFail"); }
  void TrackLoginResponseDataEvent() { TrackValue("LoginResponseData", "从服务器获取登录数据"); }
  void TrackLoginDataNoNullEvent() { TrackValue("LoginDataNoNull", "获取登录数据不是空的"); }
  void TrackLoginDataEndEvent() { TrackValue("LoginDataEnd", "获取登录数据赋值结束"); }
  void TrackLoginDataEvent() { TrackValue("LoginData", "获取登录数据开始赋值"); }
  void TrackRequestLoginSuccessEvent() { TrackValue("RequestLoginSuccess", "向服务器请求login成功"); }
  void TrackLoginFailEvent() { TrackValue("LoginFail", "登录失败"); }
  void TrackServerStEvent() { TrackValue("ServerSt", "从服务器获取竞价策略"); }
  void TrackAgainEvent() { TrackValue("AgainGame", "有登录记录"); }
  void TrackEnterGameSceneEvent() { TrackValue("EnterGameScene", "进入游戏场景"); }
  void TrackEnterGameEvent() { TrackValue("EnterGame", "开始玩游戏"); }
  void TrackRequestIpInfoEvent() { TrackValue("RequestIpInfo", "请求IpInfo"); }
  void TrackRequestIpInfoStartEvent() { TrackValue("RequestIpInfoStart", "请求IpInfoStart"); }
  void TrackGetIpInfoDataEvent() { TrackValue("GetIpInfoData", "获取网页IPInfo数据"); }
  void TrackRequestIpInfoErrorEvent() { TrackValue("RequestIpInfoError", "请求RequestIpInfoError"); }

 protected:
  void OnWake() override { I = this; }

 private:
  void TrackRevenue(const std::string& eventName, const AdRevenue& ad);

  Json properties_ad = Json::Object();
  Json properties_ad_Interstitial = Json::Object();
};
