/*
 * Gathers small checks of unrelated helpers: the store of models by key, the rounding of
 * timestamps, and the source text generated from a list of colours.
 */
#include <gtest/gtest.h>

#include "engine/platform/clipboard.h"
#include "foundation/assets/asset_lists.h"
#include "foundation/records/model_data_manager.h"
#include "foundation/tools/time_ctrl.h"

struct Score : IModelData {
  void Init() override {}
  int points = 0;
};

namespace {

struct Bonus : Score {};

TEST(ModelDataManager, KeepsTheFirstModelOfAKeyUntilItsTypeIsDeleted) {
  using Models = ModelDataManager;
  Models::GetModel<Score>().points = 1;
  Models::GetModel<Bonus>("extra").points = 2;
  // The key "Score" is taken already, so this leaves the stored model and its 1 point alone.
  Models::AddModel<Score>();
  Models::DeleteAllModel<Bonus>();
  EXPECT_EQ(Models::GetModel<Score>("Score").points, 1);
  // The deleted Bonus is made anew with 0 points; the Score survived, although Bonus derives from
  // it.
  EXPECT_EQ(Models::GetModel<Bonus>("extra").points, 0);
  EXPECT_THROW(Models::GetModel<Bonus>("Score"), std::bad_cast);
}

TEST(TimeCtrl, RoundsHalfMillisecondsToEven) {
  using namespace std::chrono;
  // 2.5 ms goes down to 2 and 3.5 ms up to 4, the even neighbour each time.
  EXPECT_EQ(TimeCtrl::I()->ConvertDateTimeToUtc_13(sys_days() + 2500us), 2);
  EXPECT_EQ(TimeCtrl::I()->ConvertDateTimeToUtc_13(sys_days() + 3500us), 4);
}

TEST(ColorArray, PutsItsSourceTextOnTheClipboard) {
  ColorArray{{{1, 0.5f, 0, 0.25f}}}.GenerateColorCode();
  EXPECT_EQ(Clipboard::Text(), "inline constexpr Color TeamColors[] = {\n    Color{1, 0.5, 0, 0.25},\n};\n");
}

}  // namespace
