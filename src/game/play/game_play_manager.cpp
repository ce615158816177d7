/*
 * Rations skills by name: a use starts a cool-down and counts towards a limit, and the use that
 * reaches the limit sinks the button and then hides it.
 */
#include "game/play/game_play_manager.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float usedUpY = -5;
constexpr float sinkTime = 0.5f;

}  // namespace

void GamePlayManager::UseSkill(const std::string& skillName) {
  const auto now = static_cast<float>(Clock::Now());
  const auto skill = std::ranges::find(skills, skillName, &Skill::skillName);
  if (skill == skills.end() || now <= skill->nextSkillTime || skill->skillUsageCount >= maxSkillUsage) return;

  Log::Info("{} skill used!", skillName);
  skill->nextSkillTime = now + coolDownTime;
  // With the defaults, a use at 10 s blocks the skill until after 13 s, and the second use goes on
  // to retire the button.
  if (++skill->skillUsageCount < maxSkillUsage) return;

  SceneObject& button = skill->skillButton->Object();
  Tweens::Move(button, Axis::Y, usedUpY, sinkTime).OnComplete(button, [&button] { button.SetActive(false); });
  skill->coolDownImage->fillAmount = 1;
}

void GamePlayManager::ResetSkills() {
  for (Skill& skill : skills) {
    skill.nextSkillTime = 0;
    skill.skillUsageCount = 0;
    skill.skillButton->interactable = true;
    skill.coolDownImage->fillAmount = 0;
  }
}
