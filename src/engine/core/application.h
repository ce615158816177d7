#pragma once

#include <functional>
#include <string>

/// The process that the game runs in. Main thread only.
namespace Application {

/// What the program around the game does for it.
struct Host {
  std::function<void(const std::string& address)> openLink;

  /// As in `LANG`: "pt_BR.UTF-8".
  std::string systemLocale = "en_US";
};

void SetHost(Host host);

std::string Version();
const std::string& SystemLocale();

/// Shows a page in the system's browser.
void OpenLink(const std::string& address);

/// Ends the program after this frame.
void Quit();
bool IsQuitting();

}  // namespace Application
