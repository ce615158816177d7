#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/play/game_component.h"
#include "game/puzzle/type_color.h"

class BoxController;
class HoleStorageController;
class MaskObject;
class ScrewController;
class ScrewItem;

/// The root of a level: it deals the screws into the bars' holes, and reshuffles them for the hint.
class LevelController : public GameComponent {
 public:
  Ref<ScrewController> _screwController;
  Ref<BoxController> _boxController;

  /// One entry for each box, in the box's colour.
  std::vector<TypeColor> _typeColors;

  /// For the editor's variants; they look for it when it is unset.
  Ref<HoleStorageController> storageController;

  /// Those that sit in a bar and have not been tapped.
  std::vector<Ref<ScrewItem>> screws;
  int quantityBox = 0;

  Ref<BoxController> BoxCtl() const { return _boxController; }

  /// Hands the scene's holes to the storage row and says whether they match the boxes and colours. A fault
  /// is logged and shown as a tip.
  bool Check();

  /// Deals a new colour layout, unless `Check` fails.
  void GenScrew();

  /// The same two for a level that is being made: no tip, no pegs, and no links between holes and screws.
  bool CheckInEditor();
  void GenScrewEditor();

  void DeleteScrew(const ScrewItem& screw);

  /// Moves the screws among the holes that still hold one.
  void NewShuffle();

  /// Sends the screws of the current box's colour, as far as it has room.
  void AutoMatch();

  /// From now on the level is neither won nor lost, whatever is still under way in it.
  void GiveUp();

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int k = static_cast<int>(list.size()); k >= 2; --k) std::swap(list[rng().Next(k)], list[k - 1]);
  }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  static RandomStream& rng();

  std::optional<std::string> FindFault(HoleStorageController& storage);
  void Deal(HoleStorageController& storage);
  void FitHole(SceneObject& hole, const SceneObject& peg) const;
};
