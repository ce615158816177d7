#include "ui/texts/ui_horse_race_lamp.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace OrvixUI {

void UIHorseRaceLamp::OnStart() {
  for (int i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetLocalPosition({0, height * i, 0});
}

Routine UIHorseRaceLamp::Tick() {
  for (;; ++index) {
    Step();
    co_await Delay(displayTime);
  }
}

void UIHorseRaceLamp::Step() {
  const int count = Object().ChildCount();
  for (int i = 0; i < count; ++i) {
    SceneObject& line = Object().Child(i);
    // The last slide may have a frame to go, in which it would pull its line back up.
    Tweens::Kill(line);
    if (i == index % count) {
      Tweens::LocalMove(line, {}, transitionTime).Id(line);
    } else if (i == (index - 1) % count) {
      Tweens::LocalMove(line, {0, height, 0}, transitionTime).Id(line);
    } else {
      line.SetLocalPosition({0, -height, 0});
    }
  }
}

}  // namespace OrvixUI
