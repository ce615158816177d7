#pragma once

#include "engine/platform/letterbox.h"
#include "engine/render/gl/gl_objects.h"
#include "engine/render/texture.h"

namespace gl {

/// Where a frame of one size is put together. The world is drawn with several samples to a pixel and the
/// overlay with one: its pictures bring their own soft edges, and a dimmed screen costs a quarter as much.
/// The world's finished picture is kept apart, so that a frame in which only the overlay changed draws that
/// alone over it.
class FrameTarget {
 public:
  /// Throws `FatalError` when the driver cannot draw at that size.
  explicit FrameTarget(glm::ivec2 size);

  glm::ivec2 Size() const { return size; }

  /// Drawing of the world goes to `part` alone, in pixels; the rest of its last picture stands.
  void BeginWorld(Color background, const Rect& part) const;
  /// Keeps what was drawn since `BeginWorld` as the world's picture.
  void EndWorld(const Rect& part) const;
  /// Starts the overlay over the world's last picture.
  void BeginOverlay() const;

  /// Copies the frame into the window and paints the bars beside it.
  void Show(const Letterbox& area) const;

  Texture Read() const;

 private:
  void Attach(const Handle& frame, const Handle& store, unsigned role, unsigned format, int samples) const;
  void Copy(unsigned from, unsigned to, glm::ivec2 corner, const Rect& part) const;
  Rect Whole() const { return {{0, 0}, size}; }

  glm::ivec2 size;
  Handle world{Handle::Kind::Framebuffer};
  Handle worldColor{Handle::Kind::Renderbuffer};
  Handle worldDepth{Handle::Kind::Renderbuffer};
  Handle still{Handle::Kind::Framebuffer};
  Handle stillColor{Handle::Kind::Renderbuffer};
  Handle flat{Handle::Kind::Framebuffer};
  Handle flatColor{Handle::Kind::Renderbuffer};
};

}  // namespace gl
