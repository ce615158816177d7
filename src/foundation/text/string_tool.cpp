#include "foundation/text/string_tool.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "engine/core/utf8.h"
#include "foundation/text/number_text.h"
#include "foundation/text/strings.h"

namespace OrvixUtils::StringTool {
namespace {

std::string Rounded(double value, std::string_view format = "F0") {
  return NumberText::Format(std::nearbyint(value), format);
}

std::string ShortExponent(double value) {
  std::string text = NumberText::Format(value, "E1");
  const auto sign = text.find('+');
  return text.erase(sign, text.find_first_not_of("+0", sign) - sign);
}

// `size` chooses the unit, `value` is what is shown.
template <class Number>
std::string Abbreviate(Number value, Number size, std::string_view format) {
  if (!std::isfinite(value)) return NumberText::Format(value);
  struct Unit {
    Number from, divisor;
    const char* suffix;
  };
  constexpr Unit units[] = {{1e12, 1e12, "T"}, {1e9, 1e9, "B"}, {1e6, 1e6, "M"}, {9999, 1e3, "K"}};
  if (size >= std::numeric_limits<Number>::max()) return "MAX";
  if (size >= Number(1e15)) return ShortExponent(value);
  for (const Unit& unit : units) {
    if (size >= unit.from) return NumberText::Format(value / unit.divisor, format) + unit.suffix;
  }
  return Rounded(value);
}

std::string Unsigned(float value, VALUE_TYPE type) {
  using enum VALUE_TYPE;
  // NaN and the infinities read the same in every format of a number, with no unit after them.
  if (!std::isfinite(value) && type >= INTEGER && type <= FIXED_1) return NumberText::Format(value);
  switch (type) {
    case INTEGER:
      return Rounded(value);
    case FIXED_2:
      return NumberText::Format(value, "F2");
    case TIMER:
    case TIMER_FULL:
      return ParseTimer(value, type == TIMER_FULL);
    case PERCENTAGE:
      return Rounded(Hundredfold(value)) + "%";
    case KMBT_FIXED2:
      return ShortScale(value, "F2");
    case THOUSAND_SEPARATOR:
      return Rounded(value, "N0");
    case FIXED_1:
      return NumberText::Format(value, "F1");
    default:
      return {};
  }
}

}  // namespace

std::string FormatKMBT(double value, std::string_view format, bool showSymbol) {
  return (showSymbol && value > 0 ? "+" : "") + Abbreviate(value, std::abs(value), format);
}

std::string ShortScale(float value, std::string_view format) { return Abbreviate(value, value, format); }

std::string Format(float value, VALUE_TYPE type, bool showSymbol) {
  return (showSymbol && value >= 0 ? "+" : "") + Unsigned(value, type);
}

double Hundredfold(float value) {
  const float scaled = value * 100;
  return std::isfinite(scaled) ? scaled : value * 100.0;
}

std::string ParseTimer(float seconds, bool full) {
  if (!std::isfinite(seconds)) return NumberText::Format(seconds);
  // Adding 0 drops the sign of a negative zero, which would read "-0:-0".
  const double time = seconds + 0.0;
  const double hours = std::floor(time / 3600);
  const double minutes = std::floor(std::fmod(time, 3600.0) / 60);
  const double rest = std::floor(std::fmod(time, 60.0));
  if (full) return fmt::format("{:.0f}:{:02.0f}:{:02.0f}", hours, minutes, rest);
  return fmt::format("{:02.0f}:{:02.0f}", hours * 60 + minutes, rest);
}

std::string GetRankStringSuffix(int rank) {
  return rank <= 1 ? "st" : rank == 2 ? "nd" : rank == 3 ? "rd" : "th";
}

std::string CapLength(const std::string& text, int max) {
  const std::u32string characters = Utf8::Decode(text);
  if (max < 4 || max >= std::ssize(characters)) return text;
  return Utf8::Encode(characters.substr(0, max - 3)) + "...";
}

std::string ToFirstCharUpper(const std::string& text) { return Strings::Capitalise(Strings::ToLower(text)); }

std::vector<std::string> SplitArray(const std::string& text, int size) {
  const std::u32string characters = Utf8::Decode(text);
  const std::size_t step = std::max(size, 1);
  std::vector<std::string> chunks;
  for (std::size_t at = 0; at < characters.size(); at += step) {
    chunks.push_back(Utf8::Encode(characters.substr(at, step)));
  }
  return chunks;
}

}  // namespace OrvixUtils::StringTool

namespace OrvixUtils::StringExtensions {

std::vector<std::vector<std::string>> Split2DArray(std::string_view s, char split1, char split2) {
  std::vector<std::vector<std::string>> rows;
  if (s.empty()) return rows;
  for (const std::string& row : Strings::Split(s, split2)) rows.push_back(Strings::Split(row, split1));
  return rows;
}

std::vector<std::vector<std::string>> SplitTwice(std::string_view s, char split1, char split2) {
  return Split2DArray(s, split2, split1);
}

}  // namespace OrvixUtils::StringExtensions
