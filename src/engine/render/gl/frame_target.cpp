/*
 * Holds the images in which a frame is put together. For each changed part, `BeginWorld` clears it
 * in the multisampled image and `EndWorld` copies it to `still`. `BeginOverlay` then copies
 * `still` to `flat`, where the overlay is painted, and `Show` or `Read` takes the result from
 * there. `still` never receives the overlay, so it can serve again in later frames.
 */
#include "engine/render/gl/frame_target.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/core/errors.h"

namespace gl {
namespace {

constexpr int smoothingSamples = 4;
constexpr GLuint windowFrame = 0;

}  // namespace

FrameTarget::FrameTarget(glm::ivec2 size) : size(size) {
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  const int samples = std::min(smoothingSamples, mostSamples);
  Attach(world, worldColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
  // Colour and depth must have the same number of samples, or the framebuffer is incomplete.
  Attach(world, worldDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
  Attach(still, stillColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
  Attach(flat, flatColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
}

void FrameTarget::BeginWorld(Color background, const Rect& part) const {
  glBindFramebuffer(GL_FRAMEBUFFER, world);
  glViewport(0, 0, size.x, size.y);
  // The driver's cost goes with the pixels it touches, and a screw on its way touches few.
  const glm::ivec2 low(part.min), high(part.max);
  glEnable(GL_SCISSOR_TEST);
  glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
  // Clearing obeys the depth mask, which a blended material leaves off; without this the old
  // depths would stay.
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// This copy merges the samples of each pixel into one. OpenGL ES then demands equal rectangles and
// formats on both sides, hence no offset.
void FrameTarget::EndWorld(const Rect& part) const { Copy(world, still, {}, part); }

// `Copy` leaves `flat` bound for drawing, and the overlay's draw calls rely on that.
void FrameTarget::BeginOverlay() const { Copy(still, flat, {}, Whole()); }

void FrameTarget::Show(const Letterbox& area) const {
  // The overlay's last clip would otherwise limit the clearing of the bars.
  glDisable(GL_SCISSOR_TEST);
  if (area.size != area.windowSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, windowFrame);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  Copy(flat, windowFrame, area.corner, Whole());
}

Texture FrameTarget::Read() const {
  Texture picture{size.x, size.y};
  const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * size.x;
  picture.pixels.resize(rowBytes * size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, flat);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // The driver gives the bottom row first, and an alpha that means nothing on a screen.
  const auto row = [&](int y) { return picture.pixels.begin() + y * rowBytes; };
  // For 5 rows, 0 swaps with 4 and 1 with 3; the middle one stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
  return picture;
}

void FrameTarget::Attach(const Handle& frame, const Handle& store, unsigned role, unsigned format,
                         int samples) const {
  glBindRenderbuffer(GL_RENDERBUFFER, store);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, role, GL_RENDERBUFFER, store);
  // Checked after each attachment, so colour has to be complete on its own before depth is added.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw FatalError(fmt::format("the graphics driver cannot draw at {}x{}", size.x, size.y));
  }
}

void FrameTarget::Copy(unsigned from, unsigned to, glm::ivec2 corner, const Rect& part) const {
  // A clip left behind would cut the copy short.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  const glm::ivec2 low(part.min), high(part.max);
  // The size is the same on both sides, so pixels are moved and not scaled; `corner` only shifts
  // them.
  glBlitFramebuffer(low.x, low.y, high.x, high.y, corner.x + low.x, corner.y + low.y, corner.x + high.x,
                    corner.y + high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace gl
