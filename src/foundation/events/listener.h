#pragma once

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/ref.h"

namespace OrvixEvents {

using Arguments = std::vector<std::any>;

/// What a value travels as: any text as a `std::string`, an object or component as its `Ref`.
template <class T, class Plain = std::decay_t<T>, class Target = std::remove_pointer_t<Plain>>
using Carried = std::conditional_t<
    std::is_base_of_v<Referable, Target>, Ref<Target>,
    std::conditional_t<std::is_convertible_v<Plain, std::string_view>, std::string, Plain>>;

/// A method of a component, or a free function. Two that name the same owner and method are equal, so one
/// built afresh removes the one that was added.
class Listener {
 public:
  template <class T, class Base, class Result, class... Parameters>
  Listener(T* receiver, Result (Base::*method)(Parameters...))
      : Listener(receiver, method, std::function<void(Parameters...)>(std::bind_front(method, receiver))) {}

  template <class Result, class... Parameters>
  Listener(Result (*function)(Parameters...))
      : Listener({}, function, std::function<void(Parameters...)>(function)) {}

  /// Does nothing once the owner is destroyed. Throws when the arguments do not fit.
  void operator()(const Arguments& arguments) const {
    if (!IsGone()) call(arguments);
  }

  bool IsGone() const { return owner.IsGone(); }
  bool IsOwnedBy(Owner other) const { return owner == other; }
  bool HasSignatureOf(const Listener& other) const { return signature == other.signature; }

  template <class... Parameters>
  bool Takes() const {
    return signature == typeid(void(Carried<Parameters>...));
  }

  bool operator==(const Listener& other) const {
    return owner == other.owner && methodBytes == other.methodBytes;
  }

 private:
  template <class Method, class... Parameters>
  Listener(Owner owner, Method method, std::function<void(Parameters...)> action)
      : owner(owner),
        methodBytes(reinterpret_cast<const char*>(&method), sizeof method),
        signature(typeid(void(Carried<Parameters>...))),
        call([action](const Arguments& arguments) {
          Apply(action, arguments, std::index_sequence_for<Parameters...>());
        }) {}

  template <class... Parameters, std::size_t... index>
  static void Apply(const std::function<void(Parameters...)>& action, const Arguments& arguments,
                    std::index_sequence<index...>) {
    if (arguments.size() != sizeof...(Parameters))
      throw std::invalid_argument("The listener takes other arguments than were raised.");
    action(Unpack<Parameters>(arguments[index])...);
  }

  template <class Parameter>
  static decltype(auto) Unpack(const std::any& argument) {
    const auto& carried = std::any_cast<const Carried<Parameter>&>(argument);
    if constexpr (std::is_base_of_v<Referable, std::remove_cvref_t<Parameter>>) {
      return *carried;
    } else {
      return carried;
    }
  }

  Owner owner;
  std::string methodBytes;
  std::type_index signature;
  std::function<void(const Arguments&)> call;
};

}  // namespace OrvixEvents
