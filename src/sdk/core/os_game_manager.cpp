/*
 * Takes a player from launch to the play scene, and looks after the token and the ad strategy from
 * then on. Login and InitAd are the two starts; both fetch the strategy through ADStrategy, which
 * renews the token if need be, lets StoreStrategy write the answer to the record and then
 * configures the plug-in from that record. EarningSwitch and ResetADInit read the same record, so
 * they follow whatever was stored last. HandlePublicResponse starts ResetLogin when an answer says
 * that the token has expired, and AwaitToken waits on the flag which that renewal raises.
 */
#include "sdk/core/os_game_manager.h"

#include "engine/core/log.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "foundation/text/strings.h"
#include "sdk/analytics/thinking_analytics_manager.h"
#include "sdk/bridge/yv_ad_bridge.h"
#include "sdk/client/http_handle.h"
#include "sdk/client/http_request.h"
#include "sdk/config/os_ad_config_manager.h"
#include "sdk/core/built_in_strategies.h"
#include "sdk/dialogs/ui_ad_loading_tip.h"
#include "sdk/dialogs/ui_rb_tips_ctr.h"
#include "sdk/dialogs/ui_restart_app.h"
#include "sdk/record/os_data_manager.h"
#include "ui/windows/ui_manager.h"

namespace OSEvents = OrvixEvents_OS::OSEvents;

namespace {

constexpr int loginAttempts = 10;
constexpr const char* adInitStep = "广告初始化";

ThinkingAnalyticsManager& Analytics() { return *ThinkingAnalyticsManager::I; }

bool HasToken(const std::optional<LoginResponseData>& answer) {
  return answer && answer->data && !answer->data->accessToken.empty();
}

/// One of defaults when none is stored.
ADStrategyData StoredStrategy() {
  const auto& stored = OSDataManager::I()->ADStrategyResponseData();
  return stored && stored->data ? *stored->data : ADStrategyData{};
}

/// Nothing while the loader shows: the windows belong to the play scene.
template <class Dialog>
void ShowDialog() {
  if (UIManager::Instance) UIManager::Instance->OpenWindow<Dialog>()->Init();
}

// An empty key on either side means that there is nothing to compare: going from k1 to k2 offers a
// restart, going from no key to k1 does not.
void OfferRestartIfChanged(const char* line, const std::string& oldKey, const std::string& newKey) {
  if (oldKey.empty() || newKey.empty() || oldKey == newKey) return;
  Log::Info("{}{}   {}", line, oldKey, newKey);
  ShowDialog<UIRestartAPP>();
}

}  // namespace

void OSGameManager::OnWake() {
  I = this;
  Object().KeepAcrossScenes();
  HttpRequest::I()->renewToken = [] {
    if (I) I->ResetLogin();
  };
}

void OSGameManager::OnStart() {
  Log::Info("OSGameManager-start");
  CoinsChanged.Add(this, [](bool, const ::RewardResponseData*) {});
}

void OSGameManager::OnApplicationPause(bool paused) {
  if (!paused) OSDataManager::I();
}

void OSGameManager::SetLoginResponseData(const LoginResponseData& answer) {
  m_loginResponseData = answer;
  // An answer without data leaves the balances, the currency and the time as they were, though it
  // is stored all the same.
  if (answer.data) {
    Analytics().TrackLoginDataNoNullEvent();
    OSDataManager::I()->SetUdCoin(answer.data->udCoin);
    OSDataManager::I()->SetUdAmount(answer.data->udAmount);
    currencyCode = answer.data->currencyCode;
    countrycode = answer.data->countryCode;
    st = answer.st;
  }
  Analytics().TrackLoginDataEndEvent();
  Log::Info("服务器时间戳{}", st);
}

Task<> OSGameManager::Login() {
  Analytics().TrackRequestLoginEvent();
  Log::Info("login");
  const auto answer = co_await HttpHandleManager::I()->Login();
  Analytics().TrackLoginResponseDataEvent();
  if (answer) SetLoginResponseData(*answer);
  Analytics().TrackLoginDataEvent();
  Log::Info("login结束");
  // Without a token the loader would wait for the strategy for ever.
  if (!HandlePublicResponse(answer, true) || !HasToken(answer)) co_return StartWithoutLogin();

  Analytics().TrackRequestLoginSuccessEvent();
  try {
    // Awaited, so the loader is held until the strategy is stored or has failed. A failure is only
    // logged, and the start goes on.
    co_await ADStrategy({.scene = "START"});
  } catch (const std::exception& error) {
    Log::Error("The start strategy cannot be used: {}", error.what());
  }
  isShowRp = true;
  GlobalEvent::Dispatcher(OSEvents::OnFreshRealMoneyNum);
  Analytics().TrackAdInitEvent(adInitStep);
  isStartGame = true;

  co_await AwaitWithdrawalInfo();
  // Set only after the start strategy, so ResetADInit has skipped its key comparison during this
  // start.
  OSDataManager::I()->SetIsLogin(true);
  GetProductReferral();
}

void OSGameManager::StartWithoutLogin() {
  Log::Info("login失败，正常进游戏");
  // Written past StoreStrategy, so no app keys are compared or recorded. It has to come before
  // EarningSwitch, which reads the record.
  OSDataManager::I()->Data().aDStrategyResponseData = FallbackStrategy();
  earningSwitch = EarningSwitch();
  isStartGame = true;
  Analytics().TrackLoginFailEvent();
  Log::Info("======进入游戏获取网赚开关状态======={}", Strings::FromFlag(earningSwitch));
}

Task<> OSGameManager::InitAd() {
  Log::Info("登录记录");
  // A renewal cut short in an earlier run left no token, and no other login would come.
  if (!HttpRequest::I()->access_token()) ResetLogin();
  // Taken from the strategy already in the record, since this start does not wait for a new one;
  // StoreStrategy refreshes both values when one comes.
  earningSwitch = EarningSwitch();
  isDsaSw = StoredStrategy().dsaSw == 1;
  Analytics().TrackAdInitEvent(adInitStep);
  isStartGame = true;
  // Has to be set before the request: it makes ResetADInit record the keys of this strategy
  // without comparing them.
  OSDataManager::I()->SetLoginRecordStrategy(true);
  GetADStrategy({.scene = "START"});

  co_await AwaitWithdrawalInfo();
  Analytics().TrackAgainEvent();
  GetProductReferral();
}

Task<> OSGameManager::ADStrategy(ADStrategyRequestData data) {
  isOpenLoading = false;
  std::optional<ADStrategyResponseData> answer;
  try {
    answer = co_await AskRenewingToken<ADStrategyResponseData>(
        [data] { return HttpHandleManager::I()->Strategy(data); }, true);
  } catch (const std::exception&) {
    // The plug-in is set up from the earlier strategy even when the request throws, and the caller
    // still hears of the error.
    ConfigurePlugIn();
    throw;
  }
  isOpenLoading = true;
  // Stored first, as ConfigurePlugIn reads the record. A refused answer leaves the earlier
  // strategy in place.
  if (answer && HandlePublicResponse(answer, true)) StoreStrategy(*answer);
  // Also when the server could not be reached: unconfigured, the plug-in would play no video in this run.
  ConfigurePlugIn();
}

Task<> OSGameManager::AskForAMissedStrategy() {
  if (!OSDataManager::I()->IsLogin() || OSDataManager::I()->ADStrategyResponseData()) co_return;
  Log::Info("No strategy came after the login: asking again");
  OpenLoading();
  try {
    co_await GetADStrategy({.scene = "START"});
  } catch (const std::exception& error) {
    Log::Error("The strategy cannot be used: {}", error.what());
  }
  CloseLoading();
}

void OSGameManager::ConfigurePlugIn() {
  if (const auto adConf = StoredStrategy().adConf) YVAD::YvAdBridge::InitAd(ToJson(*adConf));
}

void OSGameManager::StoreStrategy(const ADStrategyResponseData& answer) {
  OSDataManager& record = *OSDataManager::I();
  const bool isTest = OSAdConfigManager::I()->Test();
  record.SetADStrategyResponseData(isTest ? TestStrategy() : answer);
  if (isTest) Log::Info("请求策略客户端固定  {}", StoredStrategy().earningSwitch);
  ResetADInit();

  // A reference into the record itself: on an emulator the cash switch is turned off there, which
  // has to happen before EarningSwitch reads it below.
  auto& stored = record.Data().aDStrategyResponseData->data;
  if (stored && record.deviceInfo && record.deviceInfo->emulator) stored->earningSwitch = 0;
  earningSwitch = EarningSwitch();
  const int dsaSw = StoredStrategy().dsaSw;
  Log::Info("OSDataManager.Instance.ADStrategyResponseData.data.dsaSw  {}", dsaSw);
  isDsaSw = dsaSw == 1;
}

Task<> OSGameManager::GetADStrategy(ADStrategyRequestData data) {
  co_await ADStrategy(data);
  // Also sent when no answer came, with the previous isDsaSw, but not when ADStrategy throws.
  GlobalEvent::Dispatcher(OSEvents::OnRefreshProp_Box, isDsaSw);
}

void OSGameManager::ResetADInit() {
  OSDataManager& record = *OSDataManager::I();
  const AdConf adConf = StoredStrategy().adConf.value_or(AdConf{});
  // The recorded keys have to be compared before they are overwritten below. A returning player's
  // start strategy is only recorded; the comparison begins once AdReward has cleared
  // LoginRecordStrategy.
  if (record.IsLogin() && !record.LoginRecordStrategy()) {
    maxkey = record.MaxAppKey();
    OfferRestartIfChanged("请求策略客户端maxAppKey不一致  ", maxkey, adConf.maxAppKey);
    topOnAppKey = record.TopOnAppKey();
    OfferRestartIfChanged("请求策略客户端topOnAppKey不一致  ", topOnAppKey, adConf.topOnAppKey);
  }
  record.SetMaxAppKey(adConf.maxAppKey);
  record.SetTopOnAppKey(adConf.topOnAppKey);
}

bool OSGameManager::EarningSwitch() const {
  const auto& stored = OSDataManager::I()->ADStrategyResponseData();
  return stored && stored->data && stored->data->earningSwitch == 1;
}

bool OSGameManager::HandlePublicResponse(const PublicResponseData* answer, bool isShowMsg) {
  // Comes before the null test, so that a request without an answer closes the overlay too.
  CloseLoading();
  if (!answer) return false;
  if (isShowMsg && !answer->notice.msg.empty() && UIRBTipsCtr::I) UIRBTipsCtr::I->ShowMsg(answer->notice.msg);
  st = answer->st;
  // The renewal runs on by itself and this answer still counts as failed; repeating the request is
  // left to AskRenewingToken.
  if (answer->code == AnswerCode::loginAgain) {
    ResetLogin();
  } else if (answer->code == AnswerCode::banned) {
    Log::Info("禁止使用产品");
    isPauseGame = true;
    ShowDialog<UIPopProhibit>();
  }
  return answer->code == AnswerCode::success;
}

Task<> OSGameManager::ResetLogin() {
  if (isResetLoging) co_return;
  isResetLoging = true;
  HttpRequest& client = *HttpRequest::I();
  client.SetTokenExpected(true);
  // The old token is dropped first, so that a token found after a login is a new one.
  OSDataManager::I()->SetAccessToken(std::nullopt);
  Log::Info("access_token-- 重新login获取ak");
  // Counts down from 10: each login without a token logs what is left, 9 after the first and 0
  // after the tenth, which ends the loop.
  for (int attemptsLeft = loginAttempts; attemptsLeft > 0;) {
    co_await HttpHandleManager::I()->Login();
    // An answer that brought no token is no better than none.
    if (client.access_token()) {
      isResetLoging = false;
      co_return;
    }
    Log::Info("======重新login次数======={}", --attemptsLeft);
  }
  // Those who wait for a token are let go, and the next expired one begins anew.
  Log::Warning("The logins have given up: no token until the next renewal");
  isResetLoging = false;
  client.SetTokenExpected(false);
}

Task<bool> OSGameManager::AwaitToken() {
  const HttpRequest& client = *HttpRequest::I();
  // ResetLogin raises isResetLoging before its first wait. Otherwise the condition below would
  // hold at once, and this would report that no token is to come.
  if (!client.access_token()) ResetLogin();
  co_await WaitUntil([this, &client] { return client.access_token() || !isResetLoging; });
  co_return client.access_token().has_value();
}

void OSGameManager::OpenLoading() {
  const auto windows = UIManager::Instance;
  if (windows && !windows->IsWindowOpen<UIAdLoadingTip>()) windows->OpenWindow<UIAdLoadingTip>()->Open(true);
}

void OSGameManager::CloseLoading() {
  const auto windows = UIManager::Instance;
  if (windows && windows->IsWindowOpen<UIAdLoadingTip>()) windows->GetWindow<UIAdLoadingTip>()->Close();
}
