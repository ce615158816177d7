#include "foundation/state_machine/state_behaviours.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "foundation/text/strings.h"

void FSMClearSignals::OnEnter(Animator& animator, const StateInfo&) const {
  for (const std::string& trigger : ClearEnter) animator.ResetTrigger(trigger);
}

void FSMClearSignals::OnExit(Animator& animator, const StateInfo&) const {
  for (const std::string& trigger : ClearExit) animator.ResetTrigger(trigger);
}

void FSMMessagePass::Pass(Animator& animator, bool wanted, const char* moment) const {
  if (!wanted || StateName.empty()) return;
  const std::string method = "On" + Strings::Capitalise(StateName) + moment;
  animator.Object().Parent()->Send(Message(method));
}

void FSMRandomValue::OnEnter(Animator& animator, const StateInfo& state) const {
  if (!state.loop) animator.SetFloat(floatKey, Random::Range(minValue, maxValue));
}

void FSMRandomValue::OnUpdate(Animator& animator, const StateInfo& state) const {
  constexpr float startOfCycle = 0.1f;
  if (state.loop && state.normalizedTime >= 1 && Repeat(state.normalizedTime, 1) <= startOfCycle) {
    animator.SetFloat(floatKey, Random::Range(minValue, maxValue));
  }
}
