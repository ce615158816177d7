#pragma once

#include <string>

/// Hands an address to the desktop, and logs a failure. For the host of `Application::OpenLink`, which has
/// checked it.
void OpenInBrowser(const std::string& address);
