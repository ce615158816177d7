/*
 * Wraps a pool so that a scene object can own it: clones are made under the object ahead of need,
 * handed out and taken back.
 */
#include "ui/pools/bhv_easy_pool.h"

#include "engine/core/log.h"

namespace OrvixBehaviour {

void BhvEasyPool::Init(Ref<SceneObject> source, int count) {
  cloneObject = source;
  initCacheSize = count;
  parent = Object();
  FindTemplate();
  for (int i = 0; cloneObject && i < count; ++i) {
    SceneObject& clone = cloneObject->Instantiate(Object());
    DropCloneSuffix(clone);
    Put(clone);
  }
}

Routine BhvEasyPool::Put(Ref<SceneObject> obj, float time) {
  co_await Delay(time);
  Put(obj);
}

bool BhvEasyPool::HasFree() const {
  // An object may be destroyed while it lies in the pool, so a non-empty stack alone proves
  // nothing.
  return std::ranges::any_of(stack, [](const auto& object) { return static_cast<bool>(object); });
}

void BhvEasyPool::ClearAll() {
  // Emptied first, so that no destroyed object is handed out. Objects moved under another parent
  // are not children and survive.
  stack.clear();
  for (const auto& child : Object().Children()) {
    if (child != cloneObject) child->Destroy();
  }
}

void BhvEasyPool::FillChild(Ref<SceneObject> layout, int maxCount) {
  if (!layout) return Log::Error("{}: set the layout to fill", Object().name);
  const auto children = layout->Children();
  // With 5 children and a `maxCount` of 3, those at 3 and 4 go back; a negative count returns all.
  for (int i = std::max(maxCount, 0); i < std::ssize(children); ++i) Put(children[i]);
  for (int i = std::ssize(children); i < maxCount; ++i) {
    const auto object = Get();
    if (!object) return;
    object->SetParent(layout, Keep::LocalPose);
  }
}

void BhvEasyPool::OnWake() {
  parent = Object();
  FindTemplate();
  if (!cloneObject) return Log::Warning("The pool {} has no template", Object().name);
  // Existing children count: with a template child and a size of 5, four clones are made.
  for (int i = Object().ChildCount(); i < initCacheSize; ++i) Put(cloneObject->Instantiate(Object()));
}

SceneObjectPool& BhvEasyPool::Pool() {
  parent = Object();
  return *this;
}

}  // namespace OrvixBehaviour
