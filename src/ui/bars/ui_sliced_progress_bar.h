#pragma once

#include "engine/scene/scene_object.h"
#include "ui/bars/shown_progress.h"

namespace OrvixUI {

/// Shows progress as the width of its rectangle, from the left edge.
class UISlicedProgressBar : public Component {
 public:
  float maxWidth = 256;
  /// The least width of a bar that is not empty.
  float minWidthHide = 8;

  float progress() const { return _progress; }

  void SetProgress(float progress) {
    _progress = Clamp01(ShownProgress(progress));
    const float width = maxWidth * _progress;
    Object().SetSize({width > 0 ? std::max(width, minWidthHide) : 0, Object().Size().y});
  }

 protected:
  void OnWake() override { Object().SetPivot({0, 0.5f}); }

 private:
  float _progress = 1;
};

}  // namespace OrvixUI
