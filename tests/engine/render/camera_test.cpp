/*
 * Compares the camera's mappings between world, screen and clip space with worked numbers and with
 * each other. MakeCamera fixes the screen at 480 by 960 and the eye at z = -30, on which the
 * expected numbers rest.
 */
#include "engine/render/camera.h"

#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"
#include "support/near.h"

namespace {

Camera& MakeCamera() {
  Screen::SetSize({480, 960});
  SceneObject& eye = SceneObject::Create("camera");
  eye.SetPosition({0, 0, -30});
  return eye.Add<Camera>([](Camera& camera) { camera.orthographicSize = 12; });
}

TEST(Camera, MapsTheWorldToPixelsFromTheBottomLeft) {
  Camera& camera = MakeCamera();
  // 24 units fill 960 pixels, so one unit is 40: x = 240 + 3 * 40, y = 480 - 6 * 40, and the depth
  // is 2 + 30.
  EXPECT_THAT(camera.WorldToScreen({3, -6, 2}), Near(Vec3(360, 240, 32)));
  EXPECT_THAT(camera.RayThrough({360, 240}).direction, Near(Vec3(0, 0, 1)));

  camera.orthographic = false;
  camera.fieldOfView = 90;
  // At 90 degrees and depth 10 the view reaches 10 up and, at half the width, 5 sideways: the top
  // right corner.
  EXPECT_THAT(camera.WorldToScreen({5, 10, -20}), Near(Vec3(480, 960, 10)));
}

TEST(Camera, PicksWhatItDrawsFromAnyPose) {
  Camera& camera = MakeCamera();
  camera.Object().SetEuler({10, -5, 30});
  const Vec3 point{1, -2, 3};
  for (const bool orthographic : {true, false}) {
    camera.orthographic = orthographic;
    const Vec3 onScreen = camera.WorldToScreen(point);
    const Vec4 clip = camera.WorldToClip() * Vec4(point, 1);
    // Ties the matrix used for drawing to WorldToScreen, so that picking agrees with the picture.
    EXPECT_THAT((Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size(), Near(Vec2(onScreen), 0.01f));
    EXPECT_THAT(camera.ScreenToWorld(onScreen), Near(point));
    const Ray ray = camera.RayThrough(onScreen);
    // Holds if the direction has length one.
    EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), Near(point));
  }
}

TEST(Camera, MainIsTheFirstThatIsSwitchedOn) {
  MakeCamera().SetEnabled(false);
  MakeCamera().Object().SetActive(false);
  // One camera is disabled itself and the other sits on an inactive object, so neither counts.
  EXPECT_FALSE(Camera::Main());
  const Ref<Camera> third = MakeCamera();
  EXPECT_TRUE(Camera::Main() == third);
}

}  // namespace
