#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace OrvixBehaviour {

/// A state machine of plain names. For the state "idle" it offers its object the messages "OnIdleEnter",
/// "OnIdleUpdate" and "OnIdleExit". An empty name is no state.
class BhvFSM : public Component {
 public:
  std::vector<std::string> stateList;
  /// Logs every change.
  bool debug = false;
  /// Seconds in the present state.
  float duration = 0;
  bool paused = false;

  const std::string& currentState() const { return _currentState; }
  const std::string& preState() const { return _preState; }

  /// The first becomes the current state, without a message.
  void AddState(const std::string& state);
  void AddStates(const std::vector<std::string>& states);
  void RemoveAllState();

  std::optional<std::string> GetState(const std::string& state) const;
  bool CompareState(const std::string& state) const { return state == _currentState; }

  /// A state that was never added is logged, and leaves the machine in none.
  void ChangeState(std::string state);
  void ResetState() { ChangeState(_currentState); }

 protected:
  void OnUpdate() override;

 private:
  void Announce(const char* moment);

  std::string _currentState;
  std::string _preState;
};

}  // namespace OrvixBehaviour
