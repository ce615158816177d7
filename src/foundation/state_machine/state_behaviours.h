#pragma once

#include "engine/animation/animator.h"

/// Resets triggers as its state is entered and left.
class FSMClearSignals : public StateBehaviour {
 public:
  std::vector<std::string> ClearEnter;
  std::vector<std::string> ClearExit;

  void OnEnter(Animator& animator, const StateInfo&) const override;
  void OnExit(Animator& animator, const StateInfo&) const override;
};

/// Sends "OnIdleEnter", "OnIdleUpdate" and "OnIdleExit", for the `StateName` "idle", to the parent of the
/// animator's object.
class FSMMessagePass : public StateBehaviour {
 public:
  std::string StateName;
  bool enter = true;
  bool update = false;
  bool exit = false;

  void OnEnter(Animator& animator, const StateInfo&) const override { Pass(animator, enter, "Enter"); }
  void OnUpdate(Animator& animator, const StateInfo&) const override { Pass(animator, update, "Update"); }
  void OnExit(Animator& animator, const StateInfo&) const override { Pass(animator, exit, "Exit"); }

 private:
  void Pass(Animator& animator, bool wanted, const char* moment) const;
};

/// Draws a float parameter: on entry or, for a looping state, at the start of every cycle after the first.
class FSMRandomValue : public StateBehaviour {
 public:
  std::string floatKey;
  float minValue = 0;
  float maxValue = 1;

  void OnEnter(Animator& animator, const StateInfo& state) const override;
  void OnUpdate(Animator& animator, const StateInfo& state) const override;
};
