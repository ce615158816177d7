#pragma once

#include "engine/scene/component.h"

namespace Quillmere {

/// Base of a component that stores its one instance itself.
template <class T>
class ComponentSingleton : public Component {
 public:
  static Ref<T> GetSingleton() { return Instance; }

  static inline Ref<T> Instance;
};

}  // namespace Quillmere
