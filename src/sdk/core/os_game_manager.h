#pragma once

#include <map>

#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "sdk/client/i_http_wrapper.h"
#include "sdk/core/sprite_data.h"
#include "sdk/wire/custom_data_records.h"

/// The cash-reward controller: it logs in, keeps the ad strategy, checks every answer of the reward server
/// and holds what the reward screens show. `SDKCore::Init` makes it, and it lives as long as the process.
class OSGameManager : public Component {
 public:
  /// Whether the download succeeded, and its picture.
  using IconCallback = Callback<bool, std::shared_ptr<Sprite>>;

  static inline Ref<OSGameManager> I;

  // The start, the strategy and the answer check: os_game_manager.cpp.

  /// The server's time in its last answer.
  std::int64_t st = 0;
  LoginResponseData m_loginResponseData;
  /// `EarningSwitch` as of the start or the last strategy.
  bool earningSwitch = false;
  std::string currencyCode = "CNY";
  std::string countrycode;
  bool isShowRp = false;
  /// The server has banned the player.
  bool isPauseGame = false;
  /// The loader may go on to the play scene. Every way of starting sets it.
  bool isStartGame = false;
  bool isOpenLoading = false;
  bool isDsaSw = false;
  std::string maxkey;
  std::string topOnAppKey;
  /// A renewal of the token is under way.
  bool isResetLoging = false;

  const LoginResponseData& loginResponseData() const { return m_loginResponseData; }
  void SetLoginResponseData(const LoginResponseData& answer);

  /// The start of a player who has never logged in, and that of one who has.
  Task<> Login();
  Task<> InitAd();

  /// Fetches and stores the strategy, and configures the plug-in with the stored one, whatever the answer.
  Task<> ADStrategy(ADStrategyRequestData data);
  /// The same, followed by "OnRefreshProp_Box".
  Task<> GetADStrategy(ADStrategyRequestData data);

  /// After a login, when none is stored yet: the first start's strategy got no answer, and the plug-in,
  /// given nothing, would play no video in this run. Asks for it again under the loading overlay.
  Task<> AskForAMissedStrategy();

  /// Offers a restart when the stored strategy brings other app keys than the plug-in runs with.
  void ResetADInit();

  /// Whether the stored strategy has the cash features on.
  bool EarningSwitch() const;

  /// Every answer passes here. It closes the loading overlay, shows the notice, takes the server's time and
  /// deals with an expired token and a ban. True only for success.
  bool HandlePublicResponse(const PublicResponseData* answer, bool isShowMsg);
  bool HandlePublicResponse(const PublicResponseData& answer, bool isShowMsg) {
    return HandlePublicResponse(&answer, isShowMsg);
  }
  template <class Response>
  bool HandlePublicResponse(const std::optional<Response>& answer, bool isShowMsg) {
    return HandlePublicResponse(answer ? &*answer : nullptr, isShowMsg);
  }

  /// Gets a new token; one at a time. After ten logins without one it gives up, and the requests that wait
  /// for a token then resolve to nothing; a later call begins anew.
  Task<> ResetLogin();

  /// True once a token is stored, false once none is to come. Without one, it begins a renewal.
  Task<bool> AwaitToken();

  /// Asks, and when the answer says that the token has expired, asks once more with a new one. Nothing
  /// when none comes.
  template <class Response>
  Reply<Response> AskRenewingToken(std::function<Reply<Response>()> ask, bool isShowMsg);

  /// The overlay, which gives up by itself after half a minute.
  void OpenLoading();
  void CloseLoading();

  // Rewards and what the reward screens need: os_game_manager_rewards.cpp.

  /// Only `AdReward` raises it; the answer is null after a failure.
  static inline Event<bool, const ::RewardResponseData*> CoinsChanged;

  /// Of the last video. It has no `data` when that paid no coins.
  ::RewardResponseData m_RewardResponseData;
  /// The last successful one.
  std::optional<::WithdrawalInfoResponseData> m_WithdrawalInfoResponseData;
  ::RewardRequestData m_RewardRequestData;
  std::optional<MaxCustomData> m_maxCustomData;
  /// The last list that was not empty; absent after a failed fetch.
  std::optional<ProductReferralListData> productDataList;
  std::vector<ProductReferralData> products;
  ChangeCountryListData changeCountryListData;
  IpInfo ipInfo;
  bool IsGainReward = true;
  bool isMap = false;
  int curNumber = 0;
  int clickUICount = 0;
  /// The run's first request for a video has been reported.
  bool isEffectiveClick = false;
  bool isDoubleBtnAd = false;
  int addNum = 0;

  const ::RewardResponseData& RewardResponseData() const { return m_RewardResponseData; }
  /// Stores the balances too. Throws, and changes nothing, when either is not a number.
  void SetRewardResponseData(const ::RewardResponseData& answer);
  std::optional<::WithdrawalInfoResponseData>& WithdrawalInfoResponseData() {
    return m_WithdrawalInfoResponseData;
  }
  ::RewardRequestData& RewardRequestData() { return m_RewardRequestData; }
  std::optional<MaxCustomData>& maxCustomData() { return m_maxCustomData; }

  /// Books the answer that came with a coin ad, and completes the pending ad request if the ad was its.
  void SetAdReward(const ::RewardResponseData& answer, bool answersRequest = true);

  /// For a plug-in that leaves it to the game to fetch the reward.
  void GetAdReward() { AdReward(); }
  Task<> AdReward();

  Task<> GetWithdrawalInfo();
  Task<> GetProductReferral();

  /// Every fifth call asks for a rating, until the player has given one.
  void GetPopScore();
  void ShowInterAd();

  std::string placement_idRewardAd() const { return ""; }
  std::string placement_idInterAd() const { return ""; }
  std::string placement_idBannerAd() const { return ""; }

  static float CalculateTotalLength(const std::vector<Vec3>& path);
  static std::string GetAdvertisingId();
  static std::string getGUID();
  static bool IsClickUI();
  static void LogData(const std::string& strType, const std::string& url, const std::string& data);

  // Pictures: os_game_manager_pictures.cpp.

  /// By country code.
  std::map<std::string, SpriteData> spList;
  /// By product title.
  std::map<std::string, std::shared_ptr<Sprite>> proList;
  std::vector<std::shared_ptr<Sprite>> CacheCountryTexture;
  std::map<std::string, SpriteData> SpriteDataList;
  SpriteData spriteData;

  /// A provider's logo, a flag and a product's icon, stored above. Each address is downloaded once in a
  /// round: asked for again, it waits for that download or takes what it gave, even a failure.
  Task<> StartLoadCountryIconPay(std::string iconURL, std::string countryCode, IconCallback action = {});
  Task<> StartLoadCountryIcon(std::string iconURL, std::string countryCode, IconCallback action = {});
  Task<> StartLoadProductIcon(std::string iconURL, std::string productCode, IconCallback action = {});

  /// A new round, as a screen that shows pictures opens: what came or failed may be downloaded again.
  void NewPictureRound();

  /// One download of a round, shared by all who ask for its address.
  struct PictureAsk;

  // Reports to the server and to analytics: os_game_manager_reports.cpp.

  std::map<std::string, std::string> tenjinProperties;
  std::vector<int> adRewardTenjinList = {1, 5, 10, 15, 20, 30};
  int adRewardTenjin = 0;

  Task<> PushServer(std::string type, AD_CLICK data);
  Task<> PushServer_AD_SHOW(std::string type, AD_SHOW data);

  /// Runs `EventTa`, the report of the device's risks, once for an install.
  void StartReported();
  void EventTa();

  /// Takes attribution data, and sets the user properties from it.
  void SubscribeImpressions(const std::map<std::string, std::string>& properties);
  void GetAttributionInfo();
  bool IsVPNAndEmulator() const;
  void AdRewardTenjin();

 protected:
  void OnWake() override;
  void OnStart() override;
  /// Saves and reloads nothing: the record is written by the top bar's check alone.
  void OnApplicationPause(bool paused) override;

 private:
  void StartWithoutLogin();
  void StoreStrategy(const ADStrategyResponseData& answer);
  /// Hands the plug-in the stored strategy's ad configuration, when there is one.
  void ConfigurePlugIn();
  Task<> ReportAttribution(std::string key);
  /// `GetWithdrawalInfo`, after which the start goes on even when the answer could not be read.
  Task<> AwaitWithdrawalInfo();
  /// After a paid video, the server answers again: asks for what a start could not read while it was away.
  void ReadWhatTheStartMissed();

  /// The picture at `url`, downloaded unless this round has asked for it already.
  Task<std::shared_ptr<Sprite>> DownloadOnce(const char* line, const std::string& url, IconCallback action);
  std::map<std::string, std::shared_ptr<PictureAsk>> pictureAsks;
};

template <class Response>
Reply<Response> OSGameManager::AskRenewingToken(std::function<Reply<Response>()> ask, bool isShowMsg) {
  auto answer = co_await ask();
  if (!answer || answer->code != AnswerCode::loginAgain) co_return answer;
  HandlePublicResponse(answer, isShowMsg);
  if (!co_await AwaitToken()) co_return std::nullopt;
  co_return co_await ask();
}
