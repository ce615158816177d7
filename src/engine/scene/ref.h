#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

class Referable;

/// A slot of the table of live things, and which of the slot's tenants is meant.
struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  /// Null once the target is destroyed.
  Referable* Resolve() const;

  /// During a clone, the handle of the target's copy when the target is among what is cloned.
  Handle Reaimed() const;

  bool operator==(const Handle&) const = default;
};

/// What a `Ref` can point at: scene objects and components. Main thread only.
class Referable {
 public:
  virtual ~Referable();
  Referable& operator=(const Referable&) = delete;

  Handle GetHandle() const { return handle; }

  /// Never given to anything else in this run.
  std::uint64_t InstanceId() const { return std::uint64_t{handle.generation} << 32 | handle.slot; }

  /// The memory of a destroyed thing stays valid to the end of the frame.
  bool IsDestroyed() const { return !handle.Resolve(); }

 protected:
  Referable();
  Referable(const Referable& source);

  /// Empties every `Ref` to this.
  void Revoke();

 private:
  Handle handle;
};

/// While one lives, copying a `Ref` to something it was told of gives a `Ref` to that thing's copy.
class CloneScope {
 public:
  CloneScope();
  ~CloneScope();
  CloneScope(const CloneScope&) = delete;
  CloneScope& operator=(const CloneScope&) = delete;

  /// Sets a handle aside for the copy of `source`. Call for all sources before copying any.
  void Expect(const Referable& source);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A weak reference to a scene object, a component, or an interface that a component implements. It reads
/// as empty once its target is destroyed, and using an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const Ref& other) : handle(other.handle.Reaimed()) {}
  Ref& operator=(const Ref&) = default;

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) {
    if (target) handle = dynamic_cast<const Referable&>(*target).GetHandle();
  }

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : handle(other.GetHandle()) {}

  /// For use on the spot; null when empty.
  T* Peek() const {
    if constexpr (std::derived_from<T, Referable>) {
      return static_cast<T*>(handle.Resolve());
    } else {
      return dynamic_cast<T*>(handle.Resolve());
    }
  }

  T& operator*() const {
    T* target = Peek();
    if (!target) ThrowEmptyRef(typeid(T));
    return *target;
  }

  T* operator->() const { return &**this; }
  explicit operator bool() const { return handle.Resolve() != nullptr; }

  /// All empty references are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.handle.Resolve() == b.handle.Resolve(); }
  friend bool operator==(const Ref& a, const Referable& b) { return a.handle.Resolve() == &b; }

  Handle GetHandle() const { return handle; }

 private:
  Handle handle;
};

/// The thing whose life bounds a stored action. `Owner()` is nobody, and never gone.
class Owner {
 public:
  Owner() = default;
  Owner(const Referable& owner) : handle(owner.GetHandle()), isSomebody(true) {}
  Owner(const Referable* owner) : Owner(*owner) {}

  template <class T>
  Owner(const Ref<T>& owner) : handle(owner.GetHandle()), isSomebody(true) {}

  bool IsGone() const { return isSomebody && !handle.Resolve(); }
  bool operator==(const Owner&) const = default;

 private:
  Handle handle;
  bool isSomebody = false;
};
