#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/tools/timer.h"

/// A state machine that its owner ticks and steers. A state's callbacks may change the state.
class FSM {
 public:
  using Callback = std::function<void()>;

  struct IState {
    virtual ~IState() = default;
    virtual std::string Name() const = 0;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
  };
  using StatePtr = std::shared_ptr<IState>;

  /// Any of the callbacks may be empty.
  struct State : IState {
    explicit State(std::string name, Callback onEnter = {}, Callback onUpdate = {}, Callback onExit = {});

    std::string Name() const override { return name; }
    void OnEnter() override { Run(onEnter); }
    void OnUpdate() override { Run(onUpdate); }
    void OnExit() override { Run(onExit); }

    std::string name;
    Callback onEnter, onUpdate, onExit;
  };

  explicit FSM(bool debug = false) : debug(debug) {}

  /// The first state added becomes current without being entered.
  void AddState(StatePtr state);
  void AddState(std::string name, Callback onEnter = {}, Callback onUpdate = {}, Callback onExit = {});
  void AddStates(const std::vector<StatePtr>& states);
  void RemoveAllState();

  /// Null for a state that is not in the machine.
  StatePtr GetState(const StatePtr& state) const;
  StatePtr GetState(const std::string& stateName) const;

  const StatePtr& currentState() const { return _currentState; }
  const StatePtr& preState() const { return _preState; }
  bool CompareState(const StatePtr& state) const { return state == _currentState; }
  bool CompareState(const std::string& stateName) const {
    return _currentState && _currentState->Name() == stateName;
  }

  /// Null or an unknown name changes nothing; a state that is not in the machine leaves it without one.
  void ChangeState(StatePtr state);
  void ChangeState(const std::string& stateName) { ChangeState(GetState(stateName)); }
  void ResetState() { ChangeState(_currentState); }

  /// A `timer` of 0 skips the tick; any other counts as one frame.
  void Tick(float timer = OrvixUtils::frameStep);

  /// Runs the callback of that name in `callbackDic`, if any.
  void SendMessage(const std::string& function);

  static std::string GetStringUpper(const std::string& s);

  std::map<std::string, Callback> callbackDic;
  bool debug;
  bool paused = false;

  /// Seconds spent in the current state.
  float duration = 0;

 private:
  static void Run(Callback callback);
  /// Once for a state on its way out, so that an exit which changes the state is not run again.
  void Exit(const StatePtr& state);

  std::vector<StatePtr> fsmList;
  StatePtr _currentState;
  StatePtr _preState;
  StatePtr _exiting;
  /// Counts the changes made, to tell whether an exit made one.
  int changes = 0;
};
