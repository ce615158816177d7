/*
 * Recycles scene objects through a stack of free ones. `Get` takes from its end or clones the
 * template when none is left, and `Put` hides the object and returns it.
 */
#include "foundation/pools/scene_object_pool.h"

#include "engine/core/log.h"
#include "foundation/text/strings.h"

void DropCloneSuffix(SceneObject& object) { object.name = Strings::ReplaceAll(object.name, "(Clone)", ""); }

SceneObjectPool::SceneObjectPool(Ref<SceneObject> source, Ref<SceneObject> parent, int initialCount,
                                 int maxPoolCount)
    : cloneObject(source), parent(parent), cacheCount(initialCount), maxPoolCount(maxPoolCount) {
  FindTemplate();
  // New clones go through `Put`, so their recycle hook runs. During construction `OnPut` is this
  // class's own version, not a subclass's override.
  for (int i = 0; cloneObject && i < initialCount; ++i) Put(cloneObject->Instantiate(parent));
}

Ref<SceneObject> SceneObjectPool::Get() {
  if (!cloneObject) {
    Log::Warning("CloneObject Is Null!");
    return {};
  }
  // A free object may have been destroyed since it was put.
  Ref<SceneObject> object;
  // The pop also runs after a successful pick. With A below a destroyed B, B is dropped, then A is
  // taken and removed.
  for (; !object && !stack.empty(); stack.pop_back()) object = stack.back();
  if (!object) object = cloneObject->Instantiate(parent);

  object->SetActive(true);
  if (object->Parent() != parent) object->SetParent(parent);
  object->SetLocalScale(cloneObject->LocalScale());
  object->SetRotation(cloneObject->Rotation());
  object->SetPosition(cloneObject->Position());
  if (dropsCloneSuffix) DropCloneSuffix(*object);
  OnGet(*object);
  return object;
}

void SceneObjectPool::Put(Ref<SceneObject> obj) {
  if (!obj) return;
  OnPut(*obj);
  obj->SetActive(false);
  if (obj->Parent() != parent) obj->SetParent(parent);
  // A second put of the same object must not add it again, or two callers would be handed one
  // object.
  if (std::ranges::count(stack, obj) == 0) stack.push_back(obj);
  if (parent) cacheCount = parent->ChildCount();
}

void SceneObjectPool::PutAll() {
  if (!parent) return;
  for (const auto& child : parent->Children()) {
    // A hidden template under the parent is passed over, as are objects that are already free.
    if (child && child->IsActive()) Put(child);
  }
}

void SceneObjectPool::Clear(bool destroyAll) {
  for (const auto& object : stack) {
    if (destroyAll && object) object->Destroy();
  }
  // Objects that are handed out are not in the stack, so they survive a clear.
  stack.clear();
}

void SceneObjectPool::OnGet(SceneObject& object) {
  if (const auto hooks = object.Get<IPoolRecycle>()) hooks->OnRecycleGet();
}

void SceneObjectPool::OnPut(SceneObject& object) {
  if (const auto hooks = object.Get<IPoolRecycle>()) hooks->OnRecyclePut();
}

void SceneObjectPool::FindTemplate() {
  if (cloneObject || !parent || parent->ChildCount() == 0) return;
  cloneObject = parent->Child(0);
  cloneObject->SetActive(false);
}
