#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

/// An action to store and run later. It does nothing when it is unset or its owner is gone, so the action
/// may capture the owner's `this`: `Callback<>(this, [this] { Close(); })`.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(Owner owner, std::function<void(Args...)> action) : owner(owner), action(std::move(action)) {}

  explicit operator bool() const { return action && !owner.IsGone(); }
  bool IsOwnedBy(Owner other) const { return owner == other; }

  void operator()(Args... args) const {
    if (!*this) return;
    // The action may replace this very callback while it runs.
    const auto running = action;
    running(args...);
  }

 private:
  Owner owner;
  std::function<void(Args...)> action;
};

/// A list of listeners, called in order: those bound on the template first, then those added at run time.
/// A clone keeps only the bound ones, re-aimed at the copy.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event& source) : bound(source.bound) {}
  Event& operator=(const Event&) = delete;

  /// `method` is a member of the target, or a function of it that captures no raw pointer. It takes the
  /// event's arguments or none.
  template <class T, class Method>
  void Bind(T& target, Method method) {
    bound.push_back([target = Ref<T>(target), method]([[maybe_unused]] Args... args) {
      if (!target) return;
      if constexpr (std::invocable<Method, T&, Args...>) {
        std::invoke(method, *target, args...);
      } else {
        std::invoke(method, *target);
      }
    });
  }

  /// The listener is dropped when its owner is destroyed.
  void Add(Owner owner, std::function<void(Args...)> listener) {
    std::erase_if(added, [](const Callback<Args...>& old) { return !old; });
    added.emplace_back(owner, std::move(listener));
  }

  template <class T, class Base, class Result, class... Parameters>
  void Add(T* owner, Result (Base::*method)(Parameters...)) {
    Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Removes what `owner` added.
  void Remove(Owner owner) {
    std::erase_if(added, [owner](const Callback<Args...>& listener) { return listener.IsOwnedBy(owner); });
  }

  /// Removes all that was added at run time.
  void Clear() { added.clear(); }

  /// Whether a raise now would reach anyone.
  bool HasListeners() const {
    return !bound.empty() ||
           std::ranges::any_of(added, [](const auto& listener) { return static_cast<bool>(listener); });
  }

  /// Listeners may change the list; the change counts from the next raise.
  void Raise(Args... args) const {
    const auto boundNow = bound;
    const auto addedNow = added;
    for (const auto& listener : boundNow) listener(args...);
    for (const auto& listener : addedNow) listener(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> bound;
  std::vector<Callback<Args...>> added;
};
