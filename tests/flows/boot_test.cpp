/*
 * Starts the game under many conditions and checks how it gets from the loading screen to play:
 * what is shown, what the reward server was sent, which events were reported and whether earning
 * and video were switched on. A test first arranges settings, server answers or plug-in values,
 * then starts the game and reads the results from the shared records and the server's list of
 * requests. The last tests bring in other loaders and time them.
 */
#include "engine/bridge/java.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "engine/core/clock.h"
#include "flows/online_test.h"
#include "game/boot/loading.h"
#include "game/boot/log_console.h"
#include "game/boot/ui_loader.h"
#include "sdk/ads/game_ad.h"
#include "sdk/bridge/device_info_bridge.h"
#include "sdk/bridge/yv_ad_bridge.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct Boot : OnlineTest {
  // Plays a whole run first, so that the start under test finds a login in the store. A failed
  // ASSERT here returns from the lambda, not from the test that calls this.
  void LogInEarlier() {
    InAnEarlierRun([&] {
      StartAtLevel(2);
      ASSERT_TRUE(Record().IsLogin());
    });
  }

  static bool HasVideo() { return YVAD::YvAdBridge::IsReady("Video"); }
};

TEST_F(Boot, AFirstStartLogsInBehindTheBarAndReportsEachStep) {
  const LogCapture log;
  // The scene changes at about 2 seconds, so just before the first second the bar stands near
  // half: 1 / 2 gives 50%.
  Start().Wait(1 - playtest::Driver::frameSeconds);
  EXPECT_THAT(playtest::ShownTexts(), ElementsAre("Loading...50%"));
  ASSERT_TRUE(game->WaitFor([] { return Scenes::CurrentName() == "Game"; }));
  EXPECT_NEAR(Clock::Now(), 2, 0.05);
  EXPECT_TRUE(Rewards().earningSwitch && Record().IsLogin() && HasVideo());
  EXPECT_EQ(Rewards().spList["BR"].spritePay.size(), 1u);
  EXPECT_EQ(Rewards().proList.size(), Rewards().productDataList.value().products.size());
  // The strategy request repeats the st that the login returned, so it can be sent only after the
  // login answer has been read.
  EXPECT_EQ(server.Requests("/st").at(0).device["st"], Json(Rewards().loginResponseData().st));
  EXPECT_EQ(log.Text(), "");

  // The order is part of the check, as entry i is compared with event i + 2. LoginDataEnd is
  // expected before LoginData, whatever their texts suggest.
  const std::vector<std::pair<std::string, std::string>> steps{
      {"GetDeviceInfo", "获取DeviceInfo"},
      {"RequestLogin", "向服务器请求login"},
      {"ServerLogin", "从服务器获取登录ServerLogin"},
      {"LoginResponseData", "从服务器获取登录数据"},
      {"LoginDataNoNull", "获取登录数据不是空的"},
      {"LoginDataEnd", "获取登录数据赋值结束"},
      {"LoginData", "获取登录数据开始赋值"},
      {"RequestLoginSuccess", "向服务器请求login成功"},
      {"ServerSt", "从服务器获取竞价策略"},
      {"Ad_Init", "广告初始化"},
      {"EnterGameScene", "进入游戏场景"}};
  const auto events = Reported();
  // The eleven steps follow two events of the start itself, 13 in all. It is an ASSERT because the
  // lines below index into the list.
  ASSERT_EQ(events.size(), steps.size() + 2);
  EXPECT_EQ(events[0]["name"].AsString() + " " + events[1]["name"].AsString(), "app_install app_start");
  EXPECT_EQ(events[1]["properties"]["account_id"].AsString(), "boltfall@" + Record().deviceInfo->androidId);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const auto& [name, text] = steps[i];
    // The whole event is compared as text, so an extra field fails too.
    EXPECT_EQ(events[i + 2].Text(),
              Json::Object({{"type", "track"}, {"name", name}, {"properties", Json::Object({{name, text}})}})
                  .Text());
  }
  EXPECT_THAT(Properties("ad_network", "user"), ElementsAre(R"({"ad_network":"organic"})"));
}

TEST_F(Boot, ASecondStartKeepsTheLoginAndLearnsItsCurrency) {
  LogInEarlier();
  StartAtLevel(2);
  // The server's list also holds the requests of the earlier run, so one login in total means that
  // this start sent none.
  EXPECT_THAT(server.Requests("/user/login"), SizeIs(1));
  // The first request on the list comes from the earlier run; its id matching the present record
  // shows that the device stays the same between runs.
  EXPECT_EQ(server.Requests().front().device["androidId"], Json(Record().deviceInfo->androidId));
  EXPECT_EQ(Rewards().currencyCode + Rewards().countrycode, "BRLBR");
  EXPECT_TRUE(HasVideo());
  EXPECT_THAT(Properties("AgainGame"), SizeIs(1));
  EXPECT_THAT(Properties("app_install"), SizeIs(1));
}

struct BrokenAdvertisingId : Boot, testing::WithParamInterface<bool> {};

TEST_P(BrokenAdvertisingId, StillReachesTheBoardAndSendsTheFallback) {
  if (GetParam()) LogInEarlier();
  const std::size_t earlier = server.Requests().size();
  Plugin()["advertisingId"] = "fails";
  StartAtLevel(2);
  EXPECT_TRUE(Rewards().earningSwitch && HasVideo());
  const auto requests = server.Requests();
  ASSERT_GT(requests.size(), earlier + 2);
  for (std::size_t i = earlier; i < requests.size(); ++i) {
    if (requests[i].path.starts_with("/pictures/")) continue;
    EXPECT_EQ(requests[i].device["ifa"], Json("DEFAULT")) << requests[i].path;
  }
}

INSTANTIATE_TEST_SUITE_P(, BrokenAdvertisingId, testing::Bool(),
                         [](const auto& info) { return info.param ? "SecondStart" : "FirstStart"; });

TEST_F(Boot, ATokenThatTheServerForgotBetweenRunsIsRenewedAndTheStartAsksAgain) {
  InAnEarlierRun([&] {
    StartAtLevel(2);
    // A token that the server no longer knows.
    Record().SetAccessToken("forgotten");
    game->Step();
  });
  server.Amend("/withdrawal/info", Json::Parse(R"({"data": {"udCoin": 4321}})"));
  StartAtLevel(2).Wait(3);
  EXPECT_THAT(playtest::ShownTexts(), testing::IsSupersetOf({"4321", "BRL"}));
  EXPECT_THAT(server.Requests("/user/login"), SizeIs(2));
  EXPECT_TRUE(Rewards().earningSwitch && HasVideo());
}

// One row of the table below: what goes wrong, in which start, and what must still work
// afterwards.
struct Trouble {
  const char* name;
  bool isSecondStart;
  /// Empty when no server listens at all.
  std::string path;
  /// An HTTP error without one; "garbage" is sent unencrypted.
  std::string answer;
  bool earns;
  bool hasVideo;
  bool isLoggedIn;
};

struct TroubledBoot : Boot, testing::WithParamInterface<Trouble> {};

TEST_P(TroubledBoot, StillReachesTheBoard) {
  const Trouble& trouble = GetParam();
  // The earlier login comes before the trouble is set up, so it meets a working server.
  if (trouble.isSecondStart) LogInEarlier();
  // The empty path is tested first: such a row has an empty answer as well and would otherwise
  // fall into the HTTP error branch.
  if (trouble.path.empty()) {
    setup.settings["baseUrl"] = "http://127.0.0.1:1";
  } else if (trouble.answer.empty()) {
    server.Fail(trouble.path);
  } else if (trouble.answer == "garbage") {
    server.Handle(trouble.path, [](const HttpCall&) { return HttpAnswer{.body = "garbage"}; });
  } else {
    server.Answer(trouble.path, Json::Parse(trouble.answer));
  }
  StartAtLevel(2);
  EXPECT_EQ(Rewards().earningSwitch, trouble.earns);
  EXPECT_EQ(HasVideo(), trouble.hasVideo);
  EXPECT_EQ(Record().IsLogin(), trouble.isLoggedIn);
  EXPECT_EQ(Properties("LoginFail").size(), trouble.isLoggedIn ? 0u : 1u);
}

constexpr const char* refusal = R"({"code": "5000", "notice": {"msg": "Not now"}})";

// On a first start, trouble with the login costs everything, trouble with the strategy costs
// earning and video but not the login, and trouble with the withdrawal info costs nothing. The
// second starts in the table lose nothing, even without a server.
INSTANTIATE_TEST_SUITE_P(
    , TroubledBoot,
    testing::Values(
        Trouble{"FirstWithNoServer", false, "", "", false, false, false},
        Trouble{"FirstWithLoginRefused", false, "/user/login", refusal, false, false, false},
        Trouble{"FirstWithLoginUnreadable", false, "/user/login", "garbage", false, false, false},
        Trouble{"FirstWithNoToken", false, "/user/login", R"({"code": "2000"})", false, false, false},
        Trouble{"FirstWithAnEmptyToken", false, "/user/login",
                R"({"code": "2000", "data": {"accessToken": "", "udCoin": 5}})", false, false, false},
        Trouble{"FirstWithNoStrategy", false, "/st", "", false, false, true},
        Trouble{"FirstWithStrategyUnreadable", false, "/st", "garbage", false, false, true},
        Trouble{"FirstWithNoWithdrawalInfo", false, "/withdrawal/info", "", true, true, true},
        Trouble{"FirstWithWithdrawalInfoUnreadable", false, "/withdrawal/info", "garbage", true, true, true},
        Trouble{"SecondWithNoServer", true, "", "", true, true, true},
        Trouble{"SecondWithStrategyRefused", true, "/st", refusal, true, true, true},
        Trouble{"SecondWithNoWithdrawalInfo", true, "/withdrawal/info", "", true, true, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(Boot, AFirstStartWhileTheServerIsAwayConfiguresNoAdsAndTheNextStartLogsIn) {
  InAnEarlierRun([&] {
    // A server of its own, local to this run, so that the login count of the shared server stays
    // at zero until the next start.
    TestRewardServer away;
    away.DropOut();
    setup.settings = away.Settings();
    StartAtLevel(2).Wait(20);
    away.ComeBack();
    game->Wait(20);
    // Back in the same run, the server is sent no login, and the plug-in is given nothing.
    EXPECT_THAT(away.Requests("/user/login"), IsEmpty());
    EXPECT_FALSE(HasVideo() || Record().IsLogin());
    // Ends the game while its server still exists, as away is destroyed when the lambda returns.
    game.reset();
  });
  StartAtLevel(2);
  EXPECT_THAT(server.Requests("/user/login"), SizeIs(1));
  EXPECT_TRUE(Record().IsLogin() && HasVideo());
}

TEST_F(Boot, TheFullBarWaitsForASlowLogin) {
  server.Hold("/user/login");
  Start();
  // Unlike the driver's steps, these do not wait for the held request.
  RunFor(3);
  // Three seconds are more than the two that the bar needs, so it is full, yet the loading screen
  // stays until the login is answered.
  EXPECT_THAT(playtest::ShownTexts(), ElementsAre("Loading...100%"));
  server.Restore("/user/login");
  game->UntilPlayable();
}

TEST_F(Boot, ABanHoldsTheLoaderForGood) {
  server.Answer("/user/login", Code("4100"));
  Start().Wait(30);
  EXPECT_EQ(Scenes::CurrentName(), "Boot");
  // A ban stops the bar short of the end, whereas a login that is merely slow lets it fill.
  EXPECT_FALSE(Shows("100%"));
}

TEST_F(Boot, AnUnreadableDeviceRecordDoesNotHoldTheLoader) {
  Plugin()["device"]["h"] = "tall";
  StartAtLevel(2);
  // One bad field spoils the whole record: androidId comes out empty although the test changed
  // only h.
  EXPECT_EQ(Record().deviceInfo.value().androidId, "");
}

TEST_F(Boot, APlugInThatOnlyDeliversTheDeviceRecordStartsTheLoginToo) {
  StartAtLevel(2);
  std::vector<std::string> calls;
  const auto plugIn = std::make_shared<JavaObject>("com.tool.deviceinfo.DeviceHandle");
  plugIn->Define("init", [&](JavaRef) { calls.push_back("init"); });
  plugIn->Define("bindProxy", [&](JavaRef listener) {
    calls.push_back(listener->ClassName());
    listener->Call("OnNotifyDeviceInfo", R"({"androidId": "second"})");
  });
  Java::RegisterClass(plugIn->ClassName()).Define("getInstance", [&] { return plugIn; });

  DeviceNative::DeviceInfoBridge::Init();
  EXPECT_THAT(calls, ElementsAre("init", "com.tool.deviceinfo.listener.DeviceInfoListener"));
  // The record arrives during Init but takes effect in a later frame, so the old id must still be
  // there.
  EXPECT_NE(Record().deviceInfo->androidId, "second") << "not handed over to the frame loop";
  // The first strategy request came from the normal start, the second from the login that the new
  // record set off.
  ASSERT_TRUE(game->WaitFor([&] { return server.Requests("/st").size() == 2; }));
  EXPECT_EQ(server.Requests("/st").back().device["androidId"].AsString(), "second");
}

TEST_F(Boot, TheTestStrategyReplacesTheServersButAnEmulatorNeverEarns) {
  setup.settings["Test"] = true;
  Plugin()["device"]["emulator"] = true;
  StartAtLevel(2);
  EXPECT_EQ(Record().MaxAppKey(), "test-max-key");
  EXPECT_TRUE(Rewards().isDsaSw);
  EXPECT_FALSE(Rewards().earningSwitch || Rewards().EarningSwitch());
}

TEST_F(Boot, WithDebugTheConsoleShowsALogThatHoldsNoSecret) {
  const LogCapture log;
  setup.settings["Debug"] = true;
  StartAtLevel(2);
  const std::string firstToken = Record().access_token().value();
  const auto video = GameAd::ShowAd(true, false);
  // The result then echoes a token that is no longer the stored one.
  Rewards().ResetLogin();
  ASSERT_TRUE(game->WaitFor([&] { return video.IsDone(); }));
  game->Wait(1);
  // Makes sure that the log holds the lines in question, since an empty log would pass the search
  // for secrets below.
  ASSERT_TRUE(log.Has("--- data: ") && log.Has("HandleAdStageEvent") && log.Has("adExtraData"));
  for (const char* line : {"*** YvAdBridge *** PlayVideo : {", "向服务器上报广告展示开始 {",
                           "向服务器上报广告展示结束", "wechat url  http", "product url  http"}) {
    EXPECT_TRUE(log.Has(line)) << line;
  }
  for (const std::string& secret : {firstToken, Record().access_token().value(), server.Config().aesKey,
                                    server.Config().signSalt, std::string("\"androidId\"")}) {
    EXPECT_FALSE(log.Has(secret)) << secret;
  }

  for (std::size_t line = 0; line < 2 * LogConsole::mostEntries; ++line) Log::Info("line {}", line);
  game->Step();
  EXPECT_TRUE(Shows("LOG 500"));
  game->Press("OpenConsole");
  Log::Warning("the latest line");
  game->Wait(0.1);
  EXPECT_TRUE(Shows("line 999") && Shows("the latest line"));
  game->Press("ClearConsole");
  game->Step();
  EXPECT_FALSE(Shows("line 999"));
  game->Press("CloseConsole");
  game->Press("settingBtn");
}

struct OtherLoader {
  const char* name;
  void (*add)(SceneObject& screen);
  double seconds;
};

struct OtherLoaders : FlowTest, testing::WithParamInterface<OtherLoader> {};

TEST_P(OtherLoaders, LeadToAPlayableScene) {
  // Registered first, it takes the place of the boot screen.
  Scenes::Register("Other", [](SceneObject& scene) { GetParam().add(scene.AddChild("loader")); });
  setup.level = 2;
  Start();
  ASSERT_TRUE(game->WaitFor([] { return Scenes::CurrentName() == "GamePlay"; }));
  EXPECT_NEAR(Clock::Now(), GetParam().seconds, 0.1);
  EXPECT_EQ(Autoplay(*game), playtest::Outcome::Won);
  game->Until("claimBtn");
}

// Sets no duration, so the 2 seconds expected of it are UILoader's own.
void AddPaced(SceneObject& screen) {
  auto& loader = screen.Add<UILoader>();
  loader.uiBar = screen.Add<Image>();
  loader.loadText = screen.Add<Text>();
}

// Starts with an empty bar and sets the duration, which is where the expected 1.5 seconds come
// from.
void AddTimed(SceneObject& screen) {
  auto& loader = screen.Add<Loading>();
  loader.LoadingFill_UI = screen.Add<Image>();
  loader.LoadingFill_UI->fillAmount = 0;
  loader._textLoading = screen.Add<Text>();
  loader.TimeDuration = 1.5f;
}

INSTANTIATE_TEST_SUITE_P(, OtherLoaders,
                         testing::Values(OtherLoader{"UILoader", AddPaced, 2},
                                         OtherLoader{"Loading", AddTimed, 1.5}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Boot, TheSplashScreenLeadsToThePlayScene) {
  // The ban keeps the boot screen from leaving first.
  server.Answer("/user/login", Code("4100"));
  Start();
  SceneObject::Create("splash").Add<LoadingManager>();
  ASSERT_TRUE(game->WaitFor([] { return Scenes::CurrentName() == "GamePlay"; }));
  // The splash object is created right after the start, so the clock gives its duration, about 7
  // seconds.
  EXPECT_NEAR(Clock::Now(), 7, 0.1);
}

}  // namespace
