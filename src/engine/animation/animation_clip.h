#pragma once

#include <functional>
#include <string>
#include <vector>

class SceneObject;

/// A motion of one object and those below it.
struct AnimationClip {
  /// A message to the animated object.
  struct Cue {
    float second = 0;
    std::string method;
  };

  float seconds = 1;
  bool loop = false;

  /// Puts the object as it is after `share` of the clip, from 0 to 1. Clones share it, so it captures no
  /// object.
  std::function<void(SceneObject&, float share)> pose;
  std::vector<Cue> cues;

  /// `time` counts from the first start, over all loops.
  void Pose(SceneObject& object, float time) const;

  /// Poses for the time `to`, and sends the cues from `from` up to it.
  void Advance(SceneObject& object, float from, float to) const;
};
