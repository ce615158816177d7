/*
 * Turns rows of digits into centred cell positions and moves the children there. The text is split
 * into rows, read as numbers and rotated before positions are taken, so the centre is that of the
 * turned grid. Loading stores the positions; `UpdateDisplay` can then be called again, for example
 * after a change of `gridSize`.
 */
#include "ui/layout/ui_grid_pattern.h"

#include "engine/core/utf8.h"
#include "foundation/text/strings.h"
#include "foundation/tools/array_tool.h"
#include "ui/layout/children.h"

namespace OrvixUI {

void UIGridPattern::LoadFromData(const std::string& rows, int degrees) {
  pattern = rows;
  patternPos = GetArrayPos(pattern, degrees);
  // Comes before the display step, which places no more children than exist.
  Children::CloneFirstUpTo(Object(), std::ssize(patternPos));
  UpdateDisplay();
}

void UIGridPattern::UpdateDisplay() {
  // Clears the rotation about z and keeps the other two.
  Object().SetEuler(Object().Euler() * Vec3(1, 1, 0));
  const int count = std::min<int>(std::ssize(patternPos), Object().ChildCount());
  Children::ShowFirst(Object(), count);
  for (int i = 0; i < count; ++i) Object().Child(i).SetLocalPosition({patternPos[i] * gridSize, 0});
}

std::vector<Vec2> UIGridPattern::GetArrayPos(const std::string& rows, int degrees) {
  const auto cells = GetArrayData(rows, degrees);
  std::vector<Vec2> positions;
  for (int row = 0; row < std::ssize(cells); ++row) {
    // The first row sets the width for all. For "010,111" the middle is (1, 0.5), so the single
    // cell of the upper row lands at (0, 0.5); y is turned round because rows count downward.
    const Vec2 middle = Vec2(std::ssize(cells[0]) - 1, std::ssize(cells) - 1) / 2.0f;
    for (int column = 0; column < std::ssize(cells[row]); ++column) {
      if (cells[row][column] > 0) positions.emplace_back(column - middle.x, middle.y - row);
    }
  }
  return positions;
}

std::vector<std::vector<int>> UIGridPattern::GetArrayData(const std::string& rows, int degrees) {
  return OrvixUtils::ArrayTool::Rotate2D(ConvertToIntArray2D(rows), degrees);
}

std::vector<std::vector<int>> UIGridPattern::ConvertToIntArray2D(const std::string& rows) {
  std::vector<std::vector<int>> cells;
  for (const auto& row : ConvertToCharArray2D(rows)) {
    auto& digits = cells.emplace_back();
    for (const char32_t cell : row) digits.push_back(cell >= '0' && cell <= '9' ? cell - '0' : 0);
  }
  return cells;
}

std::vector<std::u32string> UIGridPattern::ConvertToCharArray2D(const std::string& rows) {
  std::vector<std::u32string> cells;
  for (const std::string& row : Strings::Split(rows, ',')) cells.push_back(Utf8::Decode(row));
  // Drops an empty last row, which would otherwise shift the centre.
  if (cells.back().empty()) cells.pop_back();
  return cells;
}

}  // namespace OrvixUI
