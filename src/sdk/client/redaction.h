#pragma once

#include <string>

/// A text made fit for the log: without the stored access token and, when it is JSON, without any member
/// that holds a token. Main thread only.
std::string WithoutToken(const std::string& text);
