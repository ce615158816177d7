#include <gmock/gmock.h>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "game/play/game_play_manager.h"
#include "support/frames.h"

namespace {

TEST(Skills, CoolDownBetweenUsesAndSinkAwayOnceUsedUp) {
  auto& button = SceneObject::Create("button");
  auto& dial = button.Add<Image>();
  dial.fillAmount = 0;
  auto& manager = SceneObject::Create("manager").Add<GamePlayManager>();
  manager.skills = {{.skillName = "dash", .skillButton = button.Add<Button>(), .coolDownImage = dial}};
  const auto usesAfter = [&](double seconds, const std::string& name) {
    RunFor(seconds);
    manager.UseSkill(name);
    return manager.skills[0].skillUsageCount;
  };

  EXPECT_EQ(usesAfter(0.1, "unknown"), 0);
  EXPECT_EQ(usesAfter(0.1, "dash"), 1);
  EXPECT_EQ(usesAfter(2.9, "dash"), 1);
  EXPECT_EQ(dial.fillAmount, 0);
  EXPECT_EQ(usesAfter(0.2, "dash"), 2);
  EXPECT_TRUE(button.IsActive());
  EXPECT_EQ(usesAfter(4, "dash"), 2);
  EXPECT_FALSE(button.IsActive());
  EXPECT_EQ(dial.fillAmount, 1);

  manager.ResetSkills();
  EXPECT_EQ(usesAfter(0, "dash"), 1);
  EXPECT_EQ(dial.fillAmount, 0);
}

}  // namespace
