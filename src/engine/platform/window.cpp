#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/input/screen.h"
#include "engine/loop/engine.h"
#include "engine/platform/window_input.h"

namespace {

constexpr glm::ivec2 usualSize{486, 1080};
constexpr glm::ivec2 smallestSize{180, 320};
constexpr float shareOfDesktop = 0.9f;

glm::ivec2 SizeForDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return usualSize;
  const int height = static_cast<int>(static_cast<float>(desktop.h) * shareOfDesktop);
  return {height * usualSize.x / usualSize.y, height};
}

void ChooseVideoDriver(bool offscreen) {
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads the events of such a window, so an interrupt must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // Left to itself, SDL falls back to a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
  }
}

// The graphics driver is unloaded with the window, and a leak checker then takes all that the driver's
// statics held for lost. Keeping it loaded needs no suppressions, which could hide leaks of our own.
void KeepLibrariesLoaded() {
  std::vector<std::string> names;
  const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
    static_cast<decltype(names)*>(list)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(collect, &names);
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Window::Video::Video(bool offscreen) {
  ChooseVideoDriver(offscreen);
  // `Input` itself counts the first finger as the primary button.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw FatalError(fmt::format("no display to open the window on ({})", SDL_GetError()));
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const Options& options)
    : offscreen(options.offscreen),
      video(offscreen),
      window(nullptr, SDL_DestroyWindow),
      context(nullptr, SDL_GL_DeleteContext) {
  const glm::ivec2 size = options.size.value_or(offscreen ? usualSize : SizeForDesktop());
  if (!TryOpen(size)) {
    throw FatalError(fmt::format("the graphics driver offers no OpenGL ES 3 ({})", SDL_GetError()));
  }
  KeepLibrariesLoaded();
  if (!offscreen) {
    SDL_SetWindowMinimumSize(window.get(), smallestSize.x, smallestSize.y);
    SDL_ShowWindow(window.get());
    // A late frame is better shown at once than a whole refresh later, where the driver can.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  }
  Measure();
}

Window::~Window() = default;

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      Measure();
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      isPictureLost = true;
    } else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                                                 event.window.event == SDL_WINDOWEVENT_RESTORED)) {
      // A hidden window is the desktop's counterpart of an app in the background.
      Engine::SetPaused(event.window.event == SDL_WINDOWEVENT_MINIMIZED);
    } else {
      ForwardToInput(event, *window, gameArea);
    }
  }
}

void Window::Present() {
  if (offscreen) {
    glFinish();
  } else {
    SDL_GL_SwapWindow(window.get());
  }
}

bool Window::TryOpen(glm::ivec2 size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // Depth and smoothing are in the renderer's own buffers; the window only gets the finished frame.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window.reset(
      SDL_CreateWindow("Boltfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
  if (window) context.reset(SDL_GL_CreateContext(window.get()));
  return context != nullptr;
}

void Window::Measure() {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  gameArea = Letterbox::Fit(size);
  Screen::SetSize(gameArea.size);
}
