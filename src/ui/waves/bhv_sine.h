#pragma once

#include "engine/core/math.h"
#include "ui/waves/sine_base.h"

namespace OrvixBehaviour {

/// Swings its object's local position, scale or one angle. When something else moves or turns the object, the
/// centre of the wave goes along.
class BhvSine : public SineBase {
 public:
  /// `value` changes nothing; its output is read with `GetValue`.
  enum class Movement {
    horizontal,
    vertical,
    depth,
    scale,
    scaleX,
    scaleY,
    scaleZ,
    eulerX,
    eulerY,
    eulerZ,
    value
  };

  Movement movement = Movement::horizontal;

  void SetMovement(Movement next);

 protected:
  void AfterInit() override;
  void UpdateFromPhase(float output) override;

 private:
  bool IsScale() const { return movement >= Movement::scale && movement <= Movement::scaleZ; }
  int Axis() const;

  /// The position, scale or angles, of which one axis swings.
  Vec3 Driven() const;
  void SetDriven(Vec3 driven);
};

/// Gives each child a `BhvSine`, each `intervalTime` seconds ahead of the one before.
class BhvSineGroup : public Component {
 public:
  float period = 4;
  float periodOffset = 0;
  float intervalTime = 0;
  float magnitude = 1;
  SineBase::Wave wave = SineBase::Wave::sine;
  BhvSine::Movement movement = BhvSine::Movement::vertical;

  void Init();

  /// Adds one when the child has none.
  static BhvSine& GetBhvSine(SceneObject& child);

 protected:
  void OnWake() override { Init(); }
};

}  // namespace OrvixBehaviour
