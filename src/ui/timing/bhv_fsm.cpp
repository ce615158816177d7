/*
 * Keeps one current state out of a list of names and tells the object of each change by messages
 * made from the name. ChangeState sends Exit for the old state, swaps the names, resets duration
 * and sends Enter for the new one. OnUpdate sends Update each frame until paused.
 */
#include "ui/timing/bhv_fsm.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/text/strings.h"

namespace OrvixBehaviour {

void BhvFSM::AddState(const std::string& state) {
  if (GetState(state)) return Log::Warning("FSM:Had added {}", state);
  // Holds again after RemoveAllState, which empties the list.
  if (stateList.empty()) _currentState = state;
  stateList.push_back(state);
}

void BhvFSM::AddStates(const std::vector<std::string>& states) {
  for (const std::string& state : states) AddState(state);
}

void BhvFSM::RemoveAllState() {
  // Must come before the clearing, since Announce builds the message from _currentState.
  Announce("Exit");
  _currentState.clear();
  stateList.clear();
}

std::optional<std::string> BhvFSM::GetState(const std::string& state) const {
  if (std::ranges::count(stateList, state) == 0) return std::nullopt;
  return state;
}

void BhvFSM::ChangeState(std::string state) {
  const auto next = GetState(state);
  if (!next) Log::Warning("FSM:STATE {} NOT IN LIST", state);
  Announce("Exit");
  // An unknown name becomes the empty one, for which Announce sends no Enter. ResetState in "idle"
  // sends OnIdleExit, then OnIdleEnter, and leaves both names at "idle".
  _preState = std::exchange(_currentState, next.value_or(""));
  duration = 0;
  // Worded first, because the new state may move on as it is entered.
  const std::string change = _preState + " > " + _currentState;
  Announce("Enter");
  if (debug) Log::Info("{}", change);
}

void BhvFSM::OnUpdate() {
  if (paused || Clock::Delta() == 0 || _currentState.empty()) return;
  // Added first, so that a listener to Update finds this frame counted.
  duration += Clock::Delta();
  Announce("Update");
}

void BhvFSM::Announce(const char* moment) {
  if (Strings::Trim(_currentState).empty()) return;
  const std::string method = "On" + Strings::Capitalise(_currentState) + moment;
  Object().Offer(Message(method));
}

}  // namespace OrvixBehaviour
