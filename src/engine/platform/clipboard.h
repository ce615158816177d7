#pragma once

#include <string>

/// The desktop's clipboard while a window is open, and one in memory otherwise. Main thread only.
namespace Clipboard {

std::string Text();
void SetText(const std::string& text);

}  // namespace Clipboard
