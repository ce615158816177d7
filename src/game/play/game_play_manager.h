#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "game/play/game_component.h"

class Button;
class Image;
class ParticleSystem;

/// Carries the props from the HUD to whichever level is on the table.
class GamePlayManager : public GameComponent {
 public:
  /// An action with a cool-down and a limited number of uses.
  struct Skill {
    std::string skillName;
    Ref<Button> skillButton;
    Ref<Image> coolDownImage;
    float nextSkillTime = 0;
    int skillUsageCount = 0;
  };

  static inline Ref<GamePlayManager> Instance;

  Event<> OnAddHole;
  Event<> OnShuffle;
  Event<> OnAutoMatch;

  /// Played where a storage hole is added.
  Ref<ParticleSystem> addHoleParti;

  float coolDownTime = 3;
  int maxSkillUsage = 2;
  std::vector<Skill> skills;

  /// Does nothing for a skill that is unknown, cooling down or used up.
  void UseSkill(const std::string& skillName);
  void ResetSkills();

 protected:
  void OnWake() override { BecomeTheInstance(*this); }
};
