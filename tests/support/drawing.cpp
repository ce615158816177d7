/*
 * Renders one frame at a time into an offscreen window and keeps a copy of the result, which the
 * pixel readers look up; Draw therefore has to run before them.
 */
#include "support/drawing.h"

#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

DrawingTest::DrawingTest(glm::ivec2 windowSize) : window({.size = windowSize, .offscreen = true}) {
  SceneObject& eye = SceneObject::Create("camera");
  eye.SetPosition({0, 0, -30});
  // Half the visible height in world units: 320 pixels give 320 / 2 / 20 = 8.
  eye.Add<Camera>().orthographicSize = static_cast<float>(windowSize.y) / 2 / pixelsPerUnit;
}

void DrawingTest::Draw(const DrawList& overlay) {
  Engine::Step(1.0 / 60, [&] { renderer.Draw(overlay); });
  picture = renderer.Capture();
}

int DrawingTest::Pixel(Vec2 point) const {
  const glm::ivec2 at = point;
  // Flips y: in a picture 320 high, y = 0 reads row 319, the last one stored. Each pixel takes
  // four bytes, of which the fourth is ignored.
  const std::uint8_t* bytes = &picture.pixels.at(((picture.height - 1 - at.y) * picture.width + at.x) * 4);
  return bytes[0] << 16 | bytes[1] << 8 | bytes[2];
}

int DrawingTest::PixelAtWorld(Vec2 point) const { return Pixel(Camera::Main()->WorldToScreen({point, 0})); }
