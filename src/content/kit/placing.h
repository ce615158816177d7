#pragma once

#include "content/theme.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/scene/scene_object.h"

namespace kit {

inline SceneObject& ObjectOf(SceneObject& object) { return object; }
inline SceneObject& ObjectOf(const Component& component) { return component.Object(); }

namespace detail {
void Pin(SceneObject& object, Anchor anchor, Vec2 offset);
void Fill(SceneObject& object, Insets margin);
}  // namespace detail

/// Ties an object, or a component's, to a corner, an edge or the centre of its parent, and takes it out of
/// the parent's row or column. From an edge `offset` is the gap inward; from the middle it is right and up.
template <class Piece>
Piece& Pin(Piece& piece, Anchor anchor, Vec2 offset = {}) {
  detail::Pin(ObjectOf(piece), anchor, offset);
  return piece;
}

/// Stretches it over its parent, and takes it out of the parent's row or column.
template <class Piece>
Piece& Fill(Piece& piece, Insets margin = {}) {
  detail::Fill(ObjectOf(piece), margin);
  return piece;
}

template <class Piece>
Piece& Hidden(Piece& piece) {
  ObjectOf(piece).SetActive(false);
  return piece;
}

/// Keeps the object at the height of a world y on any screen, `x` canvas units right of the middle. Its
/// parent must fill the screen.
SceneObject& AtBoardHeight(SceneObject& object, float worldY, float x = 0);

/// Draws nothing: a holder, a marker, or a gap in a row or column.
SceneObject& Group(SceneObject& parent, std::string name, Vec2 size = {});

struct LineStyle {
  /// Along an axis on which it is 0, the line is as large as its children need.
  Vec2 size;
  float spacing = theme::ui::gap;
  Insets padding;
  Anchor alignment = Anchor::Center;
};

/// The children keep their own sizes, and hidden ones leave no gap.
SceneObject& Row(SceneObject& parent, std::string name, LineStyle style = {});
SceneObject& Column(SceneObject& parent, std::string name, LineStyle style = {});

/// As wide as its columns and as high as its rows.
SceneObject& Grid(SceneObject& parent, std::string name, int columns, Vec2 cellSize, float spacing = 20);

/// A view of `size`, and in it the column that scrolls. Gives the column; the view is its parent.
SceneObject& ScrollList(SceneObject& parent, std::string name, Vec2 size, float spacing = 20);

}  // namespace kit
