/*
 * Plays the game against the fixture's server and plug-in to check what a video or interstitial
 * leads to: rewards, toasts, reports, logins and prompts. A test sets how the server or plug-in
 * behaves, presses controls or calls GameAd and the managers directly, and waits until ads and
 * requests are over. Balances are read from Record(), reported events from Properties(), the rest
 * from the server's kept requests and the screen. Some server answers must be set before the start
 * and others after it, so the order of these calls matters.
 */
#include "engine/core/application.h"
#include "engine/data/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/web/web.h"
#include "flows/online_test.h"
#include "game/record/data_manager.h"
#include "sdk/ads/game_ad.h"
#include "sdk/ads/over_sea_rp_manager.h"
#include "sdk/bridge/yv_ad_bridge.h"
#include "sdk/client/http_handle.h"
#include "sdk/core/sdk_core.h"
#include "sdk/dialogs/ui_rb_msg_tip.h"
#include "support/frames.h"

namespace {

using playtest::IsWindowOpen;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using YVAD::YvAdBridge;

struct Ads : OnlineTest {
  static constexpr const char* failureToast = "No reward from the video";

  // Goes by the text that an ad puts on the screen.
  static bool IsAdShowing() { return Shows("Ad placeholder"); }
  // The server's answers keep their fields under data.
  static Json Data(Json::Fields fields) { return Json::Object({{"data", Json::Object(std::move(fields))}}); }

  /// Also leaves time for an ad to play and a window to pop out.
  void Press(const std::string& name) {
    game->Until(name);
    game->Press(name);
    WaitOutTheAd();
  }

  void WaitOutTheAd() {
    // Lets the press begin its ad first; otherwise there would be none to wait for. Requests are
    // waited for last, as a closed video may still fetch its reward.
    game->Step();
    ASSERT_TRUE(game->WaitFor([] { return !IsAdShowing(); }));
    game->Wait(0.5);
    ASSERT_TRUE(game->WaitFor([] { return !Web::IsBusy(); }));
  }

  void Win() {
    ASSERT_EQ(Autoplay(*game), playtest::Outcome::Won);
    game->Until("UIWin");
  }

  /// Gives whether an interstitial followed.
  bool CloseWin() {
    game->Until("UIWin/closeBtn");
    game->Press("UIWin/closeBtn");
    game->Step();
    // Read before the wait below, after which no ad is left.
    const bool played = IsAdShowing();
    WaitOutTheAd();
    return played;
  }

  bool Resolve(const Task<bool>& request) {
    EXPECT_TRUE(game->WaitFor([&] { return request.IsDone(); }));
    // A request that never ends counts as false besides failing the test, and Result is not asked
    // of it.
    return request.IsDone() && request.Result();
  }

  void OpenPropOffer() {
    // With none left of the first prop, its button offers a video instead of using one.
    DataManager::I()->SetPropNumList({0, 2, 2});
    Press("addHoleBtn");
  }
};

using AdThreads = Ads;

TEST_F(AdThreads, AClaimBooksWhatTheServerSaidAndIsReported) {
  server.Amend("/reward/imp", Data({{"udCoin", "7777"}, {"udAmount", "12.5"}, {"rewardCoin", "1200"}}));
  StartAtLevel(2);
  Win();
  game->Until("claimBtn");
  game->Press("claimBtn");
  game->Step();
  // While the ad shows, nothing of the game behind it can be pressed.
  EXPECT_THAT(playtest::ReachableControlNames(), ElementsAre("adCard"));
  // Two presses on the card, but one click is pushed and reported.
  for (int press = 0; press < 2; ++press) game->Press("adCard");
  WaitOutTheAd();
  EXPECT_EQ(Record().udCoin(), 7777);
  EXPECT_EQ(Record().udAmount(), 12.5f);
  EXPECT_TRUE(Shows("1,200"));

  const auto claim = server.Requests("/reward/imp").at(0);
  EXPECT_EQ(claim.Header("access_token"), Record().access_token());
  EXPECT_EQ(claim.json["scene"].AsString(), "COMMON");
  EXPECT_THAT(claim.json["lastC"].AsString(), testing::MatchesRegex("243,7[0-9][0-9][.0-9]*"));
  EXPECT_EQ(server.Requests("/st").back().json["scene"].AsString(), "REWARD");
  const auto pushes = server.Requests("/push");
  ASSERT_THAT(pushes, SizeIs(2));
  EXPECT_EQ(pushes[0].json["data"]["ecpm"].AsString(), "0.012");
  EXPECT_EQ(pushes[1].json["type"].AsString(), "AD_CLICK");

  for (const char* event : {"button_show", "button_click", "Ad_Show"}) {
    EXPECT_THAT(Properties(event), ElementsAre(R"({"ad_type":"REWARDED_VIDEO","ad_position":"通关_关卡奖励",)"
                                               R"("ad_position_type":"通关","placement_id":""})"));
  }
  EXPECT_THAT(Properties("levelup"), ElementsAre(R"({"level":3})"));
  EXPECT_THAT(Properties("RewardCoin"),
              ElementsAre(R"({"country_Code":"BR","ad_Format":"REWARDED_VIDEO","ad_Source":"StandIn",)"
                          R"("networkName":"StandIn","coinNum":1200})"));

  // A second video adds another 1,200, while the reports below stay at the one they had.
  Press("btnMore");
  EXPECT_TRUE(Shows("2,400"));
  for (const char* once : {"EffectiveClick", "mcc_empty", "AD_Click"})
    EXPECT_THAT(Properties(once), SizeIs(1));
}

TEST_F(AdThreads, TheGameEndsCleanlyWhileAnAdShows) {
  StartAtLevel(2);
  // No result is awaited: the game is taken down with the ad still on the screen, and that must go
  // well.
  GameAd::ShowAd(true, false);
  game->Step();
  EXPECT_TRUE(IsAdShowing());
}

TEST_F(AdThreads, TheGameEndsCleanlyWhileARewardIsFetched) {
  server.Hold("/reward/imp");
  StartAtLevel(2);
  const auto video = GameAd::ShowAd(true, false);
  // The request has to be under way before the game goes. Its task is then left unfinished rather
  // than answered with false.
  ASSERT_TRUE(game->WaitFor([&] { return !server.Requests("/reward/imp").empty(); }));
  game.reset();
  EXPECT_FALSE(video.IsDone());
}

// The first login succeeded, but its strategy was lost: without it the plug-in could play nothing in the run.
TEST_F(Ads, AFirstStartWhoseStrategyWasLostAsksForItAtTheNextVideo) {
  // Both of the client's attempts.
  server.Fail("/st", 2);
  StartAtLevel(2);
  // No strategy yet, so no video is ready; the press below gets it first and still plays.
  ASSERT_FALSE(YvAdBridge::IsReady("Video"));
  OpenPropOffer();
  Press("adBtn");
  EXPECT_EQ(DataManager::I()->PropCount(0), 1);
  EXPECT_TRUE(Rewards().earningSwitch);
  Press("boxBtn");
  EXPECT_TRUE(IsWindowOpen("UIRBGainRedBag"));
  // Two lost attempts at the start, and two more since.
  EXPECT_THAT(server.Requests("/st"), SizeIs(4));
}

TEST_F(Ads, AVideoGainsAPropAndPaysNoCoins) {
  StartAtLevel(2);
  OpenPropOffer();
  Press("adBtn");
  // From {0, 2, 2} the video raises the first count by one, and this is already saved.
  EXPECT_THAT(Preferences::GetString("GAMEDataSave"), HasSubstr("[1,2,2]"));
  EXPECT_FALSE(IsWindowOpen("UIBuyProp") || playtest::BoardView::IsLocked());
  EXPECT_THAT(server.Requests("/reward/imp"), IsEmpty());
}

struct UnwatchedVideo : Ads, testing::WithParamInterface<const char*> {};

TEST_P(UnwatchedVideo, ShowsItsToastAndChangesNothing) {
  // Set before the start, so it holds for the video pressed for and for the one requested
  // directly.
  Plugin()[GetParam()] = false;
  StartAtLevel(2);
  OpenPropOffer();
  Press("adBtn");
  EXPECT_TRUE(Shows(failureToast) && IsWindowOpen("UIBuyProp"));
  EXPECT_EQ(DataManager::I()->PropCount(0), 0);
  EXPECT_FALSE(Resolve(GameAd::ShowAd(true, false)));
  EXPECT_THAT(server.Requests("/reward/imp"), IsEmpty());
  // The toast goes by itself in about two seconds.
  game->Wait(2.1);
  EXPECT_FALSE(Scenes::FindFirst<UIRBMsgTip>());
}

INSTANTIATE_TEST_SUITE_P(, UnwatchedVideo, testing::Values("ready", "succeeds"),
                         [](const auto& info) { return info.param; });

TEST_F(Ads, ARewardThatCannotBeUsedChangesNoBalance) {
  StartAtLevel(2);
  // In turn a failed call, a body that is no JSON, a refusing code and an amount that is no
  // number.
  const std::vector<std::function<void()>> troubles{
      [&] { server.Fail("/reward/imp"); },
      [&] { server.Handle("/reward/imp", [](const HttpCall&) { return HttpAnswer{.body = "garbage"}; }); },
      [&] { server.Amend("/reward/imp", Code("5000")); },
      [&] { server.Amend("/reward/imp", Data({{"udAmount", "plenty"}})); },
  };
  for (const auto& trouble : troubles) {
    trouble();
    EXPECT_FALSE(Resolve(GameAd::ShowAd(true, false)));
    EXPECT_EQ(Record().udCoin(), 0);
  }
  // One request for each trouble: a reward that fails is not asked for twice.
  EXPECT_THAT(server.Requests("/reward/imp"), SizeIs(troubles.size()));
  EXPECT_THAT(Properties("RewardCoin"), IsEmpty());
}

// For a plug-in that leaves it to the game to fetch the reward: whoever waits is told, and at once.
TEST_F(Ads, ARewardThatTheGameFetchesEndsItsRequestWhateverTheAnswer) {
  StartAtLevel(2);
  std::vector<bool> results;
  OverSeaSDK::OverSeaRPManager::Instance()->AddAdEndForGameListener(
      [&](bool paid) { results.push_back(paid); });
  const std::vector<std::function<void()>> troubles{
      [&] { server.Handle("/reward/imp", [](const HttpCall&) { return HttpAnswer{.body = "garbage"}; }); },
      [&] { server.Amend("/reward/imp", Data({{"udCoin", "many"}})); },
      [&] { server.Answer("/reward/imp", Code("5000")); },
  };
  for (const auto& trouble : troubles) {
    trouble();
    Rewards().GetAdReward();
    game->Wait(0.5);
    EXPECT_FALSE(IsWindowOpen("UIAdLoadingTip"));
  }
  // One false for each trouble: a listener left without an answer would wait for ever.
  EXPECT_THAT(results, ElementsAre(false, false, false));
  EXPECT_EQ(Record().udCoin(), 0);
}

TEST_F(Ads, AVideoThatPaysNothingDoesNotRepeatTheLastReward) {
  StartAtLevel(2);
  // Comes after the start has read its strategy, so the first video still pays its 2,000 and the
  // second pays nothing. Had the last reward been repeated, 4,000 would show.
  server.Amend("/st", Data({{"earningSwitch", 0}}));
  Win();
  Press("claimBtn");
  Press("btnMore");
  EXPECT_THAT(Properties("Ad_Show"), SizeIs(2));
  EXPECT_TRUE(Shows("2,000"));
  EXPECT_FALSE(Shows(failureToast));
}

TEST_F(Ads, OnlyItsOwnResultCompletesARequest) {
  StartAtLevel(2);
  const auto first = GameAd::ShowAd(true, false);
  // While one request is pending, another ends at once with false and leaves the first alone.
  EXPECT_FALSE(GameAd::ShowAd(true, false).Result());
  // Results for another kind of ad, good or bad, must not end the video's request.
  YvAdBridge::HandleAdResult(R"({"adType": "Interstitial", "adResult": true})");
  YvAdBridge::HandleAdResult(R"({"adType": "Interstitial", "adResult": false})");
  EXPECT_FALSE(first.IsDone());
  EXPECT_TRUE(Resolve(first));
  EXPECT_EQ(Record().udCoin(), 2000);

  const auto next = GameAd::ShowAd(false, false);
  // A result that cannot be read ends the pending request as failed, so that it does not hang.
  YvAdBridge::HandleAdResult("{broken");
  EXPECT_FALSE(next.Result());
}

TEST_F(Ads, AVideoWhoseResultIsLostGivesWayToTheNext) {
  // One result gets lost, so the first request is left hanging after its video.
  Plugin()["dropResults"] = 1;
  server.Amend("/reward/imp", Data({{"udCoin", "7777"}, {"rewardCoin", "1200"}}));
  StartAtLevel(2);
  Press("boxBtn");
  EXPECT_THAT(Properties("Ad_Show"), SizeIs(1));
  EXPECT_FALSE(Shows(failureToast) || IsWindowOpen("UIRBGainRedBag"));

  Press("boxBtn");
  // The lost video's request ends, without a word over the new one, which pays.
  EXPECT_FALSE(Shows(failureToast));
  game->Until("UIRBGainRedBag/closeBtn");
  EXPECT_EQ(Record().udCoin(), 7777);
  EXPECT_TRUE(Shows("+1200"));
  EXPECT_THAT(server.Requests("/reward/imp"), SizeIs(1));
}

TEST_F(Ads, AStartWithASavedLoginWhileTheServerIsAwayEarnsOnceItIsBack) {
  InAnEarlierRun([&] { StartAtLevel(2); });
  server.DropOut();
  StartAtLevel(2);
  game->Wait(20);
  server.ComeBack();
  // Counted here, so that what the start asked for does not disturb the last check.
  const auto infosBefore = server.Requests("/withdrawal/info").size();
  server.Amend("/reward/imp", Data({{"udCoin", "3200"}, {"rewardCoin", "1200"}}));
  // The info brings a balance too. It has to agree with the reward, or reading it would overwrite
  // the 3,200.
  server.Amend("/withdrawal/info", Json::Parse(R"({"data": {"udCoin": 3200}})"));
  Press("boxBtn");
  EXPECT_FALSE(Shows(failureToast));
  game->Until("UIRBGainRedBag/closeBtn");
  EXPECT_EQ(Record().udCoin(), 3200);
  EXPECT_TRUE(Shows("+1200"));
  // What the start could not read is read now, once: the top bar shows the account's own currency.
  EXPECT_TRUE(game->WaitFor([] { return Rewards().currencyCode == "BRL"; }));
  EXPECT_THAT(playtest::ShownTexts(), Contains("BRL"));
  EXPECT_EQ(Record().udCoin(), 3200);
  EXPECT_THAT(server.Requests("/withdrawal/info"), SizeIs(infosBefore + 1));
}

TEST_F(Ads, ARequestMadeBetweenAVideosCloseAndItsResultWaitsForItsOwnVideo) {
  StartAtLevel(2);
  const auto first = GameAd::ShowAd(true, false);
  game->Step();
  ASSERT_TRUE(IsAdShowing());
  // Ready again while the first request is open: the video has closed, but its result has not
  // come. This is the gap the test needs.
  ASSERT_TRUE(game->WaitFor([] { return YvAdBridge::IsReady(SDKCore::Type_Video); }));
  ASSERT_FALSE(first.IsDone());

  const auto second = GameAd::ShowAd(true, false);
  EXPECT_TRUE(Resolve(first));
  // Pending for as long as its own video shows, and resolved only once that video has closed.
  bool wasShown = false;
  // Notes on the way whether the second video showed, so that a result taken over from the first
  // would be noticed.
  ASSERT_TRUE(game->WaitFor([&] {
    if (second.IsDone()) return true;
    wasShown |= IsAdShowing();
    return false;
  }));
  EXPECT_TRUE(wasShown);
  EXPECT_FALSE(IsAdShowing());
  EXPECT_TRUE(second.Result());
  EXPECT_FALSE(Shows(failureToast));
  EXPECT_EQ(Record().udCoin(), 4400);
  EXPECT_THAT(server.Requests("/reward/imp"), SizeIs(2));
}

TEST_F(Ads, AVideoThatWaitedForATokenStartsNothingOnceTheOverlayGaveUp) {
  StartAtLevel(2);
  // The first press earns a code 4001, which drops the token, and the held login brings no new
  // one. So the second press waits for a token under the loading overlay.
  server.Answer("/reward/imp", Code("4001"), 1);
  server.Hold("/user/login");
  for (int press = 0; press < 2; ++press) {
    game->Until("boxBtn");
    game->Press("boxBtn");
    ASSERT_TRUE(game->WaitFor([] { return !Record().access_token() && !IsAdShowing(); }));
  }
  // The held login keeps the driver's clock at real time, which these steps do not.
  RunFor(0.1);
  ASSERT_TRUE(IsWindowOpen("UIAdLoadingTip"));
  // The overlay gives up within these 30 seconds.
  RunFor(30);
  EXPECT_FALSE(IsWindowOpen("UIAdLoadingTip"));
  EXPECT_TRUE(Shows("not available"));

  server.Restore("/user/login");
  ASSERT_TRUE(game->WaitFor([] { return Record().access_token().has_value(); }));
  // Long enough for a video still waiting for the token to come up. The one from the first press
  // must stay alone.
  game->Wait(300);
  EXPECT_THAT(Properties("Ad_Show"), SizeIs(1));
  EXPECT_FALSE(IsAdShowing() || IsWindowOpen("UIRBGainRedBag"));
  EXPECT_THAT(server.Requests("/reward/imp"), SizeIs(1));
}

TEST_F(Ads, EverySecondDeclinedRewardPlaysAnInterstitialAndTheFifthWinAsksForARating) {
  StartAtLevel(1);
  std::vector<bool> played;
  for (int win = 1; win <= 5; ++win) {
    Win();
    // Back to the first level, so that the five wins are played alike.
    DataManager::I()->SetLv(1);
    ASSERT_EQ(IsWindowOpen("UIPopScore"), win == 5);
    if (win == 5) Press("star3");
    // Two declined rewards make an interstitial, so wins 1 and 2 give false and true. Win 3 counts
    // one and the claim sets that back to none; closing win 4 counts one again, and win 5 makes
    // two.
    if (win == 4) Press("claimBtn");
    if (win == 5) EXPECT_TRUE(Shows("Thank you"));
    played.push_back(CloseWin());
  }
  // The claim of the fourth win began the count anew.
  EXPECT_THAT(played, ElementsAre(false, true, false, false, true));
  EXPECT_THAT(Properties("Ad_Show_Interstitial"), SizeIs(2));
  EXPECT_THAT(game->OpenedLinks(), IsEmpty());
  // Once rated, five more rounds bring no new prompt.
  for (int win = 0; win < 5; ++win) Rewards().GetPopScore();
  EXPECT_FALSE(IsWindowOpen("UIPopScore"));
}

TEST_F(Ads, APutOffRatingIsAskedAgainAndAGoodOneOpensTheStore) {
  setup.settings["storeUrl"] = "https://example.com/our-page";
  StartAtLevel(2);
  for (const char* answer : {"UIPopScore/Close", "star4"}) {
    // Five calls bring the prompt, as five wins do. It is closed the first time and gets four
    // stars the second, so just one link opens.
    for (int win = 0; win < 5; ++win) Rewards().GetPopScore();
    Press(answer);
  }
  EXPECT_THAT(game->OpenedLinks(), ElementsAre("https://example.com/our-page"));
}

TEST_F(Ads, AnExpiredTokenIsRenewedOnceAndWaitingRequestsGoOn) {
  StartAtLevel(2);
  const auto oldToken = Record().access_token();
  server.Answer("/reward/imp", Code("4001"), 1);
  server.Hold("/user/login");
  // The request that meets the expired token is lost; the one made after it waits for the login.
  EXPECT_FALSE(Resolve(GameAd::ShowAd(true, false)));
  // A second 4001 during the renewal must join it: two logins in all, the start's and this one.
  Rewards().HandlePublicResponse(PublicResponseData{.code = "4001"}, true);
  const auto waiting = HttpHandleManager::I()->WithdrawalInfo();
  game->Wait(0.1);
  EXPECT_FALSE(waiting.IsDone());

  server.Restore("/user/login");
  ASSERT_TRUE(game->WaitFor([&] { return waiting.IsDone(); }));
  EXPECT_EQ(waiting.Result().value().code, "2000");
  EXPECT_THAT(server.Requests("/user/login"), SizeIs(2));
  EXPECT_NE(Record().access_token(), oldToken);
  EXPECT_TRUE(Resolve(GameAd::ShowAd(true, false)));
}

TEST_F(Ads, RenewingGivesUpAfterTenLoginsAndTheNextRewardRenewsAgain) {
  StartAtLevel(2);
  server.Fail("/user/login");
  Rewards().ResetLogin();
  const auto waiting = HttpHandleManager::I()->WithdrawalInfo();
  Rewards().OpenLoading();
  game->Wait(29);
  // Opening the overlay again must not begin its 30 seconds anew: 29 + 1.2 is already past them.
  Rewards().OpenLoading();
  // The first login, and each of the ten sent twice.
  EXPECT_THAT(server.Requests("/user/login"), SizeIs(21));
  EXPECT_TRUE(waiting.IsDone() && !waiting.Result());
  // While the overlay is open, no control can be reached.
  EXPECT_THAT(playtest::ReachableControlNames(), IsEmpty());
  game->Wait(1.2);
  EXPECT_TRUE(Shows("not available"));
  EXPECT_FALSE(IsWindowOpen("UIAdLoadingTip"));
  // A later expired token begins a renewal of its own.
  Rewards().HandlePublicResponse(PublicResponseData{.code = "4001"}, true);
  // Anything above 21 is a new login, so giving up was not for good.
  EXPECT_TRUE(game->WaitFor([&] { return server.Requests("/user/login").size() > 21; }, 5));

  server.Restore("/user/login");
  EXPECT_TRUE(Resolve(GameAd::ShowAd(true, false)));
  EXPECT_EQ(Record().udCoin(), 2000);
  EXPECT_EQ(server.Requests("/reward/imp").back().Header("access_token"), Record().access_token());
}

TEST_F(Ads, AfterTenFailedLoginsOnePressOfWithdrawRenewsAndOpensThePage) {
  StartAtLevel(2);
  Record().SetIsTutorial_WithDraw(true);
  server.Fail("/user/login");
  // One 4001 is enough to set off the renewal, which then fails ten times.
  server.Answer("/reward/imp", Code("4001"), 1);
  Press("boxBtn");
  // The first login, and each of the ten sent twice.
  ASSERT_TRUE(game->WaitFor([&] { return server.Requests("/user/login").size() == 21; }));
  WaitOutTheAd();
  ASSERT_FALSE(Record().access_token());

  server.Restore("/user/login");
  Press("RpInfoRoot/btnWithdraw");
  game->Until("UIRBWithdrawCash");
  EXPECT_THAT(server.Requests("/withdrawal/info"), SizeIs(2));

  // When no login brings a token, the overlay says so at once.
  Press("BtnClose");
  server.Fail("/user/login");
  Rewards().HandlePublicResponse(PublicResponseData{.code = "4001"}, true);
  // The 21 from before, one that succeeded and ten sent twice make 42. The press on withdraw
  // renews once more, with another 20.
  ASSERT_TRUE(game->WaitFor([&] { return server.Requests("/user/login").size() == 42; }));
  Press("RpInfoRoot/btnWithdraw");
  ASSERT_TRUE(game->WaitFor([&] { return server.Requests("/user/login").size() == 62; }));
  // One step, not the overlay's 30 seconds.
  game->Step();
  EXPECT_TRUE(Shows("not available"));
  EXPECT_FALSE(IsWindowOpen("UIAdLoadingTip") || IsWindowOpen("UIRBWithdrawCash"));
}

TEST_F(Ads, ABanInPlayShowsItsNoticeAndItsDialogWhichQuits) {
  StartAtLevel(2);
  server.Answer("/reward/imp", Json::Parse(R"({"code": "4100", "notice": {"msg": "<b>Banned</b>"}})"));
  EXPECT_FALSE(Resolve(GameAd::ShowAd(true, false)));
  game->Wait(0.5);
  EXPECT_TRUE(Shows("<b>Banned</b>"));
  Press("UIPopProhibit/Close");
  // A ban ends the game and does not start it again.
  EXPECT_TRUE(Application::IsQuitting() && !Application::IsRelaunching());
}

TEST_F(Ads, AChangedAppKeyOffersTheRestart) {
  StartAtLevel(2);
  Resolve(GameAd::ShowAd(true, false));
  game->Wait(1);
  EXPECT_FALSE(IsWindowOpen("UIRestartAPP"));
  server.Amend("/st", Data({{"adConf", Json::Object({{"topOnAppKey", "another"}})}}));
  Resolve(GameAd::ShowAd(true, false));
  game->Until("btnGain");
  game->Wait(0.5);
  // Pressed without the helper, whose waiting would hide the delay: no restart yet at 0.9 seconds,
  // but one by 1.1.
  game->Press("btnGain");
  game->Wait(0.9);
  EXPECT_EQ(game->State()["relaunch"], Json(false));
  game->Wait(0.2);
  EXPECT_EQ(game->State()["relaunch"], Json(true));
}

TEST_F(Ads, StageEventsAndLateAttributionAreReportedByTheirRules) {
  StartAtLevel(2);
  // The same 2.5 is reported as 0.0025 for the first event and whole for the second; the third
  // cannot be read and adds no report.
  YvAdBridge::HandleAdStageEvent("show", R"({"adType": "Open", "adSource": "TopOn", "revenue": 2.5})");
  YvAdBridge::HandleAdStageEvent("show", R"({"isCoin": true, "adSource": "topon", "revenue": 2.5})");
  YvAdBridge::HandleAdStageEvent("show", "{broken");
  Rewards().tenjinProperties.clear();
  YvAdBridge::HandleTenJinAttributionInfo(R"({"site_id": 7})");
  YvAdBridge::HandleTenJinAttributionInfo(R"({"campaign_id": "c"})");
  game->Wait(19);
  EXPECT_THAT(Properties("SPLASH_Revenue"), ElementsAre(HasSubstr(R"("revenue":0.0025,)")));
  EXPECT_THAT(Properties("Ad_Revenue"), ElementsAre(HasSubstr(R"("revenue":2.5,)")));
  EXPECT_THAT(server.Requests("/push"), IsEmpty());
  EXPECT_EQ(Properties("campaign_id", "user").back(), R"({"campaign_id":"c"})");
  game->Wait(2);
  // The 7 passed for site_id was not taken: by now it is reported as unKnow.
  EXPECT_EQ(Properties("site_id", "user").back(), R"({"site_id":"unKnow"})");
}

TEST_F(Ads, DownloadedPicturesAreKeptOnceAndAFailureKeepsNothing) {
  StartAtLevel(2);
  std::vector<bool> outcomes;
  const OSGameManager::IconCallback note({}, [&](bool ok, auto) { outcomes.push_back(ok); });
  const std::string pictures = server.Root() + "/pictures/";
  // The same picture is asked for twice and both calls report success, but it is kept once.
  for (int twice = 0; twice < 2; ++twice)
    Rewards().StartLoadCountryIconPay(pictures + "logo_bank.png", "ID", note);
  Rewards().StartLoadCountryIcon(pictures + "missing.png", "RU", note);
  ASSERT_TRUE(game->WaitFor([&] { return outcomes.size() == 3; }));
  // Downloads may end in any order.
  EXPECT_THAT(outcomes, testing::UnorderedElementsAre(true, true, false));
  EXPECT_THAT(Rewards().spList["ID"].spritePay, SizeIs(1));
  EXPECT_FALSE(Rewards().spList.contains("RU"));
}

}  // namespace
