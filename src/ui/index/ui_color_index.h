#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/event.h"
#include "ui/index/index_widget.h"

namespace OrvixUI {

/// Chooses a colour from a palette.
class UIColorIndex : public IndexWidget {
 public:
  enum class TYPE {
    /// The colour of a graphic.
    UIElement,
    /// The colour of a label's outline.
    Shadow,
    /// Kept in `curColor` and raised through `colorEvent`.
    Event,
  };
  using ColorIndexEvent = Event<Color>;

  std::vector<Color> colors;
  TYPE type = TYPE::UIElement;
  ColorIndexEvent colorEvent;
  Color curColor;
  /// Also colours all that is shown below the object.
  bool forEachChild = false;

  Color GetColor(int index) const { return ClampedEntry(colors, index); }

 protected:
  int LastIndex() const override { return std::ssize(colors) - 1; }
  void Draw(int index) override;
};

}  // namespace OrvixUI
