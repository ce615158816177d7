#pragma once

#include <utility>

namespace OrvixUtils {

/// Base of a plain service that is made on first use and outlives every other static. Main thread only.
template <class T>
class Singleton {
 public:
  static T* Instance() {
    if (!m_instance) m_instance = new T();
    return m_instance;
  }
  static T* I() { return Instance(); }

  /// The next read makes a fresh one.
  static void Destroy() { delete std::exchange(m_instance, nullptr); }

 private:
  static inline T* m_instance = nullptr;
};

}  // namespace OrvixUtils
