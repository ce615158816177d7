#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Numbers to text and back, with "." and "," whatever the locale. Any thread.
namespace NumberText {

/// Thousands separators and up to two decimals.
inline constexpr char coinFormat[] = "#,0.##";

/// `format` is one of:
/// - empty: the default form, without trailing zeros (0.15, 12.5, 3);
/// - "F2" fixed, "N0" grouped, "E1" exponent (1.0E+020) with that many decimals; "D2" at least two digits;
/// - a pattern of "0" (a digit), "#" (a digit if needed), "," (grouping) and ".", such as "#,0.##".
/// A float counts as 7 significant digits and a double as 15; halves round away from zero. Any other format
/// throws `std::invalid_argument`.
std::string Format(float value, std::string_view format = {});
std::string Format(double value, std::string_view format = {});
std::string Format(std::int64_t value, std::string_view format = {});

template <std::integral T>
std::string Format(T value, std::string_view format = {}) {
  return Format(static_cast<std::int64_t>(value), format);
}

/// The whole text as one finite number that fits `T` (int, int64, float or double), or nothing. White space
/// around it and a leading "+" are allowed.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// As `TryParse`, but throws `std::invalid_argument`.
template <class T>
T Parse(std::string_view text) {
  if (const auto number = TryParse<T>(text)) return *number;
  throw std::invalid_argument("\"" + std::string(text) + "\" is not a number of the kind expected");
}

}  // namespace NumberText
