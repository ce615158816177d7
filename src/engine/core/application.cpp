#include "engine/core/application.h"

#include "engine/core/forever.h"

namespace Application {
namespace {

bool quitting = false;

}  // namespace

void SetHost(Host host) { Forever<Host>() = std::move(host); }

std::string Version() { return BOLTFALL_VERSION; }

const std::string& SystemLocale() { return Forever<Host>().systemLocale; }

void OpenLink(const std::string& address) {
  if (const auto& open = Forever<Host>().openLink) open(address);
}

void Quit() { quitting = true; }

bool IsQuitting() { return quitting; }

}  // namespace Application
