#pragma once

#include <cstdint>

#include "engine/scene/scene_object.h"

class Button;
class Text;
class Toggle;

/// Measures the frame rate and sets its target by that. With `Debug` it also offers the test panel.
class UITestRoot : public Component {
 public:
  Ref<SceneObject> btnTest;
  Ref<SceneObject> TestPanel;
  Ref<Text> fpsText;
  /// Shows the read-out. Switching it off also ends the measuring.
  Ref<Toggle> fpsTog;
  Ref<Text> InfinitePropText;

  /// The length of a measurement, in milliseconds.
  std::int64_t mDelayFpsTime = 250;
  /// The last measured rate; until there is one, what the governor is to assume.
  float mLastFps = 0;

  void Open();
  void Close();
  void QuitApk();
  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char btnTest[] = "btnTest";
    static constexpr char btnClose[] = "btnClose";
    static constexpr char btnInfiniteProp[] = "btnInfiniteProp";
  };

  void OnBtnClick(Button& button);

  /// Sets the target to 60 or 30 by the last measurement, or lifts it.
  void CheckFps(bool isClear);

  /// Starts the governor: ten seconds at a target, then one without, to see what the device can do.
  void TweenCheckFps();

  void UpdateTick();
  void DrawFps();

  /// A tick is 100 ns.
  static std::int64_t TickToMilliSec(std::int64_t tick) { return tick / 10000; }
  static void DragRangeLimit(SceneObject& object);
  void RefresIBUText() {}

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override { UpdateTick(); }
  bool OnMessage(const Message& message) override;

 private:
  void SwitchReadOut(bool isOn);

  bool isUpdateFPS = false;
  std::int64_t mFrameCount = 0;
  /// When the present measurement began, in milliseconds.
  std::int64_t mLastFrameTime = 0;
};
