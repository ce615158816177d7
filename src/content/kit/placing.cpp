/*
 * Creates empty holders and layout lines, and places objects within their parents. `Group` makes
 * the object for the lines, grids and scrolling views, which then add their layout and, where a
 * size is left open, a fitter. `Pin` and `Fill` set anchors and then take the object out of its
 * parent's layout, which would otherwise move it again.
 */
#include "content/kit/placing.h"

#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"

namespace kit {
namespace {

void FitToChildren(SceneObject& object, bool width, bool height) {
  if (!width && !height) return;
  auto& fitter = object.Add<ContentSizeFitter>();
  fitter.fitWidth = width;
  fitter.fitHeight = height;
}

template <class Direction>
SceneObject& Line(SceneObject& parent, std::string name, const LineStyle& style) {
  auto& line = Group(parent, std::move(name), style.size);
  auto& layout = line.Add<Direction>();
  layout.spacing = style.spacing;
  layout.padding = style.padding;
  layout.childAlignment = style.alignment;
  FitToChildren(line, style.size.x == 0, style.size.y == 0);
  return line;
}

void LeaveLayout(SceneObject& object) {
  // The exemption is set just when the parent has a layout at this moment, so the layout must be
  // added before children are pinned.
  const auto parent = object.Parent();
  if (parent && parent->Get<LayoutGroup>()) object.GetOrAdd<LayoutElement>().ignoreLayout = true;
}

}  // namespace

void detail::Pin(SceneObject& object, Anchor anchor, Vec2 offset) {
  const Vec2 size = object.Size(), leading = LeadingShare(anchor);
  // The shares count y from the top, while anchor points count it from the bottom.
  const Vec2 point(leading.x, 1 - leading.y);
  // What grows with its content must grow away from the edge; all else turns and scales about its centre.
  const Vec2 pivot = object.Get<ContentSizeFitter>() ? point : Vec2(0.5f);
  for (const int axis : {0, 1}) {
    // At the right and top edges inward is the negative direction, so a positive gap is turned
    // round there.
    if (point[axis] == 1) offset[axis] = -offset[axis];
  }
  object.SetPivot(pivot);
  // The second term makes up for a pivot that isn't on the anchor point. An object 100 high,
  // pinned to the top with a gap of 10, gets its centre at -10 - 50 = -60, so its upper edge lies
  // 10 below the parent's.
  object.Place(point, offset + (pivot - point) * size, size);
  LeaveLayout(object);
}

void detail::Fill(SceneObject& object, Insets margin) {
  object.SetAnchors({0, 0}, {1, 1});
  // A negative margin makes the object reach beyond its parent on that side.
  object.SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
  LeaveLayout(object);
}

SceneObject& AtBoardHeight(SceneObject& object, float worldY, float x) {
  // A world y of 0 is the middle of the parent, and a quarter of `viewHeight` is 0.75 of the way
  // up.
  object.Place({0.5f, 0.5f + worldY / theme::board::viewHeight}, {x, 0}, object.Size());
  return object;
}

SceneObject& Group(SceneObject& parent, std::string name, Vec2 size) {
  auto& group = parent.AddChild(std::move(name));
  group.SetSize(size);
  return group;
}

SceneObject& Row(SceneObject& parent, std::string name, LineStyle style) {
  return Line<HorizontalLayout>(parent, std::move(name), style);
}

SceneObject& Column(SceneObject& parent, std::string name, LineStyle style) {
  return Line<VerticalLayout>(parent, std::move(name), style);
}

SceneObject& Grid(SceneObject& parent, std::string name, int columns, Vec2 cellSize, float spacing) {
  auto& grid = Group(parent, std::move(name));
  auto& layout = grid.Add<GridLayout>();
  layout.columns = columns;
  layout.cellSize = cellSize;
  layout.spacing = Vec2(spacing);
  FitToChildren(grid, true, true);
  return grid;
}

SceneObject& ScrollList(SceneObject& parent, std::string name, Vec2 size, float spacing) {
  auto& view = Group(parent, std::move(name), size);
  view.Add<Image>().color = theme::ui::clear;
  view.Add<RectMask>();
  auto& content = Column(view, "content",
                         {.size = {size.x, 0},
                          .spacing = spacing,
                          .padding = {.bottom = theme::ui::lip},
                          .alignment = Anchor::Top});
  // The column has a fitter because its height is 0, so `Pin` puts its pivot at the top and new
  // rows extend it downward.
  view.Add<ScrollRect>().content = Pin(content, Anchor::Top);
  return content;
}

}  // namespace kit
