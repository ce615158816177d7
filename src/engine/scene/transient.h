#pragma once

#include <utility>

/// A component's run-time state that a clone must not inherit: the copy starts from `T{}`.
template <class T>
class Transient {
 public:
  Transient() = default;
  Transient(const Transient&) {}
  Transient& operator=(const Transient&) = delete;

  Transient& operator=(T next) {
    value = std::move(next);
    return *this;
  }

  T& operator*() { return value; }
  const T& operator*() const { return value; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }

 private:
  T value{};
};
