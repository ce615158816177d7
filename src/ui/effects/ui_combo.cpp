/*
 * Counts calls that come in quick succession and answers them with a popup. `Synthesis` reopens a
 * one second window and, from the second call on, has `Combo` show a random picture, which
 * `PalyAmn` scales up and hides after 700 ms.
 */
#include "ui/effects/ui_combo.h"

#include "engine/canvas/shine.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float startScale = 0.3f;
constexpr float growSeconds = 0.5f;
constexpr auto shownFor = 700ms;

}  // namespace

void UICombo::Combo() {
  // Set before `SetActive`, which may run `OnWake` and so hide the popup again.
  wasCalled = true;
  Object().SetActive(true);
  psLight->Object().SetActive(true);
  psLight->Play();
  uIFrameIndex->SetIndex(Random::Range(0, static_cast<int>(uIFrameIndex->sprites.size())));
  if (const auto shine = uIFrameIndex->GetImage()->Object().Get<Shine>()) shine->Play();
  PalyAmn();
}

void UICombo::OnWake() {
  if (*wasCalled) return;
  Object().SetActive(false);
  psLight->Object().SetActive(false);
}

Task<> UICombo::PalyAmn() {
  const Ref<SceneObject> picture = uIFrameIndex->GetImage()->Object();
  picture->SetLocalScale(startScale);
  Tweens::Scale(picture, 1, growSeconds).Eased(Ease::InOutBounce);
  co_await Delay(shownFor);
  Object().SetActive(false);
}

void ComboCtrl::Synthesis() {
  // Calls at 0, 0.8 and 1.6 seconds count 1, 2 and 3, as each reopens the window; one at 3 seconds
  // counts 1 again.
  checkTime = windowSeconds;
  if (++comboCounter > 1) uiCombo->Combo();
}

void ComboCtrl::OnUpdate() {
  if (checkTime > 0) {
    checkTime -= Clock::Delta();
  } else {
    comboCounter = 0;
  }
}
