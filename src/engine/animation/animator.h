#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

class Animator;

struct StateInfo {
  std::string name;
  bool loop = false;

  /// Time in the state in lengths of its clip: 1.5 is halfway through the second cycle.
  float normalizedTime = 0;
};

/// Hears of a state that it is attached to. Clones of an animator share it, so it keeps no state of its own.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;

  virtual void OnEnter(Animator&, const StateInfo&) const {}
  /// In every frame after that of the entry and before that of the exit.
  virtual void OnUpdate(Animator&, const StateInfo&) const {}
  virtual void OnExit(Animator&, const StateInfo&) const {}
};

/// A graph of states that each play a clip. It starts in its first state whenever it is enabled, and takes at
/// most one transition a frame.
class Animator : public Component {
 public:
  struct Transition {
    std::string to;

    /// Used up by the transition. Without one, it is taken when the clip has played through.
    std::string trigger;
  };

  struct State {
    std::string name;
    AnimationClip clip;
    std::vector<Transition> transitions;
    std::vector<std::shared_ptr<const StateBehaviour>> behaviours;
  };

  /// Set before the first update.
  std::vector<State> states;

  /// A trigger stays set until it is used or reset.
  void SetTrigger(const std::string& name) { triggers.insert(name); }
  void ResetTrigger(const std::string& name) { triggers.erase(name); }

  /// 0 until set.
  float GetFloat(const std::string& name) const { return floats.contains(name) ? floats.at(name) : 0; }
  void SetFloat(const std::string& name, float value) { floats[name] = value; }

  /// Nameless before the first update.
  StateInfo CurrentState() const;

 protected:
  void OnEnable() override { current = none; }
  void OnUpdate() override;

 private:
  static constexpr int none = -1;

  int TakeTransition();
  void Enter(int state);
  void Tell(void (StateBehaviour::*callback)(Animator&, const StateInfo&) const);

  int current = none;
  float time = 0;
  std::set<std::string> triggers;
  std::map<std::string, float> floats;
};
