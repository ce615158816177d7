/*
 * Keeps the registered scenes as blueprints and swaps one for another when the frame loop calls
 * `RunPendingLoad`. `Load` only records a request in the catalogue. The scene is then built as a
 * template, which waits until its `progress` allows activation, and `Activate` clears the current
 * scene and admits the new one. Resource templates go through the same `Blueprint` build step.
 */
#include "engine/scene/scenes.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/forever.h"
#include "engine/core/resources.h"
#include "engine/render/atlas.h"

SceneObject& Blueprint::MakeTemplate() const {
  SceneObject& object = SceneObject::CreateTemplate(name);
  try {
    build(object);
  } catch (...) {
    // The caller never receives the half-built template, so it has to be destroyed here before the
    // error travels on.
    object.DestroyNow();
    throw;
  }
  return object;
}

SceneObject& Blueprint::Instantiate(Ref<SceneObject> parent) const {
  SceneObject& object = MakeTemplate();
  object.name += "(Clone)";
  object.SetParent(parent, Keep::LocalPose);
  return object;
}

namespace Scenes {
namespace {

struct PendingLoad {
  Blueprint scene;
  std::shared_ptr<SceneLoad> progress = std::make_shared<SceneLoad>();
  // Empty until the builder has succeeded; from then on only the activation is awaited.
  Ref<SceneObject> built;
};

struct Catalogue {
  std::vector<Blueprint> scenes;
  std::string current;
  std::optional<PendingLoad> pending;
};

// Depth first in child order, without testing `parent` itself. An inactive child hides everything
// below it.
Ref<SceneObject> FindBelow(const SceneObject& parent, std::string_view name) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    SceneObject& child = parent.Child(i);
    if (!child.IsActive()) continue;
    if (child.name == name) return child;
    if (const auto found = FindBelow(child, name)) return found;
  }
  return {};
}

void Activate(const PendingLoad& load) {
  for (const auto& object : Lifecycle::SceneRoot().Children()) {
    if (object) object->DestroyNow();
  }
  Atlas::StartOver();
  // The name and `isDone` change before `Admit`, so whatever runs from there on already sees the
  // new scene as current.
  Forever<Catalogue>().current = load.scene.name;
  load.progress->isDone = true;
  Lifecycle::Admit(*load.built);
  load.built->DestroyNow();
  Lifecycle::RunStarts();
}

}  // namespace

void Register(std::string name, Builder build) {
  Forever<Catalogue>().scenes.push_back({std::move(name), std::move(build)});
}

// Of several scenes with the same name, the one registered first is loaded.
std::shared_ptr<SceneLoad> Load(const std::string& name) {
  const auto& scenes = Forever<Catalogue>().scenes;
  const auto scene = std::ranges::find(scenes, name, &Blueprint::name);
  if (scene == scenes.end()) throw std::invalid_argument("there is no scene named " + name);
  return Load(static_cast<int>(scene - scenes.begin()));
}

std::shared_ptr<SceneLoad> Load(int index) {
  auto& [scenes, current, pending] = Forever<Catalogue>();
  if (index < 0 || index >= std::ssize(scenes)) {
    throw std::invalid_argument("there is no scene of index " + std::to_string(index));
  }
  // A waiting load may have built its template already, which would otherwise stay behind. The
  // `isDone` of the overtaken load remains false.
  if (pending && pending->built) pending->built->DestroyNow();
  pending = PendingLoad{.scene = scenes[index]};
  return pending->progress;
}

const std::string& CurrentName() { return Forever<Catalogue>().current; }

Ref<SceneObject> Find(std::string_view name) {
  const auto found = FindBelow(Lifecycle::SceneRoot(), name);
  return found ? found : FindBelow(Lifecycle::KeptRoot(), name);
}

void RunPendingLoad() {
  auto& pending = Forever<Catalogue>().pending;
  if (!pending) return;
  // A failed build drops the request and leaves the current scene in place; a successful one can
  // be activated in this same call.
  if (!pending->built &&
      !Errors::Guard({"a scene's builder"}, [&] { pending->built = pending->scene.MakeTemplate(); })) {
    pending.reset();
  } else if (pending->progress->allowActivation) {
    // The request is taken out first, so a `Load` called during activation stores a new one that
    // nothing here wipes afterwards.
    Activate(*std::exchange(pending, std::nullopt));
  }
}

}  // namespace Scenes

void Resources::RegisterTemplate(const std::string& path, Builder build) {
  // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so "Coin" stays whole while
  // "Props/Coin" becomes "Coin".
  const Blueprint blueprint{path.substr(path.rfind('/') + 1), std::move(build)};
  Register<Ref<SceneObject>>(
      path, [blueprint] { return std::make_shared<Ref<SceneObject>>(blueprint.MakeTemplate()); });
}

Ref<SceneObject> Resources::LoadTemplate(const std::string& path) {
  const auto loaded = Load<Ref<SceneObject>>(path);
  return loaded ? *loaded : nullptr;
}
