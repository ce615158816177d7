#pragma once

#include "engine/platform/window.h"
#include "engine/render/renderer.h"

/// A window and all that it takes to draw the game into it.
class Display {
 public:
  explicit Display(const Window::Options& options) : window(options) {}

  /// Draws the world and the canvases where they changed. True when `window.Present` should then show them.
  bool Draw();

  Window window;
  Renderer renderer{window};

 private:
  DrawList overlay;
};
