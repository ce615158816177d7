#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace OrvixUI {

/// Puts its children on the cells of a pattern such as "010,111": rows of digits, where 0 is a gap.
class UIGridPattern : public Component {
 public:
  std::string pattern = "111,000,111";
  /// Not read.
  int angle = 0;
  float gridSize = 70;
  /// In cells from the centre.
  std::vector<Vec2> patternPos;

  /// Turned clockwise by a multiple of 90 degrees. Clones the first child as needed.
  void LoadFromData(const std::string& rows, int degrees = 0);
  void UpdateDisplay();

  static std::vector<Vec2> GetArrayPos(const std::string& rows, int degrees);
  static std::vector<std::vector<int>> GetArrayData(const std::string& rows, int degrees);

  /// A character that is no digit counts as 0.
  static std::vector<std::vector<int>> ConvertToIntArray2D(const std::string& rows);
  static std::vector<std::u32string> ConvertToCharArray2D(const std::string& rows);
};

}  // namespace OrvixUI
