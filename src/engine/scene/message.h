#pragma once

#include <any>
#include <string_view>
#include <type_traits>

#include "engine/scene/ref.h"

/// A call by method name, with at most one argument. It lives only for the call. A scene object or component
/// travels as its `Ref` and may be received as a plain reference.
class Message {
 public:
  Message(std::string_view name) : name(name) {}
  Message(const char* name) : name(name) {}

  template <class Argument>
  Message(std::string_view name, Argument&& argument) : name(name), argument(Carried<Argument>(argument)) {}

  std::string_view Name() const { return name; }

  /// For `Component::OnMessage`: calls `method` when this message is named `methodName`, and says whether
  /// it was. Throws when the argument is not of the method's type.
  template <class T, class Base, class Result, class... Parameter>
  bool Call(std::string_view methodName, T* receiver, Result (Base::*method)(Parameter...)) const {
    if (name != methodName) return false;
    (receiver->*method)(Unpack<Parameter>()...);
    return true;
  }

 private:
  template <class T>
  static constexpr bool travelsAsRef = std::is_base_of_v<Referable, std::remove_cvref_t<T>>;

  template <class T>
  using Carried = std::conditional_t<travelsAsRef<T>, Ref<std::remove_cvref_t<T>>, std::decay_t<T>>;

  template <class T>
  decltype(auto) Unpack() const {
    const auto& carried = std::any_cast<const Carried<T>&>(argument);
    if constexpr (travelsAsRef<T>) {
      return *carried;
    } else {
      return carried;
    }
  }

  std::string_view name;
  std::any argument;
};
