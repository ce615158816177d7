/*
 * Counts frames to measure the frame rate, shows it, and lets an endless tween choose the frame
 * rate target from it. OnWake starts both the measuring and the tween, and they share mLastFps.
 * The test button and its panel take turns: opening one hides the other, and the button is shown
 * at the start only in debug mode.
 */
#include "reward_ui/debug/ui_test_root.h"

#include <limits>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text/text.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/input/screen.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/text/number_text.h"
#include "reward_ui/debug/button_drag_move.h"
#include "sdk/config/os_ad_config_manager.h"
#include "ui/windows/ui_manager.h"

namespace {

constexpr float governedTime = 10;
constexpr float freeTime = 1;
constexpr float leastForFullRate = 45;
constexpr int noLimit = std::numeric_limits<int>::max();
constexpr double ticksPerSecond = 1e7;

}  // namespace

void UITestRoot::Open() {
  TestPanel->SetActive(true);
  btnTest->SetActive(false);
}

void UITestRoot::Close() {
  TestPanel->SetActive(false);
  btnTest->SetActive(true);
}

void UITestRoot::QuitApk() { Application::Quit(); }

void UITestRoot::OnBtnClick(Button& button) {
  const std::string& name = button.Object().name;
  if (name == Buttons::btnTest) Open();
  if (name == Buttons::btnClose || name == Buttons::btnInfiniteProp) Close();
  AudioManager::Instance()->Play("button");
}

void UITestRoot::CheckFps(bool isClear) {
  // Relies on the rate measured while the limit was lifted. Under a target of 30 the rate could
  // not reach 45, so without the free second the target would never rise again. An initial rate of
  // 0 gives 30.
  const int governed = mLastFps >= leastForFullRate ? 60 : 30;
  Clock::SetFrameRateTarget(isClear ? noLimit : governed);
}

void UITestRoot::TweenCheckFps() {
  Tweens::NewSequence()
      .AppendCallback(this, [this] { CheckFps(false); })
      .AppendInterval(governedTime)
      .AppendCallback(this, [this] { CheckFps(true); })
      .AppendInterval(freeTime)
      .Loops(Tween::endless);
}

void UITestRoot::UpdateTick() {
  if (!isUpdateFPS) return;
  ++mFrameCount;
  const std::int64_t now = TickToMilliSec(std::llround(Clock::RealNow() * ticksPerSecond));
  // Zero means that no measurement has begun, so the first frame only sets its start.
  if (mLastFrameTime == 0) mLastFrameTime = now;
  if (const std::int64_t span = now - mLastFrameTime; span >= mDelayFpsTime) {
    // Divides by the time that really passed, since a frame seldom ends exactly on the delay. 15
    // frames in 250 ms give 60.
    mLastFps = static_cast<float>(mFrameCount * 1000) / static_cast<float>(span);
    mFrameCount = 0;
    mLastFrameTime = now;
  }
  DrawFps();
}

void UITestRoot::DrawFps() {
  fpsText->text = "fps: " + NumberText::Format(mLastFps, "F1");
  // Green above 50, yellow above 40 and up to 50, red at 40 or below.
  fpsText->color = {mLastFps > 50 ? 0.0f : 1.0f, mLastFps > 40 ? 1.0f : 0.0f, 0};
}

void UITestRoot::DragRangeLimit(SceneObject& object) { ButtonDragMove::DragRangeLimit(object); }

void UITestRoot::OnWake() {
  btnTest->SetActive(OSAdConfigManager::I()->IsDebug());
  TestPanel->SetActive(false);
  btnTest->GetOrAdd<ButtonDragMove>();
  fpsTog->onValueChanged.Add(this, &UITestRoot::SwitchReadOut);
  // Applies the toggle's initial state, as the listener is only told of later changes.
  fpsText->Object().SetActive(fpsTog->IsOn());
  isUpdateFPS = true;
  TweenCheckFps();
}

void UITestRoot::OnStart() {
  UIManager::Instance->AddBtnListener(Object());
  btnTest->SetPosition({std::floor(Screen::Width() / 2), Screen::Height(), 0});
  // The button was just centred on the top edge, so this lowers it by half its height to bring it
  // fully into view.
  DragRangeLimit(*btnTest);
}

bool UITestRoot::OnMessage(const Message& message) {
  return message.Call("OnBtnClick", this, &UITestRoot::OnBtnClick);
}

void UITestRoot::SwitchReadOut(bool isOn) {
  // The governor chooses by the measured rate, so measuring goes on while the read-out is hidden.
  fpsText->Object().SetActive(isOn);
}
