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

/// Shows a page in the system's browser or store. An address of any other kind is only logged: it may come
/// from a server, and the system would as readily open a local file or start a program.
void OpenLink(const std::string& address);

/// Ends the program after this frame.
void Quit();
bool IsQuitting();

/// Has the program start anew, with the same arguments, once it has quit.
void RelaunchAfterQuit();
bool IsRelaunching();

}  // namespace Application
