#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/events/listener.h"

namespace OrvixEvents {

/// Listeners by event name; all of one name take the same arguments. Main thread only.
class EventTarget {
 public:
  /// A listener of another signature is logged and refused. Adding a name's only listener again does nothing.
  void Listen(const std::string& name, Listener listener);

  /// Removes its last occurrence.
  void Remove(const std::string& name, const Listener& listener);

  /// Calls those that were listening when it began, in the order added. An exception passes to the raiser.
  void Dispatcher(const std::string& name, const Arguments& arguments) const;

  /// Removes the owner's listeners from every name, and the names left without one.
  void RemoveTarget(Owner owner);

  void RemoveAll() { ListenerDictionary.clear(); }
  void Dispose() { RemoveAll(); }

 private:
  std::map<std::string, std::vector<Listener>> ListenerDictionary;
};

/// Removes the last occurrence, if any.
void RemoveLast(std::vector<Listener>& listeners, const Listener& listener);

}  // namespace OrvixEvents
