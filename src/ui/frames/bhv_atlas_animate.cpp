/*
 * Keeps clips by key and steps through the frames of the one that plays. `Play` copies it into
 * `currentClip`, `OnUpdate` gathers time scaled by `speed`, and `MoveNextFrame` shows the next
 * name or stops.
 */
#include "ui/frames/bhv_atlas_animate.h"

#include <stdexcept>

#include "engine/core/clock.h"

namespace OrvixBehaviour {

void BhvAtlasAnimate::AddAnimation(const std::string& key, std::vector<std::string> ani, float duration,
                                   bool isLoop) {
  if (ani.empty()) throw std::invalid_argument("A clip needs at least one frame.");
  if (animateDic.contains(key)) throw std::invalid_argument("There is a clip named " + key + " already.");
  // `duration` covers the whole clip: 0.5 seconds over 10 frames gives 0.05 each.
  const float frameTime = duration / ani.size();
  animateDic[key] = {.frames = std::move(ani), .frameTime = frameTime, .isLoop = isLoop};
}

void BhvAtlasAnimate::Play(const std::string& clipName, float playSpeed) {
  if (!animateDic.contains(clipName)) return;
  // A copy, so `RemoveAnimation` and `ClearAll` do not disturb a clip that is playing.
  currentClip = animateDic[clipName];
  animateIndex = 0;
  SetFrameName(currentClip->frames[0]);
  speed = playSpeed;
  isPlaying = true;
}

void BhvAtlasAnimate::OnUpdate() {
  if (!isPlaying || !currentClip) return;
  timer += Clock::Delta() * speed;
  if (timer < currentClip->frameTime) return;
  // Keeps the surplus: 0.07 gathered against a frame time of 0.05 carries 0.02 over.
  timer -= currentClip->frameTime;
  MoveNextFrame();
}

void BhvAtlasAnimate::MoveNextFrame() {
  const int count = std::ssize(currentClip->frames);
  ++animateIndex;
  if (currentClip->isLoop) animateIndex %= count;
  // In a clip of 3 frames, index 3 wraps to 0 in a loop; otherwise it ends the play with the last
  // frame still shown.
  isPlaying = animateIndex < count;
  if (isPlaying) SetFrameName(currentClip->frames[animateIndex]);
}

}  // namespace OrvixBehaviour
