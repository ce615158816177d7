/*
 * Keeps a list of states with one current, and runs their callbacks as the owner changes state or
 * ticks. A change runs the exit first, then swaps the states, then enters the new one. A change
 * counter and the state now exiting are tracked to sort out changes made from within an exit.
 */
#include "foundation/state_machine/fsm.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/text/strings.h"

FSM::State::State(std::string name, Callback onEnter, Callback onUpdate, Callback onExit)
    : name(std::move(name)),
      onEnter(std::move(onEnter)),
      onUpdate(std::move(onUpdate)),
      onExit(std::move(onExit)) {}

void FSM::AddState(StatePtr state) {
  if (!state) return Log::Warning("FSM:STATE IS NULL");
  // Compared by pointer: two states may share a name, and a lookup by name then finds the one
  // added first.
  if (GetState(state)) return Log::Warning("FSM:Had added {}", state->Name());
  if (fsmList.empty()) _currentState = state;
  fsmList.push_back(std::move(state));
}

void FSM::AddState(std::string name, Callback onEnter, Callback onUpdate, Callback onExit) {
  AddState(
      std::make_shared<State>(std::move(name), std::move(onEnter), std::move(onUpdate), std::move(onExit)));
}

void FSM::AddStates(const std::vector<StatePtr>& states) {
  for (const StatePtr& state : states) AddState(state);
}

void FSM::RemoveAllState() {
  Exit(_currentState);
  // Counted as a change, so that a ChangeState whose exit led here stops instead of entering its
  // state.
  ++changes;
  _currentState = nullptr;
  fsmList.clear();
}

FSM::StatePtr FSM::GetState(const StatePtr& state) const {
  return std::ranges::count(fsmList, state) > 0 ? state : nullptr;
}

FSM::StatePtr FSM::GetState(const std::string& stateName) const {
  const auto found = std::ranges::find(fsmList, stateName, &IState::Name);
  return found == fsmList.end() ? nullptr : *found;
}

void FSM::ChangeState(StatePtr state) {
  if (!state) return Log::Warning("FSM:STATE IS NULL");
  const StatePtr entering = GetState(state);
  if (!entering) Log::Warning("FSM:STATE {} NOT IN LIST", state->Name());
  const StatePtr leaving = _currentState;
  // An exit may itself change the state; that later change stands.
  const int changesBefore = changes;
  Exit(leaving);
  if (changes != changesBefore) return;
  ++changes;
  _preState = std::exchange(_currentState, entering);
  duration = 0;
  if (entering) entering->OnEnter();
  if (debug) Log::Info("{} > {}", leaving ? leaving->Name() : "", entering ? entering->Name() : "");
}

void FSM::Tick(float timer) {
  const float step = timer == OrvixUtils::frameStep ? Clock::Delta() : timer;
  // The copy keeps the state alive if its update removes it from the machine.
  const StatePtr state = _currentState;
  if (step == 0 || paused || !state) return;
  duration += Clock::Delta();
  state->OnUpdate();
}

void FSM::SendMessage(const std::string& function) {
  // Checked first because indexing would add an empty entry for an unknown name.
  if (callbackDic.contains(function)) Run(callbackDic[function]);
}

std::string FSM::GetStringUpper(const std::string& s) { return Strings::Capitalise(s); }

void FSM::Exit(const StatePtr& state) {
  // If A's exit asks for B, the nested call finds A exiting, skips it and enters B; the outer call
  // then sees the counter raised and stops.
  if (!state || state == _exiting) return;
  const StatePtr outer = std::exchange(_exiting, state);
  state->OnExit();
  _exiting = outer;
}

void FSM::Run(Callback callback) {
  if (callback) callback();
}
