#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/platform/letterbox.h"

struct SDL_Window;

/// The game's window and its OpenGL ES 3 context. One at a time, on the main thread.
class Window {
 public:
  struct Options {
    /// With none, a portrait size that fits the desktop.
    std::optional<glm::ivec2> size;
    /// Draws into memory and needs no display.
    bool offscreen = false;
  };

  /// Sets the size of `Screen`. Throws `FatalError` when there is no display or no OpenGL ES 3.
  explicit Window(const Options& options);
  ~Window();

  /// Hands what the player did since the last call to `Input`, a new size to `Screen`, and a wish to close
  /// to `Application::Quit`.
  void PumpEvents();

  /// Shows what was drawn, and returns when the drawing is done.
  void Present();

  /// True once after the desktop lost what the window showed, which must then be drawn again.
  bool TakeLostPicture() { return std::exchange(isPictureLost, false); }

  const Letterbox& GameArea() const { return gameArea; }

 private:
  /// Keeps the video system up for as long as it lives.
  struct Video {
    explicit Video(bool offscreen);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  bool TryOpen(glm::ivec2 size);
  void Measure();

  bool offscreen;
  bool isPictureLost = false;
  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  Letterbox gameArea;
};
