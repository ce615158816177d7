#pragma once

#include "engine/scene/component.h"

namespace OrvixUI {

struct IUIBase {
  virtual ~IUIBase() = default;
  virtual void Init() = 0;
  virtual void Close() = 0;
  virtual void Refresh() = 0;
};

/// A base for a window that brings its own entrance and exit.
class UIBase : public Component {
 public:
  virtual void Close() { AnimateExit(); }
  virtual void Refresh() {}

 protected:
  UIBase() = default;

  virtual void AnimateEnter() {}
  virtual void AnimateExit() {}

  virtual void Init() {
    Refresh();
    AnimateEnter();
  }
};

}  // namespace OrvixUI
