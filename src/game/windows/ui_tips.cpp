/*
 * Turns each `ShowTips` event into a short-lived copy of the template, so tips that follow quickly
 * can overlap without cutting each other off. The window listens only while it is enabled.
 */
#include "game/windows/ui_tips.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/text/text.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/tweens.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"

namespace {

using OrvixEvents::GlobalEvents::ShowTips;

constexpr float stillTime = 0.8f;
constexpr float leaveTime = 0.5f;
constexpr Vec3 rise{0, 200, 0};

}  // namespace

void UITips::ToShowTips(const std::string& str) {
  Object().BringToFront();
  // Read for each tip, since the window may have been resized.
  pos = tex->Object().Position();
  SceneObject& tip = item->Object().Instantiate(Object());
  tip.SetLocalScale(1);
  tip.SetActive(true);
  tip.Child(0).Get<Text>()->text = str;
  tip.SetPosition(pos);
  const auto group = tip.Get<CanvasGroup>();
  group->alpha = 1;

  // Both tweens start at 0.8 s, so the tip stands still first, then rises and fades together for
  // 0.5 s and is removed at 1.3 s.
  Tweens::NewSequence()
      .Insert(stillTime, Tweens::Fade(group, 0, leaveTime))
      .Insert(stillTime, Tweens::Move(tip, pos + rise * Canvas::ScaleFactor(), leaveTime))
      .OnComplete(tip, [&tip] {
        tip.SetActive(false);
        tip.Destroy();
      });
}

void UITips::OnEnable() { GlobalEvent::AddListener(ShowTips, this, &UITips::ToShowTips); }

// Has to match the registration in `OnEnable`, or a disabled window would still receive tips.
void UITips::OnDisable() { GlobalEvent::RemoveListener(ShowTips, this, &UITips::ToShowTips); }
