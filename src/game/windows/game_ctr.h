#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "foundation/singleton/singleton.h"
#include "foundation/text/number_text.h"

namespace Qe {

/// The rules of a ball-merging game, of which the puzzle takes only the number format.
class GameCtr : public OrvixUtils::Singleton<GameCtr> {
 public:
  /// For coin amounts, with `NumberText::Format`.
  static constexpr const char* Number_Format = NumberText::coinFormat;

  /// The shapes of the ball in hand and of the two that follow.
  int curShape = 0;
  int nextShape = 0;
  int nextButOneShape = 0;

  /// Moves the three on by one, and draws the last from the list for the highest ball on the table.
  void AdvanceShapes(int highestLevel);
  static std::vector<int> OrderList(int highestLevel);

  /// What merging into a ball of that level scores; the level is clamped to the table's 51.
  static int Score(int level);

  /// True at most once in five seconds. There is nothing here to vibrate.
  bool TryVibrate();

  static void PlayEliminateSound();
  static void PlayComboSound();

  static float PolylineLength(const std::vector<Vec3>& points);

 private:
  std::optional<double> lastVibration;
};

}  // namespace Qe
