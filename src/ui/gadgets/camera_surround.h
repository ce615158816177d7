#pragma once

#include <optional>

#include "engine/render/camera.h"

/// On the pivot of a camera rig: dragging orbits, the wheel zooms and the middle button resets.
class CameraSurround : public Component {
 public:
  /// The range of the pitch, in degrees.
  float limitTop = 7.3f;
  float limitBottom = 0;
  /// The first below the pivot; without one the rig only turns.
  Ref<Camera> mCamera;
  Vec3 targetEulerAngles;
  /// Multiplies the size of the view, from 0 to 2.
  float cameraScaler = 1;

  bool enableInput = true;
  /// Ignores input while the pointer is over a canvas graphic.
  bool isUIBlock = false;
  bool enableScroll = true;
  bool enableDragV = true;
  bool enableDragH = true;
  /// Not read.
  float dragSpeed = 1, scrollSpeed = 1;

  void ResetCamera() { SetCameraState({}, 1); }
  void SetCameraState(Vec3 angles, float scaler);
  static bool IsClickUI();

 protected:
  void OnWake() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  void Orbit(Vec2 pixels);

  /// Stands for no position.
  static constexpr std::optional<Vec2> _defaultMousePos{};

  std::optional<Vec2> _lastMousePosition = _defaultMousePos;
  float _originCameraFov = 0;
  float _originCameraSize = 0;
};
