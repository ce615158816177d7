#pragma once

#include "game/play/game_component.h"
#include "game/puzzle/type_color.h"

class BarItem;
class BoxCollider;
class BoxItem;
class HingeJoint;
class HoleStorageItem;
class MaskObject;

/// A screw: hinged to a bar, waiting in the storage row, or seated in a box.
class ScrewItem : public GameComponent {
 public:
  ::TypeColor _typeColor = TypeColor::NONE;
  TypeFace _typeFace = TypeFace::CIRCLE;
  Ref<HingeJoint> _hingJoint;

  /// The bar's hole that it sits in.
  Ref<MaskObject> maskObject;
  /// That hole's place in the level's list when the screws were dealt.
  int indexHole = 0;
  /// It has been given a slot or a storage hole.
  bool isHole = false;
  bool isMouseDown = false;

  ::TypeColor TypeColor() const { return _typeColor; }
  Ref<HingeJoint> HingerJoint() const { return _hingJoint; }

  /// Sets out for an open box of its colour or else, unless it is stored already (`isOnHole`), for the
  /// storage row. Without room there it stays where it is. `hole` is the storage hole that it would leave.
  void MoveToTarget(bool isOnHole, bool isBreakLimitBox, Ref<HoleStorageItem> hole);

  /// Lets go of the bar and flies into its new parent, a storage hole or else a slot; only with `isMove`.
  void MoveScrewTween(bool isMove, bool isHole);

  /// For a screw on the board, to match its bar. It grows back to full size in flight.
  void Resize(Vec3 scale);

  void CheckCanUp() const;

 protected:
  void OnWake() override;

 private:
  void LeaveBoard();
  Ref<BoxItem> ChooseBox() const;
  void MoveToStorage();

  Ref<BarItem> _barItem;
  Ref<BoxCollider> boxcolider;
};
