/*
 * Maintains the tree of objects, in which each object owns its components and children and knows
 * its holder. Every top object hangs under an unseen root, so creating, moving and cloning all
 * come down to `Adopt` and `Detach`. Those two only relink; the callers then have `Lifecycle`
 * bring activity in line, which runs the callbacks. Walks that run callbacks use snapshots of
 * `Ref`, because a callback may change the tree.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/lifecycle.h"

namespace {

// `item` must be in the list. The caller becomes its owner, so dropping the result deletes it.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& item) {
  const auto place = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
  auto taken = std::move(*place);
  list.erase(place);
  return taken;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name) {
  return Lifecycle::SceneRoot().AddChild(std::move(name));
}

SceneObject& SceneObject::CreateTemplate(std::string name) {
  return Lifecycle::TemplateRoot().AddChild(std::move(name));
}

int SceneObject::LiveCount() {
  return Lifecycle::SceneRoot().DescendantCount() + Lifecycle::KeptRoot().DescendantCount();
}

// Copies the subtree without waking it: `activeInHierarchy` starts out false, and the copy has no
// holder until it is adopted.
SceneObject::SceneObject(const SceneObject& source)
    : Transform(source), name(source.name), tag(source.tag), layer(source.layer), active(source.active) {
  above = nullptr;
  for (const auto& component : source.components) {
    const Component& original = *component;
    // `Add` sets a copier only for component types that can be copied.
    if (!original.copier) throw std::logic_error("a " + TypeName(typeid(original)) + " cannot be cloned");
    Attach(original.copier(original));
  }
  for (const auto& child : source.children) Adopt(std::unique_ptr<SceneObject>(new SceneObject(*child)));
}

void SceneObject::SetActive(bool value) {
  active = value;
  Lifecycle::RefreshActivity(*this);
}

// Roots stay hidden: a top object reads as having no parent.
Ref<SceneObject> SceneObject::Parent() const { return Holder() && !Holder()->isRoot ? Holder() : nullptr; }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  MoveUnder(parent ? *parent : Lifecycle::SceneRoot(), keep);
}

SceneObject& SceneObject::AddChild(std::string childName) {
  SceneObject& child = Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(childName))));
  // Can be set directly, with no refresh, because a new child is active itself and has no
  // components to call.
  child.activeInHierarchy = activeInHierarchy;
  return child;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> snapshot;
  snapshot.reserve(children.size());
  for (const auto& child : children) snapshot.emplace_back(child.get());
  return snapshot;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    // For "body/title" this finds "body" and asks it for "title". Only the first child of a name
    // is entered, so a second "body" is never searched.
    return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (Holder() && Holder()->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
  if (!Holder()) return 0;
  const auto& siblings = Holder()->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!Holder()) return;
  auto& siblings = Holder()->children;
  auto self = TakeOut(siblings, *this);
  // The count is taken with this object already out, so it is the last valid place: among three
  // siblings, an index of 9 becomes 2.
  siblings.insert(siblings.begin() + std::clamp(index, 0, Holder()->ChildCount()), std::move(self));
}

void SceneObject::BringToFront() {
  if (Holder()) SetSiblingIndex(Holder()->ChildCount());
}

void SceneObject::Remove(Component& component) {
  if (component.object != this) throw std::logic_error("that component is not on " + name);
  Lifecycle::End(component);
  // `OnDestroy` may itself have removed this component or destroyed the whole object, in which
  // case it is already buried.
  if (!component.IsDestroyed()) Lifecycle::Bury(TakeOut(components, component));
}

void SceneObject::Send(const Message& message) {
  if (!Offer(message)) Log::Error("the message {} has no receiver on {}", message.Name(), name);
}

void SceneObject::SendUp(const Message& message) {
  bool taken = false;
  // Climbs on even after someone has taken the message, so every level gets its offer.
  for (SceneObject* object = this; object; object = object->Holder()) taken |= object->Offer(message);
  if (!taken) Log::Error("the message {} has no receiver on or above {}", message.Name(), name);
}

bool SceneObject::Offer(const Message& message) {
  bool taken = false;
  for (const auto& component : GetAll<Component>()) {
    // A component removed by an earlier receiver reads as empty and is skipped.
    if (component) taken |= Lifecycle::Deliver(*component, message);
  }
  return taken;
}

SceneObject& SceneObject::Instantiate(Ref<SceneObject> parent) const {
  if (IsDestroyed()) throw std::logic_error("cannot clone the destroyed object " + name);
  std::unique_ptr<SceneObject> copy;
  {
    CloneScope scope;
    // The whole subtree is announced before anything is copied, so that a `Ref` to a part copied
    // later is re-aimed too. A `Ref` to something outside the subtree keeps its target.
    Announce(scope);
    copy.reset(new SceneObject(*this));
  }
  copy->name += "(Clone)";
  SceneObject& placed = (parent ? *parent : Lifecycle::SceneRoot()).Adopt(std::move(copy));
  Lifecycle::RefreshActivity(placed);
  return placed;
}

void SceneObject::KeepAcrossScenes() {
  // Climbs to the top object, since the whole tree has to move together.
  if (const auto parent = Parent()) return parent->KeepAcrossScenes();
  MoveUnder(Lifecycle::KeptRoot(), Keep::LocalPose);
}

void SceneObject::Destroy(float delay) { Lifecycle::ScheduleDestruction(*this, delay); }

void SceneObject::DestroyNow() { Lifecycle::Destroy(*this); }

void SceneObject::Attach(std::unique_ptr<Component> component) {
  if (IsDestroyed()) throw std::logic_error("cannot add a component to the destroyed object " + name);
  // Set before `configure` runs in `Add`, so the component can already reach its object there.
  component->object = this;
  components.push_back(std::move(component));
}

// Separate from `Attach`, so that `OnWake` finds the configured fields. Under a hidden object
// nothing wakes until it is shown.
void SceneObject::Introduce(Component& component) { Lifecycle::Reconcile(component); }

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  if (IsDestroyed()) throw std::logic_error("cannot add a child to the destroyed object " + name);
  child->above = this;
  return *children.emplace_back(std::move(child));
}

// Needs a holder, so it is not for roots. The object lives on only while the returned pointer is
// kept.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto self = TakeOut(Holder()->children, *this);
  above = nullptr;
  return self;
}

void SceneObject::MoveUnder(SceneObject& holder, Keep keep) {
  if (IsDestroyed()) throw std::logic_error("cannot move the destroyed object " + name);
  // Otherwise the object would end up owning itself through its own descendant.
  if (holder.IsWithin(*this)) throw std::logic_error(name + " cannot become a child of itself");
  // Leaves the sibling order as it is when the holder does not change.
  if (&holder == Holder()) return;
  // Read before the move, because the world pose depends on the holder.
  const Vec3 worldPosition = Position();
  const Quat worldRotation = Rotation();
  const Vec3 worldScale = WorldScale();
  holder.Adopt(Detach());
  if (keep == Keep::WorldPose) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    SetWorldScale(worldScale);
  }
  // Comes after the pose is restored, so callbacks see the object in its final place.
  Lifecycle::RefreshActivity(*this);
}

void SceneObject::Announce(CloneScope& scope) const {
  scope.Expect(*this);
  for (const auto& component : components) scope.Expect(*component);
  for (const auto& child : children) child->Announce(scope);
}

int SceneObject::DescendantCount() const {
  int count = ChildCount();
  // One child with two children of its own gives 1 + 2 = 3.
  for (const auto& child : children) count += child->DescendantCount();
  return count;
}
