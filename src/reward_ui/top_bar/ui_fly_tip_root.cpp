/*
 * Shows a change of balance as a label that waits, rises by 200 units, waits again and is hidden.
 * Every flight starts from the local position remembered on waking.
 */
#include "reward_ui/top_bar/ui_fly_tip_root.h"

#include "engine/canvas/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "foundation/text/text_format.h"

namespace {

constexpr float pauseBefore = 0.15f;
constexpr float rise = 200;
constexpr float riseTime = 0.7f;
constexpr float pauseAfter = 0.2f;

}  // namespace

void UIFlyTipRoot::Fly(double value) {
  Object().SetActive(true);
  txtInfo->text = FormatText(value > 0 ? "+{0}" : "{0}", {value});
  Object().SetLocalPosition(posInit);
  // Read after the reset above, so a move in world space starts from where the remembered place
  // now lies.
  const float from = isLocalMove ? posInit.y : Object().Position().y;
  Tweens::NewSequence()
      .AppendInterval(pauseBefore)
      .Append(
          Tweens::Move(Object(), Axis::Y, from + rise, riseTime, isLocalMove ? Space::Local : Space::World))
      .AppendInterval(pauseAfter)
      .AppendCallback(this, [this] { Object().SetActive(false); });
}

void UIFlyTipRoot::OnWake() { posInit = Object().LocalPosition(); }
