#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

/// Drives components through their callbacks and objects to their end. For the engine's own use.
class Lifecycle {
 public:
  /// The unseen holders of top objects. `TemplateRoot` is never active.
  static SceneObject& SceneRoot();
  static SceneObject& KeptRoot();
  static SceneObject& TemplateRoot();

  /// Moves the children of `built` into the scene and wakes them together, in wake order.
  static void Admit(SceneObject& built);

  /// Brings an object and all below it in line with their active flags.
  static void RefreshActivity(SceneObject& object);

  /// Wakes, enables or disables a component as its flags now demand.
  static void Reconcile(Component& component);

  static bool Deliver(Component& component, const Message& message);
  static void ScheduleCall(Component& component, std::string method, float seconds);
  static void CancelCalls(Component& component, const std::string& method);

  static void ScheduleDestruction(SceneObject& object, float delay);
  static void Destroy(SceneObject& object);

  /// Gives a component its last callbacks.
  static void End(Component& component);

  /// Empties all references to a component and keeps its memory to the end of the frame.
  static void Bury(std::unique_ptr<Component> component);

  static void RunStarts();
  static void RunUpdates();
  static void RunDelayedCalls();
  static void RunLateUpdates();
  static void RunDestructions();
  static void RunQuit();
  static void RunPause(bool paused);

  /// Frees what was destroyed. No game code may be on the stack.
  static void FreeDestroyed();

 private:
  static SceneObject* MakeRoot(bool active);
  static void MarkActivity(SceneObject& object, std::vector<Component*>& changed);
  static void ReconcileInOrder(std::vector<Component*>& components);
  static void SortByWakeOrder(std::vector<Component*>& components);
  static void Revoke(SceneObject& object);
  static void Call(Component& component, void (Component::*callback)(), std::string_view name);
  static void CallStarted(void (Component::*callback)(), std::string_view name);
};
