#include "engine/platform/browser.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace {

bool HasScheme(const std::string& address, std::string_view scheme) {
  return SDL_strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

bool OpenInBrowser(const std::string& address) {
  if (!HasScheme(address, "https://") && !HasScheme(address, "http://")) {
    Log::Warning("not a web address: {}", address);
    return false;
  }
  // The address becomes one argument of the desktop's opener; no shell reads it.
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  Log::Warning("cannot open {}: {}", address, SDL_GetError());
  return false;
}
