/*
 * Turns cell text into typed fields and back by overload, so the static type of the field picks
 * the conversion. A type that has no `ReadCell` here has to be converted by the caller. One with
 * an empty `csvTypeName`, such as bool, can still be read but has no type name to be written with.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/text/enum_text.h"
#include "foundation/text/number_text.h"
#include "foundation/text/strings.h"

namespace OrvixUtils::EasyCSV {

/// What the type line of a table calls a field's type; empty for a type that tables are not written with.
template <class T>
constexpr std::string_view csvTypeName = "";
template <>
inline constexpr std::string_view csvTypeName<int> = "int";
template <>
inline constexpr std::string_view csvTypeName<std::int64_t> = "long";
template <>
inline constexpr std::string_view csvTypeName<float> = "float";
template <>
inline constexpr std::string_view csvTypeName<std::string> = "string";
template <>
inline constexpr std::string_view csvTypeName<std::vector<int>> = "int[]";
template <>
inline constexpr std::string_view csvTypeName<std::vector<std::int64_t>> = "long[]";
template <>
inline constexpr std::string_view csvTypeName<std::vector<float>> = "float[]";
template <>
inline constexpr std::string_view csvTypeName<std::vector<std::string>> = "string[]";

template <class T>
concept CsvNumber = std::same_as<T, int> || std::same_as<T, std::int64_t> || std::floating_point<T>;

// A cell's text into a field. Only a single number can fail, by throwing.
inline void ReadCell(const std::string& text, std::string& field) { field = text; }
// Any other text, such as "TRUE" or "yes", gives false.
inline void ReadCell(const std::string& text, bool& field) { field = text == "1" || text == "true"; }
inline void ReadCell(const std::string& text, std::vector<std::string>& field) {
  field = Strings::Split(text, ',');
}

template <CsvNumber T>
void ReadCell(const std::string& text, T& field) {
  field = NumberText::Parse<T>(text);
}

template <CsvNumber T>
void ReadCell(const std::string& text, std::vector<T>& field) {
  field.clear();
  // A part that does not parse becomes 0 and keeps its place, so "1,x,3" gives 1, 0, 3.
  for (const auto& part : Strings::Split(text, ','))
    field.push_back(NumberText::TryParse<T>(part).value_or(0));
}

template <class Enum>
  requires boost::describe::has_describe_enumerators<Enum>::value
void ReadCell(const std::string& text, Enum& field) {
  // Text that matches nothing leaves the zero value, even where no enumerator has it.
  field = Enum{};
  ForEachEnumerator<Enum>([&](const char* name, Enum value) {
    const bool isNamed = Strings::ToLower(name) == Strings::ToLower(text);
    // Text that is no number yields an empty optional, which equals no int, so then only the name
    // can match.
    if (isNamed || NumberText::TryParse<int>(text) == static_cast<int>(value)) field = value;
  });
}

inline std::string CellText(const std::string& field) { return field; }
std::string CellText(CsvNumber auto field) { return NumberText::Format(field); }

// Needs the single-value overloads above it: a built-in element type brings no namespace in which
// a later one could be found. A list of 1 and 2 gives "1,2".
template <class T>
std::string CellText(const std::vector<T>& field) {
  std::vector<std::string> parts;
  for (const T& element : field) parts.push_back(CellText(element));
  return Strings::Join(parts, ",");
}

}  // namespace OrvixUtils::EasyCSV
