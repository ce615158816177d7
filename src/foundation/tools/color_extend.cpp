#include "foundation/tools/color_extend.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "foundation/text/strings.h"

namespace OrvixUtils::ColorExtend {

Color FromHex(const std::string& text) {
  std::string digits = Strings::ReplaceAll(text, "#", "");
  digits.resize(8, 'F');
  const char* end = digits.data() + digits.size();
  std::uint32_t rgba = 0;
  if (std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal colour.", text));
  }
  return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

std::string ToHex(Color colour) {
  // A channel that is no number (a colour worked out from a division by zero) writes as none of it.
  const auto byte = [](float channel) {
    return std::isnan(channel) ? 0 : std::lrint(Clamp01(channel) * 255);
  };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b),
                     byte(colour.a));
}

}  // namespace OrvixUtils::ColorExtend
