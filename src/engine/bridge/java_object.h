#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

/// A class or method that is not there, or an argument or result of another type than expected.
struct JavaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class JavaObject;

/// Empty for Java's null.
using JavaRef = std::shared_ptr<JavaObject>;

/// An object on the platform's side of the bridge, or a listener that the game hands to it: a class or
/// interface name, and methods by name.
///
///     auto listener = std::make_shared<JavaObject>("com.example.Listener");
///     listener->Define("onResult", [](std::string result) { ... });
///     plugIn->Call("bind", listener);
///     plugIn->Call<bool>("isReady", "Video");
///
/// Arguments and results are `bool`, `int`, `std::int64_t`, `std::string` or `JavaRef`. A method runs on
/// its caller's thread; define them all before another thread gets the object.
class JavaObject {
 public:
  explicit JavaObject(std::string className) : className(std::move(className)) {}
  virtual ~JavaObject() = default;

  const std::string& ClassName() const { return className; }

  template <class Body>
  void Define(const std::string& method, Body body) {
    methods[method] = Wrap(std::function(std::move(body)));
  }

  /// Throws `JavaError`, and whatever the method throws. A null result reads as the empty text.
  template <class Result = void, class... Arguments>
  Result Call(const std::string& method, Arguments... arguments) const {
    [[maybe_unused]] const Value result = Invoke(method, {Value(std::move(arguments))...});
    if constexpr (!std::is_void_v<Result>) return As<Result>(result);
  }

 private:
  using Value = std::variant<JavaRef, bool, int, std::int64_t, std::string>;
  using Method = std::function<Value(const std::vector<Value>&)>;

  template <class T>
  static T As(const Value& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    if (std::is_same_v<T, std::string> && value == Value()) return T();
    throw JavaError("a Java value is of another type than expected");
  }

  template <class Result, class... Parameters>
  static Method Wrap(std::function<Result(Parameters...)> body) {
    return [body](const std::vector<Value>& arguments) {
      if (arguments.size() != sizeof...(Parameters)) throw JavaError("a Java call has the wrong arguments");
      return [&]<std::size_t... place>(std::index_sequence<place...>) -> Value {
        const auto run = [&] { return body(As<std::decay_t<Parameters>>(arguments[place])...); };
        if constexpr (std::is_void_v<Result>) {
          run();
          return {};
        } else {
          return run();
        }
      }(std::index_sequence_for<Parameters...>());
    };
  }

  Value Invoke(const std::string& method, const std::vector<Value>& arguments) const;

  std::string className;
  std::map<std::string, Method> methods;
};
