#pragma once

#include <string>
#include <string_view>

/// Text by character. Bytes that are not UTF-8 read as U+FFFD; nothing here throws on them.
namespace Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string Encode(char32_t character);

/// The number of characters.
int Length(std::string_view text);

}  // namespace Utf8
