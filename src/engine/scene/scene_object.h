#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

/// Whether a search also enters hidden objects.
enum class Search { Active, All };

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene that owns its components and children. Plain references to objects and
/// components hold to the end of the frame; whatever is stored is a `Ref`. Main thread only.
class SceneObject final : public Transform {
 public:
  /// A new, active object at the top of the scene.
  static SceneObject& Create(std::string name);

  /// A new object outside every scene, to be cloned. Nothing in it wakes, and no scene search finds it.
  static SceneObject& CreateTemplate(std::string name);

  /// How many objects the scene holds, templates aside.
  static int LiveCount();

  std::string name;
  std::string tag;

  /// The physics layer, 0 to 31.
  int layer = 0;

  /// The object's own flag, whatever its parents are.
  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }

  /// Components wake, and hear that they are enabled or disabled, inside this call.
  void SetActive(bool value);

  /// Empty at the top of the scene.
  Ref<SceneObject> Parent() const;

  /// Becomes the last child of `parent`, or a top object of the scene when that is empty.
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);

  SceneObject& AddChild(std::string childName);
  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject& Child(int index) const { return *children.at(index); }

  /// A snapshot, safe to walk while children come and go.
  std::vector<Ref<SceneObject>> Children() const;

  /// The child of that name, or the descendant at a path such as "body/title"; hidden ones too.
  Ref<SceneObject> FindChild(std::string_view path) const;

  /// True for `ancestor` itself too.
  bool IsWithin(const SceneObject& ancestor) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  /// Becomes the last sibling, which the canvas draws in front.
  void BringToFront();

  /// On an active object the component wakes inside this call, after `configure` has set its fields.
  template <class T, class Configure>
  T& Add(Configure&& configure) {
    auto component = std::make_unique<T>();
    T& added = *component;
    if constexpr (std::is_copy_constructible_v<T>) {
      static_cast<Component&>(added).copier = [](const Component& source) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(source));
      };
    }
    Attach(std::move(component));
    configure(added);
    Introduce(added);
    return added;
  }

  template <class T>
  T& Add() {
    return Add<T>([](T&) {});
  }

  /// The first component that is a `T`, which may be an interface; empty when there is none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }

  template <class T>
  T& GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? *found : Add<T>();
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    AppendOwn(found);
    return found;
  }

  /// On this object or the nearest above it that has one.
  template <class T>
  Ref<T> GetAbove() const {
    const Ref<T> found = Get<T>();
    return found || !Holder() ? found : Holder()->GetAbove<T>();
  }

  /// On this object and all below it, depth first. `Search::Active` leaves out every object whose own flag
  /// is off, this one included, with all below it.
  template <class T>
  std::vector<Ref<T>> GetAllBelow(Search search = Search::Active) const {
    std::vector<Ref<T>> found;
    AppendBelow(found, search);
    return found;
  }

  /// The first of `GetAllBelow`.
  template <class T>
  Ref<T> GetBelow(Search search = Search::Active) const {
    if (search == Search::Active && !active) return {};
    Ref<T> found = Get<T>();
    for (int i = 0; !found && i < ChildCount(); ++i) found = children[i]->GetBelow<T>(search);
    return found;
  }

  /// For a walk that adds and removes none.
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  /// Destroys one of this object's components at once.
  void Remove(Component& component);

  /// Offers the message to each component of this object, and logs it when none takes it.
  void Send(const Message& message);

  /// The same for this object and all above it.
  void SendUp(const Message& message);

  /// `Send` where having no receiver is in order. True when there was one.
  bool Offer(const Message& message);

  /// A copy of this object and all below it, named with "(Clone)", with this local pose under `parent` or
  /// at the top of the scene. An active copy wakes inside this call.
  SceneObject& Instantiate(Ref<SceneObject> parent = {}) const;

  /// Lifts the top object above this one out of its scene, so that it outlives scene loads.
  void KeepAcrossScenes();

  /// At the end of this frame, or of the frame in which `delay` seconds have passed.
  void Destroy(float delay = 0);

  /// References read as empty when this returns. Safe from the object's own callbacks.
  void DestroyNow();

 private:
  friend class Lifecycle;

  explicit SceneObject(std::string name) : name(std::move(name)) {}
  SceneObject(const SceneObject& source);

  /// The parent, or the unseen root that holds a top object.
  SceneObject* Holder() const { return static_cast<SceneObject*>(above); }

  void Attach(std::unique_ptr<Component> component);
  void Introduce(Component& component);
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  void MoveUnder(SceneObject& holder, Keep keep);
  void Announce(CloneScope& scope) const;
  int DescendantCount() const;

  template <class T>
  void AppendOwn(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }

  template <class T>
  void AppendBelow(std::vector<Ref<T>>& found, Search search) const {
    if (search == Search::Active && !active) return;
    AppendOwn(found);
    for (const auto& child : children) child->AppendBelow(found, search);
  }

  bool active = true;
  bool activeInHierarchy = false;
  bool dying = false;
  bool isRoot = false;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<SceneObject>> children;
};
