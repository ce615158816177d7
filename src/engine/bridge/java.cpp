/*
 * Keeps one registry of classes by name together with the current activity; looking up either
 * throws `JavaError` while it is missing. Calls under way are counted apart from it in an atomic,
 * because they may begin and end on other threads.
 */
#include "engine/bridge/java.h"

#include <atomic>

#include "engine/core/forever.h"

namespace Java {
namespace {

struct Registry {
  std::map<std::string, JavaObject> classes;
  JavaRef activity;
};

std::atomic<int> callsUnderWay = 0;

}  // namespace

JavaObject& RegisterClass(const std::string& name) {
  return Forever<Registry>().classes.insert_or_assign(name, JavaObject(name)).first->second;
}

void UnregisterClass(const std::string& name) { Forever<Registry>().classes.erase(name); }

const JavaObject& Class(const std::string& name) {
  const auto& classes = Forever<Registry>().classes;
  const auto found = classes.find(name);
  if (found == classes.end()) throw JavaError("no Java class " + name);
  return found->second;
}

void SetCurrentActivity(JavaRef activity) { Forever<Registry>().activity = std::move(activity); }

JavaRef CurrentActivity() {
  if (!Forever<Registry>().activity) throw JavaError("there is no current activity");
  return Forever<Registry>().activity;
}

PendingCall BeginCall() {
  ++callsUnderWay;
  // The pointer exists for its deleter: the count drops once, when the last copy goes, on
  // whichever thread that happens.
  return PendingCall(&callsUnderWay, [](void*) { --callsUnderWay; });
}

int CallsUnderWay() { return callsUnderWay; }

}  // namespace Java
