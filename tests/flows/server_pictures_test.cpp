#include <latch>
#include <memory>

#include "engine/async/background.h"
#include "engine/web/web.h"
#include "flows/online_test.h"
#include "support/hostile_pictures.h"
#include "support/log_capture.h"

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

struct ServerPictures : OnlineTest {
  void Serve(const std::string& picture, const std::string& bytes) {
    server.Handle("/pictures/" + picture,
                  [bytes](const HttpCall&) { return HttpAnswer{.body = bytes, .contentType = "image/png"}; });
  }

  bool HasAsked(const std::string& picture) const { return !server.Requests("/pictures/" + picture).empty(); }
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

  for (int tap = 0; tap < 2; ++tap) {
    const auto screws = playtest::BoardView::Look().screws;
    const auto screw = std::ranges::find_if(screws, &playtest::BoardView::Screw::free);
    ASSERT_NE(screw, screws.end());
    game->Tap(screw->point);
    EXPECT_EQ(playtest::BoardView::Look().screws.size(), screws.size() - 1);
  }

  held.Release();
  ASSERT_TRUE(game->WaitFor([] { return !Web::IsBusy(); }));
  EXPECT_EQ(log.Count("the picture has more chunks beside its pixels than a picture needs"), 1);
  EXPECT_EQ(log.Count("the picture has more scans than a picture needs"), 1);
  EXPECT_TRUE(Rewards().spList["BR"].spritePay.empty());
  EXPECT_FALSE(Rewards().proList.contains("Comet Courier"));
  EXPECT_TRUE(Rewards().proList.contains("Puddle Parade"));
}

}  // namespace
