#pragma once

#include <memory>
#include <string>

#include "engine/scene/message.h"
#include "engine/scene/ref.h"

class SceneObject;

/// One behaviour of a scene object, which owns it. Cloning copies a component member by member: `Ref`s and
/// bound events follow the copy, and a `Transient` starts afresh. Main thread only.
class Component : public Referable {
 public:
  SceneObject& Object() const { return *object; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);

  /// True between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return running; }

  /// Sends this component the message `method` after `seconds` of game time, also when it is hidden by then.
  void CallLater(std::string method, float seconds);
  void CancelCalls(const std::string& method);

  void StopRoutines() { ++routineEpoch; }

  /// Changes whenever the routines started so far must end.
  int RoutineEpoch() const { return routineEpoch; }

 protected:
  Component() = default;
  Component(const Component& source) : Referable(source), enabled(source.enabled), copier(source.copier) {}

  /// Of components that wake together, the lower goes first; they start and update in that order too.
  virtual int WakeOrder() const { return 0; }

  /// Once, the first time the object is active in the hierarchy, also for a disabled component.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before the component's first update and before it is first drawn.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Only for a component that has woken. References to it and its object still hold during the call.
  virtual void OnDestroy() {}
  /// The application is about to end.
  virtual void OnQuit() {}
  /// The application went into the background (true) or came back (false). Only for a running component.
  virtual void OnApplicationPause(bool /*paused*/) {}

  /// Names the methods that messages and delayed calls reach; true when the message was one of them:
  /// `return message.Call("OnBtnClick", this, &UIWin::OnBtnClick);`
  virtual bool OnMessage(const Message&) { return false; }

 private:
  friend class Lifecycle;
  friend class SceneObject;

  SceneObject* object = nullptr;
  bool enabled = true;
  bool awake = false;
  bool running = false;
  bool started = false;
  bool ended = false;
  int routineEpoch = 0;
  std::unique_ptr<Component> (*copier)(const Component&) = nullptr;
};
