#pragma once

#include "engine/bridge/java_object.h"

/// The bridge to the platform's Java. Here the classes are those that stand-ins have registered. Main
/// thread only, but for `PendingCall` and `CallsUnderWay`.
namespace Java {

/// Makes a class known, in place of any of that name. Define its static methods on the result.
JavaObject& RegisterClass(const std::string& name);
void UnregisterClass(const std::string& name);

/// For static calls: `Java::Class("android.os.Process").Call<int>("myPid")`. Throws `JavaError` when there
/// is no such class.
const JavaObject& Class(const std::string& name);

void SetCurrentActivity(JavaRef activity);

/// Throws `JavaError` when there is none.
JavaRef CurrentActivity();

/// Held by a plug-in for as long as one of its threads owes the game a callback, so that a simulated clock
/// does not run away from it. Copies share one count.
using PendingCall = std::shared_ptr<void>;
[[nodiscard]] PendingCall BeginCall();
int CallsUnderWay();

}  // namespace Java
