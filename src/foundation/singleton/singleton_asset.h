#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/type_name.h"

namespace OrvixUtils {

/// Base of a settings asset under "config/" and its type's name. The phone's variant is preferred, and an
/// asset of defaults stands in for a missing one. Main thread only.
template <class T>
class SingletonAsset {
 public:
  virtual ~SingletonAsset() = default;

  static T* Instance() {
    if (!m_instance) m_instance = Resources::Load<T>(GetPath() + "_Android");
    if (!m_instance) m_instance = Resources::Load<T>(GetPath());
    if (!m_instance) m_instance = std::make_shared<T>();
    return m_instance.get();
  }

  /// The next read loads it again. The old one is kept, so that no pointer handed out before dangles.
  static void Destroy() {
    if (m_instance) Forgotten().push_back(std::exchange(m_instance, nullptr));
  }

  /// A hook for derived assets.
  virtual void Load() {}

 private:
  static std::string GetPath() { return "config/" + TypeName(typeid(T)); }

  static std::vector<std::shared_ptr<T>>& Forgotten() {
    static std::vector<std::shared_ptr<T>> forgotten;
    return forgotten;
  }

  static inline std::shared_ptr<T> m_instance;
};

}  // namespace OrvixUtils
