#include "foundation/text/number_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/text/strings.h"

namespace NumberText {
namespace {

constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;
constexpr int allDecimals = 400;

// Rounding is done on decimal digits, so that 1.005 gives the 1.01 that a reader expects.
struct Decimal {
  bool negative;
  std::string digits;
  int point;  // How many of the digits stand before the decimal point; may lie outside them.

  char At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
  bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
  const char* Sign() const { return negative && !IsZero() ? "-" : ""; }

  void KeepDigits(int count) {
    bool carry = At(count) >= '5';
    digits.resize(std::clamp<int>(count, 0, digits.size()));
    for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
      carry = *digit == '9';
      *digit = carry ? '0' : *digit + 1;
    }
    if (!carry) return;
    digits.insert(0, "1");
    ++point;
  }
};

struct Shape {
  int minWhole = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

std::string Plain(Decimal number, Shape shape) {
  number.KeepDigits(number.point + shape.maxDecimals);
  std::string text = number.Sign();
  for (int left = std::max(number.IsZero() ? 0 : number.point, shape.minWhole); left > 0; --left) {
    text += number.At(number.point - left);
    if (shape.grouped && left > 1 && left % 3 == 1) text += ',';
  }
  int decimals = shape.maxDecimals;
  while (decimals > shape.minDecimals && number.At(number.point + decimals - 1) == '0') --decimals;
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += number.At(number.point + i);
  return text;
}

std::string Exponential(Decimal number, int decimals) {
  number.KeepDigits(decimals + 1);
  const int exponent = number.point - 1;
  number.point = 1;
  return fmt::format("{}E{:+04}", Plain(number, {1, decimals, decimals}), exponent);
}

Shape ShapeOfPattern(std::string_view pattern) {
  const auto dot = std::min(pattern.find('.'), pattern.size());
  const auto whole = pattern.substr(0, dot);
  const auto decimals = pattern.substr(std::min(dot + 1, pattern.size()));
  return {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
          .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
          .maxDecimals = static_cast<int>(decimals.size()),
          .grouped = whole.find(',') != whole.npos};
}

std::string FormatDecimal(const Decimal& number, std::string_view format) {
  if (format.empty()) return Plain(number, {.maxDecimals = allDecimals});
  if (format.find_first_not_of("#0,.") == format.npos) return Plain(number, ShapeOfPattern(format));
  if (const auto count = TryParse<int>(format.substr(1)); count && *count >= 0 && *count < allDecimals) {
    if (format[0] == 'F') return Plain(number, {1, *count, *count});
    if (format[0] == 'N') return Plain(number, {1, *count, *count, true});
    if (format[0] == 'D') return Plain(number, {.minWhole = std::max(*count, 1)});
    if (format[0] == 'E') return Exponential(number, *count);
  }
  throw std::invalid_argument(fmt::format("\"{}\" is not a number format", format));
}

std::string FormatReal(double value, int significantDigits, std::string_view format) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  std::string digits = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
  digits.erase(1, 1);
  const int exponent = Parse<int>(digits.substr(significantDigits + 1));
  digits.resize(significantDigits);
  return FormatDecimal({value < 0, digits, exponent + 1}, format);
}

}  // namespace

std::string Format(float value, std::string_view format) { return FormatReal(value, floatDigits, format); }

std::string Format(double value, std::string_view format) { return FormatReal(value, doubleDigits, format); }

std::string Format(std::int64_t value, std::string_view format) {
  const std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
  return FormatDecimal({value < 0, digits, static_cast<int>(digits.size())}, format);
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
  const std::string trimmed = Strings::Trim(text);
  const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
  const char* end = trimmed.data() + trimmed.size();
  T number{};
  const auto [stop, error] = std::from_chars(trimmed.data() + hasPlus, end, number);
  if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

template std::optional<int> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

}  // namespace NumberText
