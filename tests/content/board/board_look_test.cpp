/*
 * Draws board pieces and reads pixels back at world positions, to check what covers what, where
 * shadows fall and how many draw calls a frame takes. Pieces with a smaller z lie in front: the
 * bar at -0.8 covers the screws at 0.
 */
#include "content/board/board_look.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "support/drawing.h"

namespace {

constexpr int white = 0xffffff;

struct BoardLookTest : DrawingTest {
  BoardLookTest() { Camera::Main()->background = Color::Hex(white); }

  /// Of red, green and blue, the strongest there.
  char Hue(Vec2 point) const {
    const int rgb = PixelAtWorld(point);
    const int r = rgb >> 16, g = rgb >> 8 & 0xff, b = rgb & 0xff;
    // Equal channels, as in the white background, give '-'. Red must beat both others; failing
    // that, green must beat blue, and a tie of those two reads as 'b'.
    return r == g && g == b ? '-' : r > std::max(g, b) ? 'r' : g > b ? 'g' : 'b';
  }
};

SceneObject& At(Vec3 position) {
  SceneObject& object = SceneObject::Create("piece");
  object.SetPosition(position);
  return object;
}

TEST_F(BoardLookTest, ABarHidesTheLayerBehindButForItsHoles) {
  constexpr int green = 2;
  look::Bar(At({0, 0, -0.8f}), 6, {-3, -2, -1, 0, 1, 2, 3}, 0, 0);
  look::Screw(At({3, 0.15f, 0}), green);
  look::Screw(At({-1.5f, 0, 0}), green);
  Draw();
  EXPECT_EQ(Hue({3, 0}), 'g');
  // This screw lies between the holes at -2 and -1, so the red bar hides it, while the one near 3
  // shows through a hole.
  EXPECT_EQ(Hue({-1.5f, 0.2f}), 'r');
  EXPECT_THROW(look::Bar(At({}), 8, std::vector<float>(8), 0, 0), std::invalid_argument);
}

TEST_F(BoardLookTest, AShadowFallsDownwardHoweverItsBarTurns) {
  SceneObject& bar = At({});
  look::Bar(bar, 4, {}, 0, 0);
  // After half a turn the bar covers the same place, but a shadow fixed to its own axes would now
  // show above it, at y 0.75.
  for (const float angle : {0.0f, 180.0f}) {
    bar.SetEuler({0, 0, angle});
    Draw();
    EXPECT_EQ(PixelAtWorld({0, 0.75f}), white) << angle;
    EXPECT_EQ(Hue({0, -0.75f}), 'b') << angle;
  }
}

TEST_F(BoardLookTest, ASeatedScrewShowsUntilTheLidCoversIt) {
  constexpr int red = 0, green = 2;
  SceneObject& box = At({});
  look::Box(box, red);
  look::Screw(At({1.3f, 0, 0.25f}), green);
  look::StorageHole(At({0, -3, 0}));
  look::Screw(At({0, -3, 0.1f}), green);
  Draw();
  // A point 0.3 beside the screw's centre; the same point must turn red once the lid is on.
  EXPECT_EQ(Hue({1.6f, 0}), 'g');
  EXPECT_EQ(Hue({0.3f, -3}), 'g');
  look::Lid(box.AddChild("lid"), red);
  Draw();
  EXPECT_EQ(Hue({1.6f, 0}), 'r');
}

TEST_F(BoardLookTest, MoreBarsColoursAndLayersTakeNoMoreDrawCalls) {
  const auto addLayer = [](int layer) {
    SceneObject& bar = At({0, layer - 4, -0.8f * static_cast<float>(layer)});
    look::Bar(bar, 1 + static_cast<float>(layer), {0}, layer, layer);
    look::HoleRim(bar);
    look::Peg(bar);
    look::Screw(bar, layer % 5);
  };
  addLayer(0);
  Draw();
  // One layer sets the measure: seven more, of other lengths and colours, must not raise the
  // count.
  const int calls = renderer.LastFrame().drawCalls;
  for (int layer = 1; layer < 8; ++layer) addLayer(layer);
  Draw();
  EXPECT_EQ(renderer.LastFrame().drawCalls, calls);
}

}  // namespace
