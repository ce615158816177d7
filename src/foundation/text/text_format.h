#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A text or a number for a placeholder.
struct FormatArgument {
  FormatArgument(std::string text) : value(std::move(text)) {}
  FormatArgument(const char* text) : value(std::string(text)) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}

  std::variant<std::string, std::int64_t, float, double> value;
};

using FormatArguments = std::vector<FormatArgument>;

/// Fills "{0}" and "{1:F2}" (see `NumberText::Format`); "{{" and "}}" stand for braces. For formats that are
/// data, such as translations, so a bad one is logged and returned as it stands.
std::string FormatText(std::string_view format, const FormatArguments& arguments);
