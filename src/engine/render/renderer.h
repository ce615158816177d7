#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/frame_memory.h"

class Window;
namespace gl {
class Device;
class FrameTarget;
}  // namespace gl

/// Draws frames into a window, which must outlive it. Nothing else in the game needs a graphics context.
class Renderer {
 public:
  /// What the last frame had to draw: `world` is the part of it that changed, and the overlay.
  enum class Drawn { nothing, overlay, world };

  /// Of the picture as it stands, whatever the last frame had to draw of it.
  struct Counts {
    int triangles = 0;
    int drawCalls = 0;
    /// Meshes and textures that the driver holds a copy of.
    int uploadedAssets = 0;
    Drawn drawn = Drawn::nothing;
  };

  explicit Renderer(const Window& window);
  ~Renderer();

  /// Draws what the main camera sees, and the overlay on top. Only what changed since the last call is
  /// drawn again: the world's picture stands where nothing in it moved or changed. False when nothing did
  /// at all, and the window still shows this frame; else `Window::Present` then shows it.
  bool Draw(const DrawList& overlay);

  /// Makes the next `Draw` draw everything: the window lost what it showed.
  void Forget() { memory.Forget(); }

  /// The game area as last drawn. Throws before the first `Draw`.
  Texture Capture() const;

  const Counts& LastFrame() const { return counts; }

 private:
  void DrawWorld(const FrameMemory::World& world, const std::vector<Rect>& parts);

  const Window& window;
  std::unique_ptr<gl::Device> device;
  std::unique_ptr<gl::FrameTarget> target;
  FrameMemory memory;
  Counts counts;
  Counts worldCounts;
};
