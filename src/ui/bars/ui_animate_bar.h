#pragma once

#include "engine/canvas/raw_image.h"

namespace OrvixUI {

/// A bar whose texture scrolls, and is cut rather than squeezed as the bar shortens.
class UIAnimateBar : public Component {
 public:
  Ref<RawImage> m_barUI;
  /// Texture widths a frame.
  float m_speed = 0;
  /// Applied as the component wakes.
  float m_fillAmount = 0;

  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount);

 protected:
  void OnWake() override { SetFillAmount(m_fillAmount); }
  void OnUpdate() override;

 private:
  float m_initUvRectWidth = 1;
  bool m_isInit = false;
};

}  // namespace OrvixUI
