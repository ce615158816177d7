#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/lifecycle.h"

/// Fills an object with children and components. It runs while that object is dormant, so every field is
/// set before anything wakes.
using Builder = std::function<void(SceneObject&)>;

/// A template that is built anew for each instance instead of being kept in memory.
struct Blueprint {
  std::string name;
  Builder build;

  /// As `SceneObject::Instantiate`.
  SceneObject& Instantiate(Ref<SceneObject> parent = {}) const;

  /// As `SceneObject::CreateTemplate`.
  SceneObject& MakeTemplate() const;
};

/// A scene on its way in.
struct SceneLoad {
  /// While false, the loaded scene waits behind the current one.
  bool allowActivation = true;
  bool isDone = false;
};

/// Main thread only.
namespace Scenes {

/// A scene's index is its place among those registered. The children that `build` adds are its top objects.
void Register(std::string name, Builder build);

/// The scene replaces the current one at the start of the next frame in which its activation is allowed. A
/// later load overtakes one that still waits. Throws for a scene that is not registered.
std::shared_ptr<SceneLoad> Load(const std::string& name);
std::shared_ptr<SceneLoad> Load(int index);

const std::string& CurrentName();

/// The first active object of that name.
Ref<SceneObject> Find(std::string_view name);

/// Every `T` on an active object, depth first; the scene's before those kept across loads.
template <class T>
std::vector<Ref<T>> FindAll() {
  auto found = Lifecycle::SceneRoot().GetAllBelow<T>();
  for (const auto& kept : Lifecycle::KeptRoot().GetAllBelow<T>()) found.push_back(kept);
  return found;
}

template <class T>
Ref<T> FindFirst() {
  const auto found = Lifecycle::SceneRoot().GetBelow<T>();
  return found ? found : Lifecycle::KeptRoot().GetBelow<T>();
}

/// For the frame loop.
void RunPendingLoad();

}  // namespace Scenes

namespace Resources {

/// Puts an object template under a path; it is built at the first load and named for the path's last part.
void RegisterTemplate(const std::string& path, Builder build);

/// Empty when there is none.
Ref<SceneObject> LoadTemplate(const std::string& path);

}  // namespace Resources
