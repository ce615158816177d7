#pragma once

#include <utility>
#include <vector>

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

  /// The next read makes a fresh one. The old one is forgotten, not freed, so that no pointer handed out
  /// before dangles.
  static void Destroy() {
    if (m_instance) Forgotten().push_back(std::exchange(m_instance, nullptr));
  }

 private:
  static std::vector<T*>& Forgotten() {
    static auto* const forgotten = new std::vector<T*>;
    return *forgotten;
  }

  static inline T* m_instance = nullptr;
};

}  // namespace OrvixUtils
