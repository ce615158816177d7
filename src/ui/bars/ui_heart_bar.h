#pragma once

#include <utility>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "ui/bars/shown_progress.h"

namespace OrvixUI {

/// Spreads progress over a row of hearts: children whose first child is a filled image. A change is drawn in
/// the next update.
class UIHeartBar : public Component {
 public:
  int maxCount = 3;

  Color HeartColor() const { return heartColor; }
  void SetHeartColor(Color color) { _refresh_flag |= std::exchange(heartColor, color) != color; }
  float Progress() const { return _progress; }
  void SetProgress(float progress) {
    progress = ShownProgress(progress);
    _refresh_flag |= std::exchange(_progress, progress) != progress;
  }

 protected:
  void OnUpdate() override;

 private:
  Color heartColor;
  float _progress = 1;
  bool _refresh_flag = false;
};

}  // namespace OrvixUI
