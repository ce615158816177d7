/*
 * Turns changes of activity into component callbacks, and destruction into a sequence of steps. A
 * change first marks the flags of a whole subtree, then sorts the affected components by wake
 * order and reconciles each one. Components that wake join one shared list, which the starts,
 * updates, pause and quit calls walk. Destroying runs the last callbacks, empties all references
 * and parks the memory, which `FreeDestroyed` releases later.
 */
#include "engine/scene/lifecycle.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/core/forever.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace {

struct DelayedCall {
  Ref<Component> receiver;
  std::string method;
  Deadline due;
};

struct DelayedDestruction {
  Ref<SceneObject> object;
  double time;
};

struct Books {
  /// Raw, because it is walked several times a frame; `FreeDestroyed` strikes out the dead before they go.
  std::vector<Component*> awake;
  // Cleared by each waking and restored by `RunStarts`, so that no waking reorders the list under
  // a walk.
  bool awakeIsSorted = true;
  std::vector<DelayedCall> calls;
  std::vector<DelayedDestruction> destructions;
  // Already out of the tree and unreachable by `Ref`, but plain pointers to them still hold until
  // `FreeDestroyed`.
  std::vector<std::unique_ptr<Referable>> destroyed;
};

Books& books() { return Forever<Books>(); }

}  // namespace

SceneObject& Lifecycle::SceneRoot() {
  static SceneObject* const root = MakeRoot(true);
  return *root;
}

SceneObject& Lifecycle::KeptRoot() {
  static SceneObject* const root = MakeRoot(true);
  return *root;
}

SceneObject& Lifecycle::TemplateRoot() {
  static SceneObject* const root = MakeRoot(false);
  return *root;
}

SceneObject* Lifecycle::MakeRoot(bool active) {
  auto* root = new SceneObject("");
  root->isRoot = true;
  // Set by hand, because a root has no holder and `MarkActivity` would work out false for it.
  root->active = root->activeInHierarchy = active;
  return root;
}

void Lifecycle::Admit(SceneObject& built) {
  std::vector<Component*> waking;
  // `Children` gives a snapshot, which matters because each `Detach` shortens the real list. All
  // objects are in the scene before the first callback runs.
  for (const auto& child : built.Children()) MarkActivity(SceneRoot().Adopt(child->Detach()), waking);
  ReconcileInOrder(waking);
}

void Lifecycle::RefreshActivity(SceneObject& object) {
  std::vector<Component*> changed;
  MarkActivity(object, changed);
  ReconcileInOrder(changed);
}

// Only marks and collects; waking, enabling and disabling wait until the whole subtree has its new
// flags.
void Lifecycle::MarkActivity(SceneObject& object, std::vector<Component*>& changed) {
  const bool active = object.active && !object.dying && object.Holder() && object.Holder()->activeInHierarchy;
  // An unchanged flag ends the descent, since objects below depend on the ones above only through
  // it. Hiding a child of a hidden parent thus changes no flag further down.
  if (active == object.activeInHierarchy) return;
  object.activeInHierarchy = active;
  for (const auto& component : object.components) {
    if (!active) component->StopRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : object.children) MarkActivity(*child, changed);
}

void Lifecycle::ReconcileInOrder(std::vector<Component*>& components) {
  SortByWakeOrder(components);
  // A callback may destroy a component still to come. Its pointer holds, because the memory is
  // only parked, and `Reconcile` sees that it has ended.
  for (Component* component : components) Reconcile(*component);
}

void Lifecycle::SortByWakeOrder(std::vector<Component*>& components) {
  // Stable, so components of equal order keep the order of collection, parents before children.
  std::ranges::stable_sort(components, {}, &Component::WakeOrder);
}

// Any callback may hide or destroy anything, so each step reads the flags anew.
void Lifecycle::Reconcile(Component& component) {
  const auto present = [&] { return !component.ended && component.object->activeInHierarchy; };
  if (!component.awake && present()) {
    // Set before the callback, so that a nested `Reconcile` from within `OnWake` does not wake it
    // twice. `running` below is set early for the same reason.
    component.awake = true;
    books().awake.push_back(&component);
    books().awakeIsSorted = false;
    Call(component, &Component::OnWake, "OnWake");
  }
  const bool shouldRun = component.enabled && present();
  if (shouldRun == component.running) return;
  component.running = shouldRun;
  if (shouldRun) {
    Call(component, &Component::OnEnable, "OnEnable");
  } else {
    Call(component, &Component::OnDisable, "OnDisable");
  }
}

bool Lifecycle::Deliver(Component& component, const Message& message) {
  // A receiver that throws has still received.
  bool taken = true;
  Errors::Guard({message.Name(), &typeid(component)}, [&] { taken = component.OnMessage(message); });
  return taken;
}

void Lifecycle::ScheduleCall(Component& component, std::string method, float seconds) {
  books().calls.push_back({component, std::move(method), Deadline(seconds)});
}

void Lifecycle::CancelCalls(Component& component, const std::string& method) {
  for (DelayedCall& call : books().calls) {
    // Emptied rather than erased, because `RunDelayedCalls` may be in the middle of its walk over
    // this list. It erases the entry afterwards.
    if (call.receiver == component && call.method == method) call.receiver = nullptr;
  }
}

void Lifecycle::RunDelayedCalls() {
  auto& calls = books().calls;
  // By index, because a call may schedule more.
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (!calls[i].receiver || !calls[i].due.HasPassed()) continue;
    // Clearing the receiver first marks the entry as spent. The method name is copied because a
    // call that schedules another may move the list's memory while the message still views the
    // name.
    Component& receiver = *std::exchange(calls[i].receiver, nullptr);
    const std::string method = calls[i].method;
    if (!Deliver(receiver, Message(method))) {
      Log::Error("{} has no method {} to call", TypeName(typeid(receiver)), method);
    }
  }
  // Also drops calls whose receiver was destroyed while they waited.
  std::erase_if(calls, [](const DelayedCall& call) { return !call.receiver; });
}

void Lifecycle::ScheduleDestruction(SceneObject& object, float delay) {
  books().destructions.push_back({object, Clock::Now() + delay - Deadline::slack});
}

void Lifecycle::RunDestructions() {
  auto& destructions = books().destructions;
  // By index, because callbacks of a dying object may schedule more; those entries are looked at
  // in this same walk.
  for (std::size_t i = 0; i < destructions.size(); ++i) {
    if (destructions[i].object && destructions[i].time <= Clock::Now()) Destroy(*destructions[i].object);
  }
  // An object scheduled twice does no harm: once it is destroyed, all its entries read as empty
  // and go together.
  std::erase_if(destructions, [](const DelayedDestruction& entry) { return !entry.object; });
}

// The order matters: the flag makes the refresh disable the subtree, then each component ends, and
// only then do references go empty. Callbacks can therefore still reach the object through a
// `Ref`. A nested call on the same object returns at once and leaves the work to the outer one.
void Lifecycle::Destroy(SceneObject& object) {
  if (object.dying) return;
  object.dying = true;
  RefreshActivity(object);
  for (const auto& component : object.GetAllBelow<Component>(Search::All)) {
    // Empty when an earlier callback has already removed this component.
    if (component) End(*component);
  }
  // One of those callbacks may have destroyed an object further up, and this one with it.
  if (object.IsDestroyed()) return;
  Revoke(object);
  books().destroyed.push_back(object.Detach());
}

void Lifecycle::Revoke(SceneObject& object) {
  // Marks descendants too, so a later `Destroy` through a plain reference to one of them does
  // nothing.
  object.dying = true;
  object.Revoke();
  for (const auto& component : object.components) component->Revoke();
  for (const auto& child : object.children) Revoke(*child);
}

void Lifecycle::End(Component& component) {
  // Makes sure `OnDestroy` comes at most once. With `ended` set, the reconcile can disable a
  // running component but no longer wake one.
  if (std::exchange(component.ended, true)) return;
  Reconcile(component);
  // A component that never woke gets no `OnDestroy`.
  if (component.awake) Call(component, &Component::OnDestroy, "OnDestroy");
}

void Lifecycle::Bury(std::unique_ptr<Component> component) {
  component->Revoke();
  books().destroyed.push_back(std::move(component));
}

void Lifecycle::FreeDestroyed() {
  if (books().destroyed.empty()) return;
  // Must come before the memory goes, because `IsDestroyed` reads the component itself.
  std::erase_if(books().awake, [](const Component* component) { return component->IsDestroyed(); });
  // The list is moved out first, so anything buried by a destructor lands in a fresh list.
  std::exchange(books().destroyed, {}).clear();
}

void Lifecycle::RunStarts() {
  auto& awake = books().awake;
  // A start may enable a component that the walk has already passed.
  for (bool startedAny = true; startedAny;) {
    startedAny = false;
    if (!std::exchange(books().awakeIsSorted, true)) SortByWakeOrder(awake);
    // The count is fixed up front: components woken by a start are appended and wait for the next
    // round, which sorts them in first. Rounds end when one starts nothing.
    for (std::size_t i = 0, count = awake.size(); i < count; ++i) {
      if (!awake[i]->running || awake[i]->started) continue;
      startedAny = awake[i]->started = true;
      Call(*awake[i], &Component::OnStart, "OnStart");
    }
  }
}

void Lifecycle::RunUpdates() { CallStarted(&Component::OnUpdate, "OnUpdate"); }

void Lifecycle::RunLateUpdates() { CallStarted(&Component::OnLateUpdate, "OnLateUpdate"); }

void Lifecycle::RunQuit() {
  // Walks a copy, since a callback may wake components and so grow the list.
  for (Component* component : std::vector(books().awake)) {
    if (!component->ended) Call(*component, &Component::OnQuit, "OnQuit");
  }
}

void Lifecycle::RunPause(bool paused) {
  for (Component* component : std::vector(books().awake)) {
    if (component->running && !component->ended) {
      // Guarded here directly, because `Call` takes only callbacks without a parameter.
      Errors::Guard({"OnApplicationPause", &typeid(*component)},
                    [&] { component->OnApplicationPause(paused); });
    }
  }
}

void Lifecycle::CallStarted(void (Component::*callback)(), std::string_view name) {
  const auto& awake = books().awake;
  // Index and fixed count let callbacks append to the list; what wakes during the walk is not
  // visited in it.
  for (std::size_t i = 0, count = awake.size(); i < count; ++i) {
    if (awake[i]->running && awake[i]->started) Call(*awake[i], callback, name);
  }
}

void Lifecycle::Call(Component& component, void (Component::*callback)(), std::string_view name) {
  Errors::Guard({name, &typeid(component)}, [&] { (component.*callback)(); });
}
