#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/controls/scroll_rect.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

/// A vertical list of any length that has objects only for the rows in view. It sizes `content` itself, and
/// gives a row its item with the message "ScrollCellContent".
class RecyclingList : public ScrollRect {
 public:
  /// Its height is that of every row; rows are as wide as the content inside the padding.
  Ref<SceneObject> rowTemplate;
  float spacing = 0;
  Insets padding;

  /// How many of the items are listed.
  int totalCount = 0;

  /// Takes the data, and nothing else: the rows follow at `RefreshCells` or `RefillCells`.
  template <class Item>
  void SetItems(std::vector<Item> items) {
    itemCount = static_cast<int>(items.size());
    fill = [items = std::move(items)](SceneObject& row, int index) {
      row.Send({"ScrollCellContent", items[index]});
    };
  }

  /// Fills the rows in view again, and stays where it is.
  void RefreshCells();

  /// Fills the rows from the first item on.
  void RefillCells();

  /// Hides all rows and sets `totalCount` to 0.
  void ClearCells();

 protected:
  void OnLateUpdate() override;

 private:
  static constexpr int unused = -1;

  struct Row {
    Ref<SceneObject> object;
    int index = unused;
  };

  void ShowRowsInView();
  void ShowRow(int index, float top);

  int itemCount = 0;
  std::function<void(SceneObject&, int)> fill;
  std::vector<Row> rows;
};
