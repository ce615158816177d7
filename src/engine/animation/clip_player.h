#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

/// Plays one clip on its object.
class ClipPlayer : public Component {
 public:
  AnimationClip clip;

  /// From the start.
  void Play();

  /// Leaves the object as it is.
  void Stop() { playing = false; }
  bool IsPlaying() const { return playing; }

  /// Poses the object now, without waiting for the next update.
  void Sample() { clip.Pose(Object(), time); }

 protected:
  void OnUpdate() override;

 private:
  bool playing = false;
  float time = 0;
};
