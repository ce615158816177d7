#include "foundation/events/event_target.h"

#include <algorithm>

#include "engine/core/log.h"

namespace OrvixEvents {

void RemoveLast(std::vector<Listener>& listeners, const Listener& listener) {
  const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
  if (found != listeners.rend()) listeners.erase(std::prev(found.base()));
}

void EventTarget::Listen(const std::string& name, Listener listener) {
  auto& listeners = ListenerDictionary[name];
  std::erase_if(listeners, std::mem_fn(&Listener::IsGone));
  if (listeners.size() == 1 && listeners[0] == listener) return;
  if (!listeners.empty() && !listener.HasSignatureOf(listeners[0])) {
    return Log::Error("Linsten: {} Error,You Must linsten Same Signed Function", name);
  }
  listeners.push_back(std::move(listener));
}

void EventTarget::Remove(const std::string& name, const Listener& listener) {
  auto& listeners = ListenerDictionary[name];
  RemoveLast(listeners, listener);
  if (listeners.empty()) ListenerDictionary.erase(name);
}

void EventTarget::Dispatcher(const std::string& name, const Arguments& arguments) const {
  const auto found = ListenerDictionary.find(name);
  if (found == ListenerDictionary.end()) return;
  for (const Listener& listener : std::vector(found->second)) listener(arguments);
}

void EventTarget::RemoveTarget(Owner owner) {
  for (auto entry = ListenerDictionary.begin(); entry != ListenerDictionary.end();) {
    std::erase_if(entry->second, [owner](const Listener& listener) { return listener.IsOwnedBy(owner); });
    entry = entry->second.empty() ? ListenerDictionary.erase(entry) : std::next(entry);
  }
}

}  // namespace OrvixEvents
