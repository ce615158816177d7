#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "game/play/game_component.h"

class BoxItem;
class HoleStorageItem;
class ScrewItem;
struct DataSOBox;

/// The row of boxes: one open at the front, or two after the prop, and the rest waiting to their left. It
/// raises the win when the last box starts to leave, unless it is disabled.
class BoxController : public GameComponent {
 public:
  static constexpr float slideTime = 0.5f;

  /// The boxes that have not left, in order.
  std::vector<Ref<BoxItem>> _listBoxes;
  std::shared_ptr<const DataSOBox> _dataSOBox;

  /// The second open box.
  Ref<BoxItem> secendCurBox;

  /// Stays the leaving box until that is gone.
  Ref<BoxItem> CurrentBox() const { return _currentBox; }
  void InitCurrentBox(BoxItem& box);

  /// Gives the screw a slot of the current or the second box, calls `callback(true, false)` to start its
  /// flight and frees the storage `hole`. Without a slot nothing changes, and only with `isBreakLimitBox`
  /// is that told, as `callback(false, false)`.
  void SetParentScrewInBox(SceneObject& transform, ScrewItem& screw, bool isBreakLimitBox,
                           const std::function<void(bool, bool)>& callback, Ref<HoleStorageItem> hole,
                           bool isSecondBox);

  /// Opens the next box beside the current one. False when there is none, two are open already, or the
  /// current one is packed.
  bool SetSecondBox();

  /// Every open box is full or packed, so they are to leave: from the moment the last slot is given out.
  bool AreBoxesChanging() const;

  /// The open box is the row's last, and it is not leaving.
  bool IsLastBoxOpen() const;

  /// For the end of every flight: closes the open boxes that are full, and sends them off once all are.
  void CloseFullBoxes();

  /// The only open box leaves.
  void MoveDone();

  /// Both open boxes leave.
  Task<> DelayToMove();
  void MoveTwoBox() { DelayToMove(); }
  /// The two open boxes are on their way out; after a reset no longer this row's concern.
  bool IsPairLeaving() const { return areBothLeaving && IsEnabled(); }

  /// So wide that the next box waits off the screen, whatever the screen's shape.
  static float SpacingForScreen();

  void AutoSetSpacingX() { _spacingX = SpacingForScreen(); }
  void AutoFitterHorizontal();

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  /// Spaces the waiting boxes for the screen's shape now.
  void Respace();
  void TakeOpenBoxesOffTheRow();
  void BringNextBoxForward(int places);
  void CheckLoseAfterChange();

  Ref<BoxItem> _currentBox;

  /// The slots of the open boxes, and how many of them have been given out.
  int totalHole = 0;
  int countScrewInHoleBox = 0;

  bool isLastBox = false;
  bool areBothLeaving = false;
  bool isMovingUp = false;
  float _spacingX = 0;
};
