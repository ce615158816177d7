#pragma once

#include <vector>

#include "engine/canvas/anchor.h"
#include "engine/canvas/layout/layout.h"
#include "engine/render/sprite.h"

/// Places the children of its object in every frame, so nothing else should move them.
class LayoutGroup : public LayoutController {
 public:
  Insets padding;
  Anchor childAlignment = Anchor::TopLeft;

  /// What the children and the padding need together.
  virtual float PreferredSize(int /*axis*/) const { return 0; }

 protected:
  /// The active children that do not ask to be ignored.
  std::vector<SceneObject*> Items() const;

  /// Inside the padding.
  float Room(int axis) const;

  /// `start` counts from the left or the top of the room inside the padding.
  void PlaceItem(SceneObject& item, int axis, float start, float size) const;
};

/// Children side by side along one axis. They keep their own size unless the group controls it.
class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0;

  /// Children get their preferred size, and shrink together when the room is too small.
  bool controlWidth = false;
  bool controlHeight = false;

  /// Children are stretched: across the line to the whole room, along it by equal shares of what is spare.
  bool expandWidth = false;
  bool expandHeight = false;

  float PreferredSize(int axis) const override;
  void Arrange(int axis) override;

 protected:
  explicit LinearLayout(int mainAxis) : mainAxis(mainAxis) {}

 private:
  bool Expands(int axis) const { return axis == 0 ? expandWidth : expandHeight; }
  bool Controls(int axis) const { return Expands(axis) || (axis == 0 ? controlWidth : controlHeight); }
  float WantedSize(const SceneObject& item, int axis) const;
  float Flexibility(const SceneObject& item, int axis) const;
  void ArrangeAlong();
  void ArrangeAcross();

  int mainAxis;
};

class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(1) {}
};

/// Cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  /// 0 for as many as fit.
  int columns = 0;

  float PreferredSize(int axis) const override;
  void Arrange(int axis) override;

 private:
  int ColumnCount(int itemCount) const;
  float Extent(int itemCount, int axis) const;
};
