#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Plain operations on UTF-8 text. Case and white space are those of ASCII. Any thread.
namespace Strings {

std::string Trim(std::string_view text);
std::string ToLower(std::string text);
std::string ToUpper(std::string text);

/// The text with its first letter in upper case and the rest as it is.
std::string Capitalise(std::string text);

/// "True" or "False".
inline std::string FromFlag(bool flag) { return flag ? "True" : "False"; }

std::string ReplaceAll(std::string text, std::string_view piece, std::string_view replacement);

/// Keeps empty pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

}  // namespace Strings
