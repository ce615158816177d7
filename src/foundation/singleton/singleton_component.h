#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

/// Where the object of a service component comes from and how long it stays.
enum class ServiceObject { FoundOrMadeAndKept, MadeAndKept, MadeForTheScene };

/// A component with one instance, on an object named "[Type]". The first read of `Instance` makes it, and so
/// does the first after it was destroyed. One that a scene carries under another name is not seen. An object
/// of the name that is found below another is moved to the top, keeping its place, before it is kept.
template <class T, ServiceObject kind>
class ServiceComponent : public Component {
 public:
  /// Empty only when an object of the name was found that lacks the component.
  static Ref<T> Instance() {
    CreateInstance();
    return m_instance;
  }

  static void CreateInstance() {
    if (m_instance) return;
    const std::string name = "[" + TypeName(typeid(T)) + "]";
    Ref<SceneObject> object = kind == ServiceObject::FoundOrMadeAndKept ? Scenes::Find(name) : nullptr;
    if (object) {
      m_instance = object->Get<T>();
      // Kept alone: the tree it was found in stays with its scene.
      object->SetParent({});
    } else {
      object = SceneObject::Create(name);
      // Stored before it wakes, so that reading `Instance` from there makes no second one.
      object->Add<T>([](T& made) { m_instance = made; });
    }
    if (kind != ServiceObject::MadeForTheScene) object->KeepAcrossScenes();
  }

 protected:
  void OnQuit() override {
    if (m_instance) m_instance->Object().Destroy();
  }

 private:
  static inline Ref<T> m_instance;
};

namespace OrvixUtils {

template <class T>
using SingletonComponent = ServiceComponent<T, ServiceObject::FoundOrMadeAndKept>;

template <class T>
using SceneComponent = ServiceComponent<T, ServiceObject::MadeForTheScene>;

}  // namespace OrvixUtils

namespace Quillmere {

template <class T>
using SingletonComponent = ServiceComponent<T, ServiceObject::MadeAndKept>;

}  // namespace Quillmere
