#include "engine/animation/animation_clip.h"

#include "engine/scene/scene_object.h"

void AnimationClip::Pose(SceneObject& object, float time) const {
  if (pose) pose(object, seconds > 0 ? Clamp01((loop ? Repeat(time, seconds) : time) / seconds) : 1);
}

void AnimationClip::Advance(SceneObject& object, float from, float to) const {
  Pose(object, to);
  for (const Cue& cue : std::vector(cues)) {
    const float passes = loop && seconds > 0 ? std::max(std::ceil((from - cue.second) / seconds), 0.0f) : 0;
    const float due = cue.second + passes * seconds;
    if (from <= due && due < to && !object.IsDestroyed()) object.Send(Message(cue.method));
  }
}
