#pragma once

#include <optional>
#include <string>

/// The PNG file that the stand-in server serves under a name such as "flag_br.png", drawn from the SVG of
/// that name among its assets. Nothing for any other name. Any thread.
std::optional<std::string> ServedPicture(const std::string& fileName);
