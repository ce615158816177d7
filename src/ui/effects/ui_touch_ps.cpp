/*
 * Moves a particle trail with the held pointer and hides it half a second after release. Each
 * update takes one branch: follow, begin, hide or count down.
 */
#include "ui/effects/ui_touch_ps.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

void UITouchPS::OnUpdate() {
  SceneObject& trail = uIParticle->Object();
  if (_isClickDown) {
    trail.SetPosition({Input::PointerPosition(), 0});
    trail.SetActive(true);
    // Not `WentUp`: the quickest tap is over in the frame in which it began.
    _isClickDown = Input::IsHeld();
    // Refilled in each frame of the hold, so the countdown starts from the release.
    _delayHide = lingerSeconds;
  } else if (Input::WentDown()) {
    trail.SetPosition({Input::PointerPosition(), 0});
    _isClickDown = true;
    // Hidden in the frame of the press; the next update shows it at the pointer.
    trail.SetActive(false);
    uIParticle->Play();
  } else if (_delayHide <= 0 && trail.IsActive()) {
    Hide();
  } else {
    _delayHide -= Clock::Delta();
  }
}

void UITouchPS::Hide() {
  uIParticle->Stop();
  uIParticle->Object().SetActive(false);
}
