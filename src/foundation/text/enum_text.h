#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

/// Calls `visit(name, value)` for each enumerator of an enumeration with a `BOOST_DESCRIBE_ENUM`.
template <class Enum, class Visit>
void ForEachEnumerator(Visit visit) {
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
      [&](auto enumerator) { visit(enumerator.name, enumerator.value); });
}

/// The number as text when the value has no name.
template <class Enum>
std::string EnumName(Enum value) {
  std::string found = std::to_string(static_cast<int>(value));
  ForEachEnumerator<Enum>([&](const char* name, Enum each) {
    if (each == value) found = name;
  });
  return found;
}

/// The enumerator of exactly that name.
template <class Enum>
std::optional<Enum> EnumFromName(std::string_view text) {
  std::optional<Enum> found;
  ForEachEnumerator<Enum>([&](const char* name, Enum each) {
    if (name == text) found = each;
  });
  return found;
}
