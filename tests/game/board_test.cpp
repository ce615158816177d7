#include "game/boards/board.h"

#include "engine/scene/scene_object.h"
#include "game/boards/board_types.h"
#include "support/frames.h"
#include "support/near.h"

namespace {

TEST(Board, HangsFromItsLastScrewAndFallsWithoutIt) {
  auto& object = SceneObject::Create("board");
  auto& board = object.Add<Board>();
  board.screwTemplate = SceneObject::CreateTemplate("screw");
  board.screwTemplate->Add<ScrewInfo>();
  for (const float x : {-1.0f, 1.0f})
    board.points.emplace_back(object.AddChild("point"))->SetLocalPosition({x, 0, 0});
  RunFrames();
  const auto screws = board.Screws();
  EXPECT_THAT(screws.at(1)->Position(), Near(Vec3(1, 0, 0)));

  board.RemoveScrew(*screws[0]);
  RunFor(0.5);
  EXPECT_EQ(object.Parent(), screws[1]);
  EXPECT_THAT(object.Position(), Near(Vec3(0)));

  board.RemoveScrew(*screws[1]);
  RunFor(0.5);
  EXPECT_LT(object.Position().y, -1);
}

}  // namespace
