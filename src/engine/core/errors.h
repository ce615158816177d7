#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

/// The program cannot go on: no display, a missing asset, a bad setting. Its text is the one line the
/// player sees.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Where an exception came from: a kind of callback and, when there is one, the class it belongs to.
struct Origin {
  std::string_view callback;
  const std::type_info* type = nullptr;
};

/// Exceptions that reach the engine. Main thread only.
namespace Errors {

/// Logs and counts one. A `FatalError` is also kept for `ThrowIfFatal`.
void Report(const std::exception_ptr& error, Origin origin);

int UncaughtCount();

/// Throws the first `FatalError` reported, now that no game code is on the stack.
void ThrowIfFatal();

/// Runs `action`; an exception is reported and goes no further. False when there was one.
template <class Action>
bool Guard(Origin origin, Action&& action) {
  try {
    action();
    return true;
  } catch (...) {
    Report(std::current_exception(), origin);
    return false;
  }
}

}  // namespace Errors
