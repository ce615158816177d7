/*
 * Eases a camera pivot and its view towards targets set by input. `OnUpdate` turns drags and the
 * wheel into `targetEulerAngles` and `cameraScaler`; `OnLateUpdate` goes a share of the way there
 * each frame, also while input is off. The scaler multiplies the view recorded in `OnWake`, so
 * zooming does not build on an already zoomed value.
 */
#include "ui/gadgets/camera_surround.h"

#include "engine/canvas/canvases.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/heading.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float degreesPerPixel = 0.2f;
constexpr float mostDegreesPerFrame = 15;
constexpr float axisPerNotch = 0.1f;
constexpr float zoomRate = 14;
constexpr float widestZoom = 2;
constexpr float followRate = 8;

}  // namespace

void CameraSurround::SetCameraState(Vec3 angles, float scaler) {
  targetEulerAngles = angles;
  cameraScaler = scaler;
}

bool CameraSurround::IsClickUI() { return static_cast<bool>(Canvases::Raycast(Input::PointerPosition())); }

void CameraSurround::OnWake() {
  targetEulerAngles = Object().Euler();
  mCamera = Object().GetBelow<Camera>();
  if (!mCamera) return;
  _originCameraFov = mCamera->fieldOfView;
  _originCameraSize = mCamera->orthographicSize;
}

void CameraSurround::OnUpdate() {
  if (!enableInput || (isUIBlock && IsClickUI())) return;
  // The first frame of a hold has no earlier position and only records one, so a new press does
  // not jump the view.
  if (Input::IsHeld() && _lastMousePosition) Orbit(Input::PointerPosition() - *_lastMousePosition);
  _lastMousePosition = Input::IsHeld() ? Input::PointerPosition() : _defaultMousePos;
  if (const float axis = Input::Wheel().y * axisPerNotch; enableScroll && axis != 0) {
    cameraScaler = std::clamp(cameraScaler + axis * zoomRate * Clock::Delta(), 0.0f, widestZoom);
  }
  if (Input::WentDown(PointerButton::Middle)) ResetCamera();
}

void CameraSurround::OnLateUpdate() {
  // Held to 1 so that a long frame lands on the target and not past it: 0.02 seconds gives 0.16,
  // 0.2 seconds gives 1.
  const float share = Clamp01(followRate * Clock::Delta());
  Vec3 angles = Object().Euler();
  // The z angle stays as the object has it, whatever the target says.
  for (const int axis : {0, 1})
    angles[axis] = Heading::MixAngle(angles[axis], targetEulerAngles[axis], share);
  Object().SetEuler(angles);
  if (!mCamera) return;
  mCamera->orthographicSize = std::lerp(mCamera->orthographicSize, _originCameraSize * cameraScaler, share);
  mCamera->fieldOfView = std::lerp(mCamera->fieldOfView, _originCameraFov * cameraScaler, share);
}

void CameraSurround::Orbit(Vec2 pixels) {
  // The flags multiply as 0 or 1. A move of 50 pixels turns 10 degrees; one of 200 would turn 40
  // and is held to 15.
  const Vec2 turn = glm::clamp(pixels * Vec2(enableDragH, enableDragV) * degreesPerPixel,
                               -mostDegreesPerFrame, mostDegreesPerFrame);
  targetEulerAngles.x = glm::clamp(targetEulerAngles.x - turn.y, limitBottom, limitTop);
  targetEulerAngles.y = DeltaAngle(0, targetEulerAngles.y + turn.x);
}
