#include "engine/platform/browser.h"

#include <SDL.h>

#include "engine/core/log.h"

void OpenInBrowser(const std::string& address) {
  // The address becomes one argument of the desktop's opener; no shell reads it.
  if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("cannot open {}: {}", address, SDL_GetError());
}
