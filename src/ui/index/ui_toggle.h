#pragma once

#include <vector>

#include "engine/canvas/events/handlers.h"
#include "engine/canvas/image.h"
#include "engine/scene/event.h"
#include "ui/index/index_widget.h"

namespace OrvixUI {

/// Goes on to its next state with each click.
class UIToggle : public IndexWidget, public ClickHandler {
 public:
  struct HandleState {
    /// Not read.
    Color color;
    std::shared_ptr<Sprite> sprite;
    Vec3 position;
  };

  /// Not read.
  Ref<Image> background;
  /// Optional; shown in every state but the first.
  Ref<Image> mark;
  Ref<Image> handle;
  std::vector<HandleState> handleStates;
  Event<> onEventToggle;
  Callback<int> onToggle;

  /// Adds the handle's present look as a further state.
  void SaveHandleState();

  void OnPointerClick(const PointerEvent&) override;

 protected:
  int LastIndex() const override { return std::max<int>(std::ssize(handleStates) - 1, 0); }
  void Draw(int index) override;
};

}  // namespace OrvixUI
