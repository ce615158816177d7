/*
 * Turns the compiler's mangled type names into readable ones, falling back to the raw name when
 * demangling fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  // Cut before the search for "::", or `A<b::C>` would give "C>".
  name = name.substr(0, name.find('<'));
  const auto scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}
