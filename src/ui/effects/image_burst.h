#pragma once

#include <memory>

#include "engine/async/task.h"
#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

/// A burst of images that spring out of a point and fly to a target. Positions are in the world; distances
/// are in canvas units, so a burst looks alike at any screen size.
class ImageBurst : public Component {
 public:
  enum class SpawnType {
    /// Shows at the start.
    Liner,
    /// Springs out on a full circle.
    Explode,
    /// Bounces out on a quarter circle.
    Drop,
  };
  enum class MoveType { Liner, JumpTo };

  /// The image, its index and the count.
  using EmitCallback = Callback<SceneObject&, int, int>;

  Vec3 startPosition;
  Vec3 targetPosition;
  Ref<SceneObject> targetObject;

  int emitCount = 10;
  /// Seconds between two images.
  float emitTime = 0.05f;
  /// Seconds of the flight.
  float duration = 1;
  /// Seconds between the spawn motion and the flight.
  float moveDelayTime = 0.3f;
  float radiusMin = 80;
  float radiusMax = 100;
  /// Not read.
  bool burstMode = true;
  SpawnType spawnType = SpawnType::Liner;
  MoveType moveType = MoveType::JumpTo;

  EmitCallback onParticleEmit;

  /// From the own position to `targetObject`. A 0 stands for `emitCount` or `duration`. No form emits while
  /// the component is hidden or disabled.
  void Emit(int count = 0, float seconds = 0);

  /// From `startPosition`.
  void Emit(Vec3 endPos, int count = 0, float seconds = 0);

  /// Overwrites `emitCount`, `duration` and `onParticleEmit`, also with 0 and none.
  void Emit(Vec3 startPos, Vec3 endPos, int count = 0, float seconds = 0, EmitCallback callback = {});

 protected:
  /// Shown and at its rest scale; an empty one ends the burst.
  virtual Ref<SceneObject> TakeImage() = 0;

  /// May add to an image's way, whose flight takes `seconds`.
  virtual void EndWay(const Sequence& /*way*/, SceneObject& /*image*/, float /*seconds*/) {}

  /// The image is at the target, and back at its rest scale. The last of a burst is the last under way
  /// once no more are to come, also when the burst was cut short.
  virtual void OnLanded(SceneObject& image, bool isLastOfBurst) = 0;

  /// The burst ended with no image under way: it emitted none, or was cut short after all had landed.
  virtual void OnEmptied() {}

 private:
  struct Emission;

  Routine FlyToDelay(int count, float seconds);
  void AddSpawn(const Sequence& way, SceneObject& image, Vec3 restScale, float shareOfBurst) const;
  Tween Flight(SceneObject& image, float seconds) const;
};
