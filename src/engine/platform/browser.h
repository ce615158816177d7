#pragma once

#include <string>

/// Shows a web page in the desktop's browser. False, with a warning in the log, when that fails or the
/// address is not an http or https one: addresses may come from a server, and the desktop would as readily
/// open a local file or start a program.
bool OpenInBrowser(const std::string& address);
