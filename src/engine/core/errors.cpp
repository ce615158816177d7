/*
 * Sorts exceptions that reached the engine: ordinary ones are logged, and the first fatal one is
 * held until ThrowIfFatal throws it.
 */
#include "engine/core/errors.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace Errors {
namespace {

int uncaught = 0;
std::exception_ptr fatal;

}  // namespace

void Report(const std::exception_ptr& error, Origin origin) {
  ++uncaught;
  const std::string owner = origin.type ? " of " + TypeName(*origin.type) : "";
  try {
    // Throwing it again is the way to learn its type. FatalError must be caught first, as it is a
    // std::exception too.
    std::rethrow_exception(error);
  } catch (const FatalError&) {
    if (!fatal) fatal = error;
  } catch (const std::exception& known) {
    Log::Error("uncaught in {}{}: {}", origin.callback, owner, known.what());
  } catch (...) {
    Log::Error("uncaught in {}{}: an unknown exception", origin.callback, owner);
  }
}

int UncaughtCount() { return uncaught; }

void ThrowIfFatal() {
  // Cleared before the throw, so it is thrown once and a later one can be kept.
  if (fatal) std::rethrow_exception(std::exchange(fatal, nullptr));
}

}  // namespace Errors
