#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace OrvixUtils::ArrayTool {

/// Rows of cells.
template <class T>
using Grid = std::vector<std::vector<T>>;

template <class T>
Grid<T> DeepCopyArray2D(const Grid<T>& grid) {
  return grid;
}

/// Chunks of `n`; the last may be shorter.
template <class T>
Grid<T> DivideArray(const std::vector<T>& array, int n) {
  if (n < 1) throw std::invalid_argument("A chunk must hold at least one element.");
  Grid<T> chunks((array.size() + n - 1) / n);
  for (std::size_t i = 0; i < array.size(); ++i) chunks[i / n].push_back(array[i]);
  return chunks;
}

template <class T>
void Exchange(std::vector<T>& array, int a, int b) {
  std::swap(array.at(a), array.at(b));
}

/// Reverses the order of the rows.
template <class T>
void Flip2D(Grid<T>& grid) {
  std::reverse(grid.begin(), grid.end());
}

/// Reverses every row.
template <class T>
void Mirror2D(Grid<T>& grid) {
  for (auto& row : grid) std::reverse(row.begin(), row.end());
}

template <class T>
void LogArray2D(const Grid<T>& grid) {
  std::string text = "__________________\n";
  for (const auto& row : grid) {
    for (std::size_t i = 0; i < row.size(); ++i) text += fmt::format("{}{}", i > 0 ? "," : "", row[i]);
    text += '\n';
  }
  Log::Info("{}", text);
}

/// Clockwise. Row 0 gives the width; a shorter row throws.
template <class T>
Grid<T> Turn90d(const Grid<T>& grid) {
  Grid<T> turned(grid.empty() ? 0 : grid[0].size());
  for (std::size_t i = 0; i < turned.size(); ++i) {
    for (auto row = grid.rbegin(); row != grid.rend(); ++row) turned[i].push_back(row->at(i));
  }
  return turned;
}

template <class T>
Grid<T> Turn180d(const Grid<T>& grid) {
  return Turn90d(Turn90d(grid));
}

template <class T>
Grid<T> Turn270d(const Grid<T>& grid) {
  return Turn90d(Turn180d(grid));
}

/// Clockwise. An angle that is no multiple of 90 is logged and turns nothing.
template <class T>
Grid<T> Rotate2D(Grid<T> grid, int degrees) {
  if (degrees % 90 != 0) {
    Log::Error("Invalid input; degrees must be a multiple of 90");
    return grid;
  }
  for (int turns = (degrees / 90 % 4 + 4) % 4; turns > 0; --turns) grid = Turn90d(grid);
  return grid;
}

}  // namespace OrvixUtils::ArrayTool
