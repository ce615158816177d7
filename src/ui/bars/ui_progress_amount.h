#pragma once

#include "engine/canvas/image.h"

namespace OrvixUI {

/// A health bar of two optional filled layers, whose background blinks while the value is low.
class UIProgressAmount : public Component {
 public:
  Ref<Image> imageBg;
  Ref<Image> imageBottom;
  Ref<Image> imageTop;
  Color colorBg{0, 0, 0, 0};
  /// Of the upper layer.
  Color colorHeal{0, 0, 0, 0};
  Color colorDanger{0, 0, 0, 0};
  /// Of the lower layer.
  Color colorReduce{0, 0, 0, 0};
  Color colorIncrease{0, 0, 0, 0};
  float dangerRange = 0.2f;
  float progress = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void DrawLayers();
  void DrawDanger();

  float _progress = 0;
  float _dangerFadeTime = 0;
};

}  // namespace OrvixUI
