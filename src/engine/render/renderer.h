#pragma once

#include <memory>

#include "engine/render/draw_list.h"

class Window;
namespace gl {
class Device;
class FrameTarget;
}  // namespace gl

/// Draws frames into a window, which must outlive it. Nothing else in the game needs a graphics context.
class Renderer {
 public:
  struct Counts {
    int triangles = 0;
    int drawCalls = 0;
    /// Meshes and textures that the driver holds a copy of.
    int uploadedAssets = 0;
  };

  explicit Renderer(const Window& window);
  ~Renderer();

  /// Draws what the main camera sees, and the overlay on top. `Window::Present` then shows it.
  void Draw(const DrawList& overlay);

  /// The game area as last drawn. Throws before the first `Draw`.
  Texture Capture() const;

  const Counts& LastFrame() const { return counts; }

 private:
  const Window& window;
  std::unique_ptr<gl::Device> device;
  std::unique_ptr<gl::FrameTarget> target;
  Counts counts;
};
