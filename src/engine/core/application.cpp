/*
 * Keeps what the game asks of its process as plain flags, which the program around it has to read,
 * and passes links on to the host.
 */
#include "engine/core/application.h"

#include <strings.h>

#include <algorithm>
#include <array>

#include "engine/core/forever.h"
#include "engine/core/log.h"

namespace Application {
namespace {

bool quitting = false;
bool relaunching = false;

bool IsWebOrStoreLink(const std::string& address) {
  return std::ranges::any_of(std::array{"http://", "https://", "market://"}, [&](std::string_view scheme) {
    return strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
  });
}

}  // namespace

void SetHost(Host host) { Forever<Host>() = std::move(host); }

std::string Version() { return BOLTFALL_VERSION; }

const std::string& SystemLocale() { return Forever<Host>().systemLocale; }

void OpenLink(const std::string& address) {
  if (!IsWebOrStoreLink(address)) return Log::Warning("not a web or store address: {}", address);
  // An empty function would throw when called, so without a handler the link is dropped.
  if (const auto& open = Forever<Host>().openLink) open(address);
}

void Quit() { quitting = true; }

bool IsQuitting() { return quitting; }

// Does not quit by itself; that takes a call to Quit as well.
void RelaunchAfterQuit() { relaunching = true; }

bool IsRelaunching() { return relaunching; }

}  // namespace Application
