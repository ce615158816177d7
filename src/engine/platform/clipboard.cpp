/*
 * Picks on each call between SDL's clipboard and a string kept in the process, by whether SDL's
 * video system is up; text set in one does not show in the other.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

#include <memory>

#include "engine/core/forever.h"
#include "engine/core/log.h"

namespace Clipboard {
namespace {

struct Memory {
  std::string text;
};

bool HasDesktop() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string Text() {
  if (!HasDesktop()) return Forever<Memory>().text;
  // SDL allocates this copy, so SDL_free has to release it.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetText(const std::string& text) {
  if (!HasDesktop()) {
    Forever<Memory>().text = text;
  } else if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning("cannot write to the clipboard: {}", SDL_GetError());
  }
}

}  // namespace Clipboard
