/*
 * Turns reward answers into balances, events and follow-up requests. SetAdReward takes an answer
 * that came with the ad, while AdReward fetches one itself; both pass it through
 * HandlePublicResponse, store it with SetRewardResponseData, report the outcome to
 * OverSeaRPManager and, after a success, ask for a new strategy. That is also the moment when
 * withdrawal info missed at the start is asked for again. The rest fetches product referrals,
 * paces the rating prompt and interstitials, and offers small helpers.
 */
#include "engine/canvas/canvases.h"
#include "engine/core/log.h"
#include "engine/data/crypto.h"
#include "engine/input/input.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "foundation/text/number_text.h"
#include "sdk/ads/ad_config.h"
#include "sdk/ads/over_sea_rp_manager.h"
#include "sdk/analytics/thinking_analytics_manager.h"
#include "sdk/client/http.h"
#include "sdk/client/http_handle.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/device/advertising_id.h"
#include "sdk/dialogs/ui_pop_score.h"
#include "sdk/record/os_data_manager.h"
#include "ui/windows/ui_manager.h"

using OverSeaSDK::OverSeaRPManager;

namespace {

constexpr int winsPerRatingPrompt = 5;

// Absent text stays absent, while text that is no number makes Parse throw, so the caller can tell
// the two apart.
template <class Number>
std::optional<Number> ParseIfGiven(const std::optional<std::string>& text) {
  return text ? std::optional(NumberText::Parse<Number>(*text)) : std::nullopt;
}

}  // namespace

void OSGameManager::SetRewardResponseData(const ::RewardResponseData& answer) {
  if (answer.data) {
    // Both are parsed before either is stored: with udCoin "12" and udAmount "x" the second parse
    // throws while the coin balance is still the old one.
    const auto coins = ParseIfGiven<int>(answer.data->udCoin);
    const auto amount = ParseIfGiven<float>(answer.data->udAmount);
    if (coins) OSDataManager::I()->SetUdCoin(*coins);
    if (amount) OSDataManager::I()->SetUdAmount(*amount);
  }
  m_RewardResponseData = answer;
}

void OSGameManager::SetAdReward(const ::RewardResponseData& answer, bool answersRequest) {
  const bool isGranted = HandlePublicResponse(answer, true);
  if (isGranted) {
    SetRewardResponseData(answer);
    Log::Info("获得奖励RewardResponseData");
  }
  // Completed before the coin count is read, so an unusable rewardCoin costs only the analytics
  // event and the requests below.
  if (answersRequest) OverSeaRPManager::CompleteRequest(isGranted);
  if (!isGranted) return;

  const auto coins = NumberText::TryParse<int>(answer.data ? answer.data->rewardCoin : "");
  if (!coins) return Log::Error("The reward's rewardCoin is not a number");
  Log::Info("当前广告给的金币 + {}", *coins);
  ThinkingAnalyticsManager::I->TrackGetCoinEvent(*coins);
  GetADStrategy({.scene = "REWARD"});
  ReadWhatTheStartMissed();
}

Task<> OSGameManager::AdReward() {
  OpenLoading();
  // With both off the server is not asked: the request counts as granted, and CoinsChanged is not
  // raised.
  if (!EarningSwitch() && !IsGainReward) {
    CloseLoading();
    co_return OverSeaRPManager::CompleteRequest(true);
  }
  // Reading the flag also clears it, so it marks a single request as DOUBLE.
  m_RewardRequestData.scene = std::exchange(isDoubleBtnAd, false) ? "DOUBLE" : "COMMON";
  std::optional<::RewardResponseData> answer;
  // An answer that cannot be used counts as none: whoever waits for the video would wait for good.
  try {
    answer = co_await HttpHandleManager::I()->Reward(m_RewardRequestData);
    CloseLoading();
    Log::Info("获得奖励");
    if (answer && answer->data) {
      SetRewardResponseData(*answer);
      Log::Info("获得奖励RewardResponseData");
    }
  } catch (const std::exception& error) {
    Log::Error("The reward answer cannot be used: {}", error.what());
    answer.reset();
  }
  // After an exception the answer is empty; this call then closes the overlay if the request threw
  // before it was closed above.
  if (!HandlePublicResponse(answer, true)) {
    OverSeaRPManager::CompleteRequest(false);
    co_return CoinsChanged.Raise(false, nullptr);
  }
  // The pointer leads into this routine's own answer, so a handler that needs it later has to copy
  // it.
  CoinsChanged.Raise(true, &*answer);
  // Cleared before the strategy is asked for, so that ResetADInit compares the app keys from here
  // on.
  OSDataManager::I()->SetLoginRecordStrategy(false);
  GetADStrategy({.scene = "REWARD"});
  ReadWhatTheStartMissed();
  OverSeaRPManager::CompleteRequest(true);
}

Task<> OSGameManager::GetWithdrawalInfo() {
  const auto answer = co_await AskRenewingToken<::WithdrawalInfoResponseData>(
      [] { return HttpHandleManager::I()->WithdrawalInfo(); }, false);
  if (!HandlePublicResponse(answer, false)) co_return;
  // Once this is stored, ReadWhatTheStartMissed no longer asks. A failed answer does not get here
  // and leaves the previous one.
  m_WithdrawalInfoResponseData = answer;
  if (const auto& info = answer->data) {
    // A start with a saved login hears of these nowhere else.
    OSDataManager::I()->SetUdCoin(info->udCoin);
    OSDataManager::I()->SetUdAmount(info->udAmount);
    // An empty code keeps the one known so far, which for the currency is "CNY" at first.
    if (!info->currencyCode.empty()) currencyCode = info->currencyCode;
    if (!info->countryCode.empty()) countrycode = info->countryCode;
    if (!info->paymentProviders.empty()) {
      StartLoadCountryIconPay(info->paymentProviders.front().logoUrl, info->countryCode);
    }
    Log::Info("提前获取提现页信息{}", ToJson(*info));
  }
  GlobalEvent::Dispatcher(OrvixEvents_OS::OSEvents::RequestWithDrawState);
}

Task<> OSGameManager::AwaitWithdrawalInfo() {
  try {
    co_await GetWithdrawalInfo();
  } catch (const std::exception& error) {
    Log::Error("The withdrawal info cannot be used: {}", error.what());
  }
}

void OSGameManager::ReadWhatTheStartMissed() {
  // Nothing else asks for it again in the run, so the top bar would not show the account's currency until the
  // withdrawal page is opened.
  if (!m_WithdrawalInfoResponseData) AwaitWithdrawalInfo();
}

Task<> OSGameManager::GetProductReferral() {
  const auto answer = co_await HttpHandleManager::I()->ProductReferral();
  if (!HandlePublicResponse(answer, true)) co_return productDataList.reset();
  const auto list = answer->data.value_or(ProductReferralListData{});
  // A success with no products keeps the earlier list, whereas a failure has dropped it above.
  if (!list.products.empty()) productDataList = list;
  for (const auto& product : list.products) StartLoadProductIcon(product.iconUrl, product.title);
  Log::Info("ProductReferral  {}", list.products.size());
}

void OSGameManager::GetPopScore() {
  // Calls after a rating do not advance the count. Before it, calls one to four only count, and
  // the fifth opens the window and starts again from 0.
  if (OSDataManager::I()->IsRate() || ++addNum % winsPerRatingPrompt != 0) return;
  UIManager::Instance->OpenWindow<UIPopScore>()->Init();
  addNum = 0;
}

void OSGameManager::ShowInterAd() {
  if (!AdConfig::I()->PassLvNeedShowRBAD() || !EarningSwitch()) return;
  ThinkingAnalyticsManager::I->TrackButton_click_InterstitialEvent("INTERSTITIAL", "通关_不要关卡奖励",
                                                                   "通关", placement_idInterAd());
  Log::Info("普通插屏接口调用");
  AdConfig::I()->SetPassLvNotShowADNum(0);
  OverSeaRPManager::Instance()->ShowInterAd();
}

float OSGameManager::CalculateTotalLength(const std::vector<Vec3>& path) {
  float length = 0;
  // Starting at 1 gives 0 for an empty path or a single point. The points (0,0,0), (3,4,0) and
  // (3,4,2) give 5 + 2 = 7.
  for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  return length;
}

std::string OSGameManager::GetAdvertisingId() { return ReadAdvertisingId(); }

std::string OSGameManager::getGUID() { return Crypto::RandomGuid(); }

bool OSGameManager::IsClickUI() { return !!Canvases::Raycast(Input::PointerPosition()); }

void OSGameManager::LogData(const std::string& strType, const std::string& url, const std::string& data) {
  Http::LogData(strType, url, data);
}
