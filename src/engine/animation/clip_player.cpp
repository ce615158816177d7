#include "engine/animation/clip_player.h"

#include <utility>

#include "engine/core/clock.h"

void ClipPlayer::Play() {
  playing = true;
  time = 0;
}

void ClipPlayer::OnUpdate() {
  if (!playing) return;
  const float before = std::exchange(time, time + Clock::Delta());
  playing = clip.loop || time <= clip.seconds;
  clip.Advance(Object(), before, time);
}
