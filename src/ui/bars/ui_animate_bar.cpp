/*
 * Cuts the texture rectangle and scales the object by the same share, which keeps the texture's
 * proportions.
 */
#include "ui/bars/ui_animate_bar.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "ui/bars/shown_progress.h"

namespace OrvixUI {

void UIAnimateBar::SetFillAmount(float amount) {
  Rect& shown = m_barUI->uvRect;
  // Only the first call sees the uncut width, so it is kept for all later cuts: a width of 2 at
  // 0.25 shows 0.5.
  if (!std::exchange(m_isInit, true)) m_initUvRectWidth = shown.Width();
  m_fillAmount = Clamp01(ShownProgress(amount));
  shown.max.x = shown.min.x + m_initUvRectWidth * m_fillAmount;
  const Vec3 scale = m_barUI->Object().LocalScale();
  m_barUI->Object().SetLocalScale({m_fillAmount, scale.y, scale.z});
}

void UIAnimateBar::OnUpdate() {
  m_barUI->uvRect.min.x -= m_speed;
  m_barUI->uvRect.max.x -= m_speed;
}

}  // namespace OrvixUI
