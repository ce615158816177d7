#include "engine/animation/animator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/clock.h"

StateInfo Animator::CurrentState() const {
  if (current == none) return {};
  const State& state = states.at(current);
  return {state.name, state.clip.loop, state.clip.seconds > 0 ? time / state.clip.seconds : 1};
}

void Animator::OnUpdate() {
  if (states.empty()) return;
  if (current == none) return Enter(0);
  const float before = std::exchange(time, time + Clock::Delta());
  states.at(current).clip.Advance(Object(), before, time);

  const int next = TakeTransition();
  if (next == none) return Tell(&StateBehaviour::OnUpdate);
  Tell(&StateBehaviour::OnExit);
  Enter(next);
}

int Animator::TakeTransition() {
  // A cue may have restarted the animator.
  if (current == none) return none;
  for (const auto& [to, trigger] : states[current].transitions) {
    const bool isDue = trigger.empty() ? CurrentState().normalizedTime >= 1 : triggers.erase(trigger) > 0;
    if (!isDue) continue;
    const auto next = std::ranges::find(states, to, &State::name);
    if (next == states.end()) throw std::logic_error("The animator has no state named " + to + ".");
    return static_cast<int>(next - states.begin());
  }
  return none;
}

void Animator::Enter(int state) {
  current = state;
  time = 0;
  states[current].clip.Pose(Object(), time);
  Tell(&StateBehaviour::OnEnter);
}

void Animator::Tell(void (StateBehaviour::*callback)(Animator&, const StateInfo&) const) {
  if (current == none) return;
  const StateInfo info = CurrentState();
  for (const auto& behaviour : std::vector(states[current].behaviours)) {
    if (!IsDestroyed()) ((*behaviour).*callback)(*this, info);
  }
}
