#include <latch>
#include <memory>

#include "engine/async/background.h"
#include "engine/web/web.h"
#include "flows/online_test.h"
#include "reward_ui/withdrawal/country/country_picture.h"
#include "reward_ui/withdrawal/page/ui_withdraw_cash_root_with_items.h"
#include "support/hostile_pictures.h"
#include "support/log_capture.h"
#include "support/prompt_end.h"
#include "ui/windows/ui_manager.h"

namespace {

/// Keeps the thread that decodes pictures busy while it lives or until `Release`, so that the pictures
/// that arrive meanwhile wait there to be read.
class HeldDecoding {
 public:
  HeldDecoding() : task(Background::Run<int>([gate = gate] { return gate->wait(), 0; })) {}
  HeldDecoding(const HeldDecoding&) = delete;
  HeldDecoding& operator=(const HeldDecoding&) = delete;
  ~HeldDecoding() { Release(); }

  void Release() {
    if (!released) gate->count_down();
    released = true;
  }

 private:
  // Shared with the decoding thread, which may still be leaving its wait once the holder is gone.
  std::shared_ptr<std::latch> gate = std::make_shared<std::latch>(1);
  bool released = false;
  Task<int> task;
};

constexpr const char* endlessPictures[] = {"logo_leaf.png", "icon_comet.png", "flag_ru.png"};

struct ServerPictures : OnlineTest {
  void Serve(const std::string& picture, const std::string& bytes) {
    server.Handle("/pictures/" + picture,
                  [bytes](const HttpCall&) { return HttpAnswer{.body = bytes, .contentType = "image/png"}; });
  }

  bool HasAsked(const std::string& picture) const { return !server.Requests("/pictures/" + picture).empty(); }

  /// Pictures whose pixels go on for two gigabytes, as a provider's logo, a product's icon and the flag of
  /// a country that the page does not show. Each would hold the thread that reads pictures for seconds.
  void ServeEndlessPixels() {
    const std::string endless = HostilePictures::EndlessPixels(1024, std::uint64_t{2} << 30);
    for (const char* picture : endlessPictures) Serve(picture, endless);
  }

  /// Until the logo and the icons have been asked for and come. It needs nothing that the server holds, so
  /// that it may run in a process of its own.
  void StartWhilePicturesArrive() {
    setup.settings["Debug"] = true;
    StartAtLevel(2);
    ASSERT_TRUE(
        game->WaitFor([] { return Rewards().productDataList && Rewards().m_WithdrawalInfoResponseData; }));
    game->Wait(0.5);
  }

  /// Each tap takes a screw within its two frames.
  void ExpectTheBoardToAnswer() {
    for (int tap = 0; tap < 2; ++tap) {
      const auto screws = playtest::BoardView::Look().screws;
      const auto screw = std::ranges::find_if(screws, &playtest::BoardView::Screw::free);
      ASSERT_NE(screw, screws.end());
      game->Tap(screw->point);
      EXPECT_EQ(playtest::BoardView::Look().screws.size(), screws.size() - 1);
    }
  }
};

// Read in full, each of them would hold the game for seconds.
TEST_F(ServerPictures, TooCostlyToReadAreDroppedWhileTheBoardAnswersTaps) {
  Serve("logo_leaf.png", HostilePictures::PackedTexts(100, 1 << 20));
  Serve("icon_comet.png", HostilePictures::RepeatedScans(256, 1000));
  setup.settings["Debug"] = true;
  const LogCapture log;
  HeldDecoding held;
  StartAtLevel(2);
  ASSERT_TRUE(game->WaitFor([&] { return HasAsked("logo_leaf.png") && HasAsked("icon_comet.png"); }));
  game->Wait(0.5);
  ASSERT_TRUE(Web::IsBusy());
  ExpectTheBoardToAnswer();

  held.Release();
  ASSERT_TRUE(game->WaitFor([] { return !Web::IsBusy(); }));
  EXPECT_EQ(log.Count("the picture has more chunks beside its pixels than a picture needs"), 1);
  EXPECT_EQ(log.Count("the picture has more scans than a picture needs"), 1);
  EXPECT_TRUE(Rewards().spList["BR"].spritePay.empty());
  EXPECT_FALSE(Rewards().proList.contains("Comet Courier"));
  EXPECT_TRUE(Rewards().proList.contains("Puddle Parade"));
}

TEST_F(ServerPictures, PixelsBeyondTheLastRowAreDroppedAndHoldUpNoOtherPicture) {
  ServeEndlessPixels();
  const LogCapture log;
  StartWhilePicturesArrive();
  ExpectTheBoardToAnswer();

  Record().SetIsTutorial_WithDraw(true);
  game->Press("RpInfoRoot/btnWithdraw");
  const auto flag = [] {
    const auto page = UIManager::Instance->Object().GetBelow<UIWithdrawCashRootWithItems>();
    return page && page->iconCountry->sprite != nullptr;
  };
  EXPECT_TRUE(game->WaitFor(flag, 1));
  ASSERT_TRUE(game->WaitFor([&] { return HasAsked("flag_ru.png") && !Web::IsBusy(); }));
  // One line for each that was dropped.
  std::size_t served = 0;
  for (const char* picture : endlessPictures)
    served += server.Requests(std::string("/pictures/") + picture).size();
  EXPECT_EQ(log.Count("the picture holds more pixels than its rows need"), served);
  EXPECT_EQ(Rewards().spList["BR"].spritePay.size(), 1);
  EXPECT_FALSE(Rewards().spList["RU"].sprite);
  EXPECT_FALSE(Rewards().proList.contains("Comet Courier"));
}

TEST_F(ServerPictures, TheGameEndsAtOnceWhilePicturesAreRead) {
  ServeEndlessPixels();
  EXPECT_TRUE(EndsWithin(1, [&] { StartWhilePicturesArrive(); }, [&] { game.reset(); }));
}

}  // namespace
