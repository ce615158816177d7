#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/scene/event.h"
#include "game/play/game_component.h"
#include "game/puzzle/type_color.h"

class HoleBox;
class ParticleSystem;

/// A box that takes three screws of its colour.
class BoxItem : public GameComponent {
 public:
  static constexpr int slotCount = 3;

  ::TypeColor _typeColor = TypeColor::NONE;
  Ref<SceneObject> _lid;
  /// Played when the lid has closed; optional.
  Ref<ParticleSystem> sp;
  Ref<HoleBox> holeBoxTemplate;

  int totalHoleBoxItem = 0;

  /// The lid is down or falling, and no screw sets out for the box any more.
  bool isAlPack = false;

  ::TypeColor TypeColor() const { return _typeColor; }

  /// Reserves the first free slot; empty when all are taken.
  Ref<SceneObject> GetHole();

  /// Reserved slots count as taken.
  int TakenSlots() const;
  bool CheckBoxFull() const { return TakenSlots() == std::ssize(_holeBoxes); }

  /// Packs the box, which then waits for the other open one.
  void OnlyLidDown();

  /// Packs the only open box and hands over to the next.
  void LidFall();
  Task<> LidFallAndMoveDone();

  /// Slides by `posX` along the row.
  void NextBox(float posX, Callback<> callback = {}, float delayTime = 0);

  /// Sends the stored screws of this colour to the open boxes, as far as they have room.
  void AutoCatchScrew();

 protected:
  void OnWake() override;

 private:
  Task<> CloseLid();

  std::vector<Ref<HoleBox>> _holeBoxes;
};
