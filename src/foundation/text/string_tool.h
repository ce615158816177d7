#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace OrvixUtils::StringTool {

enum class VALUE_TYPE {
  INTEGER,
  FIXED_2,
  TIMER,
  TIMER_FULL,
  PERCENTAGE,
  KMBT_FIXED2,
  THOUSAND_SEPARATOR,
  FIXED_1,
  CUSTOMER
};

/// 12345 with "F1" is "12.3K"; from 10^15 on, "1.0E15". `showSymbol` puts "+" before a value above 0.
std::string FormatKMBT(double value, std::string_view format = "F2", bool showSymbol = false);

/// As `FormatKMBT`, in single precision; a negative value stays in plain digits.
std::string ShortScale(float value, std::string_view format);

/// `showSymbol` puts "+" before a value of 0 or more. `CUSTOMER` gives no digits.
std::string Format(float value, VALUE_TYPE type, bool showSymbol = false);

/// The value × 100 that the percentage formats round: in single precision, as the value is given, unless
/// that would make a finite value infinite.
double Hundredfold(float value);

/// 3723 seconds are "1:02:03" in full and "62:03" short.
std::string ParseTimer(float seconds, bool full = false);

std::string GetRankStringSuffix(int rank);

/// At most `max` characters, ending in "..." when cut. A `max` below 4 cuts nothing.
std::string CapLength(const std::string& text, int max);

/// The first letter in upper case and the rest in lower case.
std::string ToFirstCharUpper(const std::string& text);

/// Chunks of `size` characters (at least one); the last may be shorter.
std::vector<std::string> SplitArray(const std::string& text, int size);

}  // namespace OrvixUtils::StringTool

namespace OrvixUtils::StringExtensions {

using StringTool::CapLength;
using StringTool::ToFirstCharUpper;

/// Rows at `split2`, cells at `split1`. An empty text has no rows.
std::vector<std::vector<std::string>> Split2DArray(std::string_view s, char split1, char split2);

/// Rows at `split1`, cells at `split2`.
std::vector<std::vector<std::string>> SplitTwice(std::string_view s, char split1, char split2);

}  // namespace OrvixUtils::StringExtensions
