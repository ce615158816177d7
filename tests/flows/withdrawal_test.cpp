/*
 * Drives the withdrawal windows of the running game through their buttons, labels and fields,
 * against a test server whose answers a test can amend, fail, hold back or restore. The fixture's
 * helpers build on each other: one starts the game and plays videos for a balance, the next opens
 * the page, and another picks the first amount and fills in the form. Tests then check both sides,
 * what the windows show and which requests the server received. Server faults stay in force until
 * they are restored, so their order relative to opening a window decides which request they hit.
 */
#include "engine/bridge/java.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/recycling_list.h"
#include "engine/data/preferences.h"
#include "engine/web/web.h"
#include "flows/online_test.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "reward_ui/top_bar/rp_info_root.h"
#include "reward_ui/withdrawal/country/country_picture.h"
#include "reward_ui/withdrawal/form/ui_rb_withdraw.h"
#include "reward_ui/withdrawal/history/cell_record.h"
#include "reward_ui/withdrawal/history/ui_withdraw_record.h"
#include "reward_ui/withdrawal/page/ui_rb_withdraw_cash.h"
#include "sdk/ads/game_ad.h"
#include "sdk/bridge/temp_ad_bridge.h"
#include "sdk/dialogs/ui_rb_msg_tip.h"
#include "support/frames.h"
#include "ui/windows/ui_manager.h"

namespace {

using playtest::FindControl;
using playtest::FindLabel;
using playtest::IsWindowOpen;
using playtest::OpenWindows;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

constexpr char info[] = "/withdrawal/info";
constexpr char obtain[] = "/withdrawal/obtain";
constexpr char history[] = "/withdrawal/record";
constexpr char changeCountry[] = "/user/changeCountry";
constexpr char submit[] = "OnButtonClickWithdrawal";

/// Three videos pay 6,200 coins, which are BRL 0.62; eighteen pay 42,000.
struct Withdrawal : OnlineTest {
  Withdrawal() { Plugin()["seconds"] = 0.05; }

  template <class Window>
  static SceneObject& Root() {
    // The window has to exist below the UI manager, since the lookup is dereferenced unchecked.
    // Tests therefore call this, and the helpers built on it, after the press that opens the
    // window has settled.
    return UIManager::Instance->Object().GetBelow<Window>()->Object();
  }

  template <class Window>
  static std::vector<std::string> TextsOf() {
    std::vector<std::string> texts;
    for (const auto& label : Root<Window>().template GetAllBelow<Text>()) texts.push_back(label->ShownText());
    return texts;
  }

  /// The file names of its flags and logos, "" for one that is empty.
  template <class Window>
  static std::vector<std::string> PicturesOf() {
    std::vector<std::string> names;
    for (const auto& picture : Root<Window>().template GetAllBelow<CountryPicture>()) {
      const std::string url = picture->sprite ? picture->sprite->Name() : "";
      // A name without a slash is kept whole: rfind gives npos, and npos + 1 wraps to 0. So
      // "/pictures/flag_br.png" becomes "flag_br.png", and "" stays "", which keeps a place in the
      // list for an empty picture.
      names.push_back(url.substr(url.rfind('/') + 1));
    }
    return names;
  }

  // Wraps the given fields in the "data" object of the answer. Tests name just the fields they
  // change; with {"udAmount": 5}, for instance, the usual providers and amounts are still offered.
  void AmendData(const char* path, const std::string& data) {
    server.Amend(path, Json::Object({{"data", Json::Parse(data)}}));
  }

  /// Until the server has answered and the windows have popped.
  void Settle() {
    // An answer can open a window that asks for something more, such as its pictures, so one wait
    // for a quiet connection is not enough. The second round covers those requests and the pop
    // that follows. The ASSERT leaves this helper alone; the calling test runs on after a timeout.
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(game->WaitFor([] { return !Web::IsBusy(); }));
      game->Wait(0.35);
    }
  }

  // Waits for the control to appear before pressing it. Since it settles afterwards, it does not
  // suit a step whose answer is being held back: those tests call game->Press and wait for a
  // particular sign instead.
  void Press(const std::string& name) {
    game->Until(name);
    game->Press(name);
    Settle();
  }

  void Choose(const std::string& label) {
    game->PressText(label);
    Settle();
  }

  // Plays the videos one after another, each finished before the next begins, so the balance is
  // known when this returns. The tutorial flag is left as it is, for tests that want the guide or
  // set the flag themselves.
  void StartWithVideos(int count) {
    StartAtLevel(2);
    for (int video = 0; video < count; ++video) {
      const auto paid = GameAd::ShowAd(true, false);
      ASSERT_TRUE(game->WaitFor([&] { return paid.IsDone(); }));
    }
    Settle();
  }

  void OpenPage(int videos) {
    StartWithVideos(videos);
    // Without this flag, a player with enough coins would be taken into the guide, which lays its
    // own buttons over the page.
    Record().SetIsTutorial_WithDraw(true);
    Press("RpInfoRoot/btnWithdraw");
  }

  // Expects the page with the first provider's amounts on show, and leaves the form open with the
  // account typed but nothing sent. BRL 0.5 costs 5,000 coins, so three videos (6,200) cover it.
  void FillInFirstAmount() {
    Choose("BRL 0.5");
    Press("btnWithdrawCash");
    game->Type(0, "ana@example.com");
  }

  /// Presses, and expects that toast and no change of windows.
  void ExpectRefusal(const std::string& button, const std::string& toast) {
    const auto windows = OpenWindows();
    Press(button);
    EXPECT_TRUE(Shows(toast)) << toast;
    EXPECT_EQ(OpenWindows(), windows) << toast;
    // Time for the toast to go. Several callers expect the same text many times in a row, and a
    // toast left from the last press would satisfy the next check.
    game->Wait(2);
  }

  // At least one request must have reached the path, because back() on an empty list is undefined.
  // A caller that expects none checks the list of requests itself.
  std::string LastBody(const char* path) { return server.Requests(path).back().json.Text(); }
};

TEST_F(Withdrawal, ANewPlayerEarnsCoinsAndIsLedToTheFirstOne) {
  // The coins are earned in one run and withdrawn in the next, so the test also needs the balance
  // to outlast a restart. A box may end in either of two windows, hence the choice between the two
  // buttons.
  InAnEarlierRun([&] {
    StartAtLevel(2);
    for (int video = 0; video < 3; ++video) {
      Press("boxBtn");
      game->WaitFor([] { return FindControl("btnGain") || FindControl("closeBtn"); });
      Press(FindControl("btnGain") ? "btnGain" : "closeBtn");
    }
  });
  Start();
  Press("ClickRBWithDraw");
  // The guide goes step by step: its withdraw button is absent until the amount has been tapped.
  EXPECT_FALSE(FindControl("BtnWithdrawCash"));
  Press("ClickOItem");
  Press("BtnWithdrawCash");
  EXPECT_TRUE(Record().IsTutorial_WithDraw());
  EXPECT_EQ(Preferences::GetInt("realWithdrawTip"), 1);

  game->Type(0, "ana@example.com");
  Press(submit);
  EXPECT_EQ(
      LastBody(obtain),
      R"({"withdrawalType":1,"accountNo":"ana@example.com","email":"","fullName":"","documentType":"",)"
      R"("documentId":"","customWithdrawalAmount":0,"paymentProviderId":1,"paymentProviderItemId":101})");
  EXPECT_THAT(OpenWindows(), ElementsAre("UIGame", "UIRBWithdrawCash", "UIWithdrawSuccess"));
  EXPECT_THAT(Properties("Cash"),
              ElementsAre(HasSubstr(R"("cashRevenue":0.005,"cashState":"cashRevenue_True")")));
  Press("UIWithdrawSuccess/OnButtonClick");
  EXPECT_THAT(game->OpenedLinks(), ElementsAre("https://example.com/boltfall/group"));
  Press("Close");
  // 6,200 coins less the 5,000 paid out leave 1,200, which are BRL 0.12, and the amount's single
  // use is spent, hence (0/1).
  EXPECT_THAT(TextsOf<UIRBWithdrawCash>(), IsSupersetOf({"BRL 0.12", "1200", "(0/1)"}));

  Press("BtnRecord");
  EXPECT_EQ(LastBody(history), R"({"pageNum":0,"pageSize":0,"status":2})");
  EXPECT_THAT(TextsOf<CellRecord>(), IsSupersetOf({"5000 = 0.5", "BR/BRL", "In review"}));
  // The new order is still in review, so it is listed under status 2, the tab shown first, and
  // must vanish when the tab for status 1 is chosen.
  Choose("Completed");
  EXPECT_EQ(LastBody(history), R"({"pageNum":0,"pageSize":0,"status":1})");
  EXPECT_TRUE(Shows("No withdrawals here yet") && !Shows("5000 = 0.5"));
  Press("Close");
  Press("BtnClose");
  EXPECT_THAT(OpenWindows(), ElementsAre("UIGame"));
  EXPECT_THAT(TextsOf<RpInfoRoot>(), IsSupersetOf({"1200", "BRL"}));
}

TEST_F(Withdrawal, AnotherCountryBringsItsCurrencyFlagAndProviders) {
  OpenPage(3);
  EXPECT_THAT(PicturesOf<UIRBWithdrawCash>(), ElementsAre("flag_br.png", "logo_leaf.png", "logo_bank.png"));
  Press("OnButtonClickSwitch");
  Choose("Russia/RU");
  Press("Close");
  Press("OnButtonClickSwitch");
  // With the change refused, the window stays open and the country stays BR, so the body can be
  // checked and the same window used again. Russia was picked and then abandoned by closing;
  // confirming after reopening has to send the current country, not that pick.
  server.Fail(changeCountry);
  Press("OnButtonClickConfirm");
  EXPECT_EQ(LastBody(changeCountry), R"({"countryCode":"BR"})") << "a choice that was given up came back";

  server.Restore(changeCountry);
  Choose("Indonesia/ID");
  Press("OnButtonClickConfirm");
  // The coins stay the same and just their worth is restated: 6,200 coins were BRL 0.62 and are
  // now IDR 1240, or 5 coins to the rupiah.
  EXPECT_THAT(TextsOf<UIRBWithdrawCash>(), IsSupersetOf({"ID/IDR", "IDR 1240", "Demo Dompet", "Demo Ombak"}));
  EXPECT_THAT(PicturesOf<UIRBWithdrawCash>(), ElementsAre("flag_id.png", "logo_wallet.png", "logo_wave.png"));
  Choose("IDR 1000");
  Press("btnWithdrawCash");
  EXPECT_TRUE(FindLabel("+62"));
  Press("Close");
  Press("BtnClose");
  EXPECT_THAT(TextsOf<RpInfoRoot>(), IsSupersetOf({"6200", "IDR"}));
}

TEST_F(Withdrawal, AnOpeningFetchesEachThingOnceAndOpeningAgainKeepsThePageShown) {
  OpenPage(3);
  Choose("Demo Banco");
  Choose("Demo Folha");
  Choose("Demo Banco");
  std::map<std::string, int> fetched;
  for (const auto& request : server.Requests()) {
    if (request.path.starts_with("/pictures/") || request.path == "/user/changeCountryList")
      ++fetched[request.path];
  }
  EXPECT_THAT(fetched, testing::Contains(testing::Key("/pictures/logo_bank.png")));
  EXPECT_THAT(fetched, testing::Each(testing::Pair(testing::_, 1)));
  EXPECT_THAT(TextsOf<UIRBWithdrawCash>(), testing::Contains("BRL 2"));

  // Opening the page while it is already open asks for the info again. When that request fails,
  // the page on show must stay rather than close or go blank.
  server.Fail(info);
  UIRBWithdrawCash::OpenPage();
  Settle();
  EXPECT_TRUE(IsWindowOpen("UIRBWithdrawCash"));
  server.Restore(info);
  Press("BtnClose");
  Press("RpInfoRoot/btnWithdraw");
  EXPECT_TRUE(IsWindowOpen("UIRBWithdrawCash"));
}

// Tabs, a refresh and the country switch all show these again; the form shows only what is at hand.
TEST_F(Withdrawal, APictureThatFailsIsAskedForOnceAnOpening) {
  const std::string broken[] = {"/pictures/logo_leaf.png", "/pictures/flag_br.png", "/pictures/flag_id.png"};
  // Two ways of failing are covered: these two paths answer normally but with bytes that are no
  // complete image, while the Brazilian flag's request itself fails. Neither may lead to a retry
  // within one opening.
  for (const std::string& path : {broken[0], broken[2]}) {
    server.Handle(path, [](const HttpCall&) { return HttpAnswer{.body = "\x89PNG and nothing more"}; });
  }
  server.Fail(broken[1]);
  const auto asked = [&] {
    std::vector<std::size_t> counts;
    for (const std::string& path : broken) counts.push_back(server.Requests(path).size());
    return counts;
  };
  StartWithVideos(3);
  Record().SetIsTutorial_WithDraw(true);
  // The first logo may have been requested before the page was ever opened, so its count is
  // measured from here. The flags are expected to start from zero: after the second opening the
  // counts are atStart + 2, 2 and 2.
  const std::size_t atStart = asked()[0];
  for (std::size_t opening = 1; opening <= 2; ++opening) {
    Press("RpInfoRoot/btnWithdraw");
    for (int round = 0; round < 3; ++round) {
      Choose("Demo Banco");
      Choose("Demo Folha");
    }
    GlobalEvent::Dispatcher(OrvixEvents_OS::OSEvents::ChangeCountryRefresh);
    Settle();
    Press("OnButtonClickSwitch");
    Press("Close");
    FillInFirstAmount();
    EXPECT_FALSE(UIManager::Instance->Object().GetBelow<UIRBWithdraw>()->icon->Object().IsActive());
    Press("Close");
    Press("BtnClose");
    EXPECT_THAT(asked(), ElementsAre(atStart + opening, opening, opening));
  }
}

// The form is no place to wait for a picture: one that comes after it opened stays off it.
TEST_F(Withdrawal, TheFormShowsALogoOnlyOnceItIsAtHand) {
  const std::string logo = "/pictures/logo_bank.png";
  server.Hold(logo);
  // BRL 1 costs 10,000 coins, more than three videos pay; eighteen give 42,000.
  StartWithVideos(18);
  Record().SetIsTutorial_WithDraw(true);
  // Steps may be control names or label texts, so both are looked up. The logo's answer is held
  // for the whole walk, which is why this waits for each step instead of settling.
  for (const std::string& step : {"RpInfoRoot/btnWithdraw", "Demo Banco", "BRL 1", "btnWithdrawCash"}) {
    ASSERT_TRUE(game->WaitFor([&] { return FindControl(step) || FindLabel(step); })) << step;
    FindControl(step) ? game->Press(step) : game->PressText(step);
    game->Wait(0.4);
  }
  // The reference is used again after the form has been closed and reopened, so the test counts on
  // the closed form being kept and shown again, not destroyed and rebuilt.
  const auto& form = *UIManager::Instance->Object().GetBelow<UIRBWithdraw>();
  EXPECT_FALSE(form.icon->Object().IsActive());
  server.Restore(logo);
  Settle();
  EXPECT_FALSE(form.icon->Object().IsActive());
  EXPECT_FALSE(form.icon->sprite);
  // One request serves both openings of the form: the second shows the logo that arrived in the
  // meantime without asking for it again.
  EXPECT_EQ(server.Requests(logo).size(), 1);

  Press("Close");
  Press("btnWithdrawCash");
  EXPECT_TRUE(form.icon->Object().IsActive());
  EXPECT_THAT(PicturesOf<UIRBWithdraw>(), ElementsAre("logo_bank.png"));
  EXPECT_EQ(server.Requests(logo).size(), 1);
}

TEST_F(Withdrawal, AnAnswerThatComesAfterTheOverlayGaveUpOpensNothing) {
  StartWithVideos(3);
  Record().SetIsTutorial_WithDraw(true);
  // The request cannot leave until a login has brought a new token, so holding the login delays it
  // past the 30 seconds after which the overlay gives up. Counting the requests beforehand shows
  // that it is still sent later; its answer must then open no window.
  const auto giveUpOn = [&](const char* path, const std::string& button, const std::string& window) {
    // The token has expired, and the logins that renew it are slow.
    server.Hold("/user/login");
    Rewards().HandlePublicResponse(PublicResponseData{.code = "4001"}, true);
    const std::size_t sent = server.Requests(path).size();
    game->Press(button);
    // The held login keeps the driver's clock at real time, which these steps do not.
    RunFor(30.1);
    EXPECT_TRUE(Shows("not available")) << path;
    server.Restore("/user/login");
    // Answered once the new token has come.
    ASSERT_TRUE(game->WaitFor([&] { return server.Requests(path).size() > sent; })) << path;
    Settle();
    EXPECT_FALSE(IsWindowOpen(window)) << path;
  };
  giveUpOn(info, "RpInfoRoot/btnWithdraw", "UIRBWithdrawCash");
  Press("RpInfoRoot/btnWithdraw");
  ASSERT_TRUE(IsWindowOpen("UIRBWithdrawCash"));
  giveUpOn(history, "BtnRecord", "UIWithdrawRecord");
  // With a list at hand the switch would open without asking the server, so it is emptied to force
  // a request. Other tests do the same.
  Rewards().changeCountryListData = {};
  giveUpOn("/user/changeCountryList", "OnButtonClickSwitch", "UISwitchRegin");
}

TEST_F(Withdrawal, EachPressWhileTheServerIsAwaySaysSo) {
  OpenPage(3);
  // The country window has to be opened while the server still answers. From there the test works
  // outwards, from window to page to game, closing each in turn to reach the next button.
  Press("OnButtonClickSwitch");
  server.DropOut();
  ExpectRefusal("OnButtonClickConfirm", "not available");
  Press("Close");
  Rewards().changeCountryListData = {};
  ExpectRefusal("OnButtonClickSwitch", "not available");
  Press("BtnClose");
  ExpectRefusal("RpInfoRoot/btnWithdraw", "not available");
  server.ComeBack();
  Press("RpInfoRoot/btnWithdraw");
  EXPECT_TRUE(IsWindowOpen("UIRBWithdrawCash"));
}

// The server forgets a token before each press; the press goes on with the new one.
TEST_F(Withdrawal, APressAfterTheServerForgotTheTokenIsNotLost) {
  OpenPage(3);
  const auto forget = [] { Record().SetAccessToken("forgotten"); };
  forget();
  Press("BtnRecord");
  EXPECT_TRUE(Shows("No withdrawals here yet") && !Shows("could not be loaded"));
  Press("Close");
  Rewards().changeCountryListData = {};
  forget();
  Press("OnButtonClickSwitch");
  ASSERT_TRUE(IsWindowOpen("UISwitchRegin"));
  Choose("Indonesia/ID");
  forget();
  Press("OnButtonClickConfirm");
  EXPECT_FALSE(IsWindowOpen("UISwitchRegin"));
  EXPECT_THAT(TextsOf<UIRBWithdrawCash>(), testing::Contains("ID/IDR"));
  Press("BtnClose");
  forget();
  Press("RpInfoRoot/btnWithdraw");
  EXPECT_TRUE(IsWindowOpen("UIRBWithdrawCash"));
  // One login at the start and one for each of the four forgotten tokens. More would mean that a
  // token was renewed twice for one press.
  EXPECT_THAT(server.Requests("/user/login"), SizeIs(5));
}

TEST_F(Withdrawal, TheRequestCarriesWhatTheFormShows) {
  OpenPage(18);
  Choose("Demo Banco");
  Choose("BRL 2");
  // This amount is typed by the player and must be a positive whole number. Fractions are refused
  // with a point or a comma, and 99999999999 is digits alone but exceeds a 32-bit integer, whose
  // largest value is 2147483647.
  for (const char* amount : {"", "0", "-3", "1.5", "3.5", "3,5", "two", "99999999999"}) {
    game->Type(0, amount);
    ExpectRefusal("btnWithdrawCash", "whole number");
  }
  EXPECT_THAT(server.Requests(obtain), IsEmpty());
  game->Type(0, "3");
  Press("btnWithdrawCash");
  EXPECT_THAT(PicturesOf<UIRBWithdraw>(), ElementsAre("logo_bank.png"));
  game->Type(0, "key-7");
  // Fields 0, 1 and 2 are the account, the full name and the document number. Each refusal leaves
  // one of the last two empty, first the name and then the number, so both are shown to be
  // required.
  game->Type(2, "12345");
  ExpectRefusal(submit, "fill in all");
  game->Type(1, "Zoë <b>李</b>");
  game->Type(2, "");
  ExpectRefusal(submit, "fill in all");
  game->Type(2, "12345");
  Press("dropdown");
  Press("option2");

  server.Answer(obtain, Code("5000"));
  // A rejected request must leave the form ready to send again, with the same body both times. The
  // name carries tags and non-ASCII letters, which have to reach the server exactly as typed.
  for (int attempt = 0; attempt < 2; ++attempt) {
    ExpectRefusal(submit, "Withdrawal fail");
    EXPECT_EQ(
        LastBody(obtain),
        R"({"withdrawalType":2,"accountNo":"key-7","email":"","fullName":"Zoë <b>李</b>","documentType":"PASSPORT",)"
        R"("documentId":"12345","customWithdrawalAmount":3,"paymentProviderId":2,"paymentProviderItemId":204})");
  }

  Press("Close");
  Choose("BRL 1");
  Press("btnWithdrawCash");
  Press(submit);
  // Reopening keeps the typed document number but puts the dropdown back to its first choice, so
  // PASSPORT becomes TAX_ID. BRL 1 is a fixed amount, so the 3 typed earlier must not travel with
  // it.
  EXPECT_THAT(LastBody(obtain),
              HasSubstr(R"("documentType":"TAX_ID","documentId":"12345","customWithdrawalAmount":0)"));

  // The name typed for the last provider stays in its field, but this one asks for none.
  Press("Close");
  Choose("Demo Folha");
  FillInFirstAmount();
  Press(submit);
  EXPECT_THAT(LastBody(obtain), HasSubstr(R"("fullName":"","documentType":"","documentId":"")"));
}

TEST_F(Withdrawal, ThePageRefusesWhatCannotBePaid) {
  // The fee counts towards the balance of 0.7: 0.7 + 0.1 is too much, while 0.6 + 0.1 fits exactly
  // and must not fail through rounding. An amount with 0 uses left cannot be selected at all; one
  // with -1 can be, but is refused on pressing.
  AmendData(info, R"({"udAmount": 0.7, "paymentProviders": [{"name": "<b>Pay</b>",
      "inputParams": {"accountNo": {"inputType": "PHONE_NUMBER"}}, "items": [
      {"type": 1, "currencyCode": "X", "amount": 0.1, "coin": 1, "remainTimes": 0},
      {"type": 1, "currencyCode": "X", "amount": 0.2, "remainTimes": -1},
      {"type": 1, "currencyCode": "X", "amount": 0.7, "remainTimes": 1, "commissionSwitch": 1, "commissionAmount": 0.1},
      {"type": 1, "currencyCode": "X", "amount": 0.6, "remainTimes": 1, "commissionSwitch": 1, "commissionAmount": 0.1},
      {"type": 1, "currencyCode": "BRL", "amount": 0.5, "remainTimes": 1}]}]})");
  OpenPage(0);
  EXPECT_TRUE(Shows("<b>Pay</b>"));
  game->Tap(*FindLabel("X 0.1"));
  ExpectRefusal("btnWithdrawCash", "choose an amount");
  Choose("X 0.2");
  ExpectRefusal("btnWithdrawCash", "No withdrawals of this amount");
  Choose("X 0.7");
  ExpectRefusal("btnWithdrawCash", "balance is too low");
  Choose("X 0.6");
  // Tapping the provider's tab, even the one already shown, drops the chosen amount, so the next
  // press asks for a choice again.
  Choose("<b>Pay</b>");
  ExpectRefusal("btnWithdrawCash", "choose an amount");
  Choose("BRL 0.5");
  Press("btnWithdrawCash");
  EXPECT_TRUE(FindLabel("+55"));
  Press("Close");
  Choose("X 0.6");
  Press("btnWithdrawCash");
  EXPECT_TRUE(IsWindowOpen("UIRBWithdraw"));
  EXPECT_FALSE(FindLabel("+55")) << "a currency without a prefix took the last one's";
}

TEST_F(Withdrawal, AFailureLeavesTheBalanceAndTheFormAsTheyWere) {
  OpenPage(3);
  FillInFirstAmount();
  server.Answer(obtain, Json::Parse(R"({"code": "5000", "notice": {"msg": "Account closed"}})"));
  Press(submit);
  // The server's reason and the general failure message appear together. The first must lie wholly
  // above the second, its lowest edge beyond the other's highest, for both to be readable.
  const auto toasts = UIManager::Instance->Object().GetAllBelow<UIRBMsgTip>();
  ASSERT_THAT(toasts, SizeIs(2));
  EXPECT_GT(toasts[0]->Object().WorldRect().min.y, toasts[1]->Object().WorldRect().max.y)
      << "the reason is covered";
  game->Wait(2);
  server.Fail(obtain);
  ExpectRefusal(submit, "Withdrawal fail");
  EXPECT_EQ(Record().udCoin(), 6200);
  EXPECT_TRUE(FindLabel("ana@example.com"));
  // One entry for each of the two failed attempts; both must be reported as failures.
  EXPECT_THAT(Properties("Cash"), ElementsAre(HasSubstr("_False"), HasSubstr("_False")));

  // Only the page's refresh tells the new balance: a server need not fill in that of its confirmation.
  server.Answer(obtain, Json::Parse(R"({"code": "2000", "data": {}})"));
  server.Fail(info);
  Press(submit);
  EXPECT_TRUE(IsWindowOpen("UIWithdrawSuccess"));
  EXPECT_EQ(Record().udCoin(), 6200);
}

TEST_F(Withdrawal, IsSentOnceHoweverOftenTheButtonIsPressed) {
  OpenPage(3);
  FillInFirstAmount();
  server.Hold(obtain);
  for (int press = 0; press < 2; ++press) {
    game->Press(submit);
    // Takes the loading overlay away, so that the second press reaches the button and the form
    // itself has to refuse it.
    Rewards().CloseLoading();
    game->Wait(0.1);
  }
  // Fetched while the form is still open, because the last attempt calls its handler directly
  // after the success, when there may be no button left to press.
  const auto form = Root<UIRBWithdraw>().Get<UIRBWithdraw>();
  server.Restore(obtain);
  ASSERT_TRUE(game->WaitFor([] { return Shows("has been sent"); }));
  form->OnButtonClickWithdrawal();
  Settle();
  EXPECT_THAT(server.Requests(obtain), SizeIs(1));
}

TEST_F(Withdrawal, SendsNothingWithTheEarningSwitchOff) {
  AmendData("/st", R"({"earningSwitch": 0})");
  // Gives enough balance for BRL 0.5 without any video, so that the switch is what stops the
  // request and not a lack of funds.
  AmendData(info, R"({"udAmount": 5})");
  OpenPage(0);
  FillInFirstAmount();
  game->Press(submit);
  // The loading tip must still be up after 1.9 seconds, and the refusal must follow within another
  // 3.2. The form stays open and no order reaches the server.
  game->Wait(1.9);
  EXPECT_TRUE(IsWindowOpen("UIAdLoadingTip"));
  EXPECT_TRUE(game->WaitFor([] { return Shows("not available right now"); }, 3.2));
  EXPECT_TRUE(FindControl(submit));
  EXPECT_THAT(server.Requests(obtain), IsEmpty());
}

TEST_F(Withdrawal, SaysWhatIsMissingAndDoesWithoutPictures) {
  for (const char* picture : {"flag_br", "logo_bank"})
    server.Fail(std::string("/pictures/") + picture + ".png");
  OpenPage(0);
  EXPECT_THAT(PicturesOf<UIRBWithdrawCash>(), ElementsAre("", "logo_leaf.png", ""));

  for (const auto& [providers, note] :
       {std::pair{R"([{"name": "Solo"}])", "No amounts"}, {"[]", "no way to pay out"}}) {
    // Chosen before leaving, so that the press on the empty page also proves that an earlier
    // choice is not carried over. The info is amended while the page is closed, as the next
    // opening fetches it anew.
    Choose("BRL 0.5");
    Press("BtnClose");
    AmendData(info, std::string(R"({"paymentProviders": )") + providers + "}");
    Press("RpInfoRoot/btnWithdraw");
    EXPECT_TRUE(Shows(note) && !Shows("Demo Banco") && !Shows("BRL 0.5"));
    ExpectRefusal("btnWithdrawCash", "choose an amount");
    Press("BtnClose");
    server.Restore(info);
    Press("RpInfoRoot/btnWithdraw");
  }
}

TEST_F(Withdrawal, APictureThatComesLateStaysOffTheReusedTab) {
  server.Hold("/pictures/logo_bank.png");
  StartWithVideos(0);
  game->Press("RpInfoRoot/btnWithdraw");
  // The first pass opens the country window, where the label is not there yet; the second finds
  // it, picks Russia and confirms. The last tab then changes from the bank's logo to the card's
  // while the bank's is still held back.
  for (const char* button : {"OnButtonClickSwitch", "OnButtonClickConfirm"}) {
    game->Until(button);
    game->Wait(0.4);
    if (FindLabel("Russia/RU")) game->PressText("Russia/RU");
    game->Press(button);
  }
  ASSERT_TRUE(game->WaitFor([] { return PicturesOf<UIRBWithdrawCash>().back() == "logo_card.png"; }));
  server.Restore("/pictures/logo_bank.png");
  Settle();
  EXPECT_EQ(PicturesOf<UIRBWithdrawCash>().back(), "logo_card.png");
}

TEST_F(Withdrawal, ALongHistoryKeepsOnlyTheRowsInView) {
  Json orders;
  for (int i = 0; i < 1000; ++i) orders.Add(Json::Object({{"coin", i}, {"amount", 1}, {"status", 2}}));
  AmendData(history, Json::Object({{"record", orders}}).Text());
  OpenPage(0);
  Press("BtnRecord");
  EXPECT_TRUE(FindLabel("0 = 1"));
  game->Drag({240, 900}, {240, 300});
  EXPECT_FALSE(FindLabel("0 = 1"));
  // Jumps to the far end of the list, where the last of the 1,000 orders must appear. Fewer than
  // 14 cells may exist even then, since rows are reused as they scroll.
  Root<RecyclingList>().Get<RecyclingList>()->SetNormalizedPosition({0, 1});
  game->Step();
  EXPECT_TRUE(FindLabel("999 = 1"));
  EXPECT_LT(Root<RecyclingList>().GetAllBelow<CellRecord>(Search::All).size(), 14u);
}

TEST_F(Withdrawal, ALateAnswerDoesNotBringBackAClosedWindow) {
  OpenPage(3);
  server.Fail(history);
  Press("BtnRecord");
  EXPECT_TRUE(Shows("could not be loaded"));

  const auto leaveBeforeTheAnswer = [&](const char* path, const std::function<void()>& ask) {
    // Restoring first clears a failure set earlier, as the one on the history; holding then
    // catches the new request. The second restore lets the answer go once the window has been
    // closed.
    server.Restore(path);
    server.Hold(path);
    ask();
    Rewards().CloseLoading();
    game->Press("Close");
    game->Wait(0.3);
    server.Restore(path);
    Settle();
    EXPECT_THAT(OpenWindows(), ElementsAre("UIGame", "UIRBWithdrawCash")) << path;
  };
  leaveBeforeTheAnswer(history, [&] { game->PressText("Completed"); });
  FillInFirstAmount();
  leaveBeforeTheAnswer(obtain, [&] { game->Press(submit); });
  // The closed form must not return or bring up the success window, but the payout did happen: the
  // page still has to show 6,200 - 5,000 = 1,200 coins.
  EXPECT_THAT(TextsOf<UIRBWithdrawCash>(), IsSupersetOf({"1200"}));
}

TEST_F(Withdrawal, TheTutorialAlwaysLetsThePlayerGo) {
  StartWithVideos(3);
  Rewards().GetWithdrawalInfo();
  Settle();
  // The info was fetched once just before, so this checks that a failed request leaves the player
  // in the game, even with earlier data at hand.
  server.Fail(info);
  Press("ClickRBWithDraw");
  EXPECT_THAT(OpenWindows(), ElementsAre("UIGame"));

  AmendData(info, R"({"paymentProviders": [{"items": [{"amount": 1, "remainTimes": 0}]}]})");
  Press("RpInfoRoot/btnWithdraw");
  Press("ClickOItem");
  ExpectRefusal("BtnWithdrawCash", "No withdrawals of this amount");
  EXPECT_FALSE(Record().IsTutorial_WithDraw());
  Press("Close");
  Press("UIRBWithdrawCash/OnButtonClick");
  EXPECT_FALSE(IsWindowOpen("UIGuideTutorial")) << "it came back after being skipped";
  Press("BtnClose");

  Record().SetIsTutorial_WithDraw(false);
  AmendData(info, R"({"udAmount": 0.1})");
  Press("RpInfoRoot/btnWithdraw");
  Press("ClickOItem");
  Press("BtnWithdrawCash");
  // A balance too low for the amount ends the guide as well: the flag is set and the page is left
  // open without it.
  EXPECT_TRUE(Shows("balance is too low") && Record().IsTutorial_WithDraw());
  EXPECT_THAT(OpenWindows(), ElementsAre("UIGame", "UIRBWithdrawCash"));
}

TEST_F(Withdrawal, SuccessesWithoutDataBreakNoWindow) {
  OpenPage(3);
  // Each path now reports success with no data at all. The windows must show their empty states or
  // keep what they had, and the balance must neither drop to zero nor grow by the box opened
  // below.
  server.Answer(TestRewardServer::anyPath, Code("2000"));
  Press("BtnRecord");
  EXPECT_TRUE(Shows("No withdrawals here yet"));
  for (const char* button : {"Close", "OnButtonClickSwitch", "OnButtonClickConfirm"}) Press(button);
  EXPECT_TRUE(Shows("BRL 0.62"));
  for (const char* button : {"BtnClose", "boxBtn", "btnGain", "RpInfoRoot/btnWithdraw"}) Press(button);
  EXPECT_THAT(OpenWindows(), ElementsAre("UIGame"));
  EXPECT_EQ(Record().udCoin(), 6200);
}

TEST_F(Withdrawal, TheLargestNumbersThatTheServerCanSendAreShownAsTheyAre) {
  AmendData(info, R"({"udCoin": 2147483647, "udAmount": 3e38, "udPendingAmount": -3e38, "paymentProviders": [
      {"items": [{"type": 1, "currencyCode": "X", "amount": 3e38, "coin": 2147483647, "remainTimes": 1,
                  "commissionSwitch": 1, "commissionAmount": 3e38, "commissionCoin": 2147483647}]}]})");
  AmendData(history, R"({"record": [{"coin": -2147483648, "amount": 1, "status": -2147483648}]})");
  StartWithVideos(0);
  // The balance that the server tells at the start is enough, so the tutorial leads to the page.
  Record().SetIsTutorial_WithDraw(true);
  Press("ClickRBWithDraw");
  // The amount's coins and its fee added together: 2 x 2147483647 = 4294967294, which a signed
  // 32-bit sum could not hold.
  EXPECT_TRUE(Shows("4,294,967,294"));
  // The amount has to be written out in full, a 3 and 38 zeros. With its fee it comes to 6e38,
  // beyond the range of a float, and must still be refused as more than the balance.
  Choose("X 3" + std::string(38, '0'));
  ExpectRefusal("btnWithdrawCash", "balance is too low");
  Press("BtnRecord");
  EXPECT_THAT(TextsOf<CellRecord>(), IsSupersetOf({"-2147483648 = 1", "Unknown"}));
}

TEST_F(Withdrawal, ThePlugInsOwnViewOpensThePageAndHearsHowItsVideoWent) {
  StartWithVideos(0);
  // The stand-in has no such view. The ad bridge holds on to the stand-in, so videos still play.
  JavaRef listener;
  std::vector<bool> results;
  const auto view = std::make_shared<JavaObject>("com.bridge.and.BreltBridge");
  view->Define("bindProxy", [&](JavaRef proxy) { listener = proxy; });
  view->Define("showAdResult", [&](bool result) { results.push_back(result); });
  // Registered before Init, which has to find this view through getInstance and hand it the
  // listener checked below.
  Java::RegisterClass(view->ClassName()).Define("getInstance", [&] { return view; });
  TempAd::TempAdBridgeAndroid().Init();
  EXPECT_EQ(listener->ClassName(), "com.bridge.and.listener.BreltBridgeListener");

  listener->Call("ShowWithdrawLayer");
  game->Until("BtnClose");
  listener->Call("ShowAd");
  ASSERT_TRUE(game->WaitFor([] { return Record().udCoin() == 2000; }));
  // The result is told about 3 seconds after the coins arrive: nothing at 2.9, one true at 3.1. By
  // then the page that the listener opened has closed again.
  game->Wait(2.9);
  EXPECT_THAT(results, IsEmpty());
  game->Wait(0.2);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_THAT(OpenWindows(), ElementsAre("UIGame"));
}

}  // namespace
