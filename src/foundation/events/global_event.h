#pragma once

#include "engine/core/forever.h"
#include "foundation/events/event_target.h"

/// The event bus of the process; see `EventTarget`. Main thread only.
///
///     GlobalEvent::AddListener("ShowTips", this, &UITips::ToShowTips);  // in OnEnable
///     GlobalEvent::Dispatcher("ShowTips", "Hello");
namespace OrvixEvents::GlobalEvent {

/// A listener that is known to take these arguments.
template <class... Args>
struct GlobalDelegate : Listener {
  template <class T, class Base, class Result>
  GlobalDelegate(T* receiver, Result (Base::*method)(Args...)) : Listener(receiver, method) {}
  GlobalDelegate(void (*function)(Args...)) : Listener(function) {}
};

inline EventTarget& Target() {
  static EventTarget& _target = Forever<EventTarget>();
  return _target;
}
inline void SetTarget(EventTarget target) { Target() = std::move(target); }

inline void Listen(const std::string& name, Listener listener) { Target().Listen(name, std::move(listener)); }
inline void Remove(const std::string& name, const Listener& listener) { Target().Remove(name, listener); }

/// `listener` is a component and its method, a free function, or a `Listener`.
void AddListener(const std::string& name, auto... listener) { Listen(name, Listener(listener...)); }
void RemoveListener(const std::string& name, auto... listener) { Remove(name, Listener(listener...)); }

template <class... Values>
void Dispatcher(const std::string& name, Values&&... values) {
  Target().Dispatcher(name, {std::any(Carried<Values>(values))...});
}

inline void RemoveTarget(Owner owner) { Target().RemoveTarget(owner); }
inline void RemoveAll() { Target().RemoveAll(); }
inline void Dispose() { Target().Dispose(); }

}  // namespace OrvixEvents::GlobalEvent

namespace GlobalEvent = OrvixEvents::GlobalEvent;
