/*
 * Places the children of a group in a line or a grid, one axis per call. Items picks the children
 * that take part, a layout works out a start and a size for each, and PlaceItem writes them for
 * that axis alone. PreferredSize answers the layouts above from the same items and gaps. The
 * widths must be arranged before the heights are asked for.
 */
#include "engine/canvas/layout/layout_group.h"

#include "engine/scene/scene_object.h"

namespace {

float Gaps(std::size_t count, float spacing) {
  // Three items with a spacing of 10 have gaps of 20. The test also keeps the unsigned `count - 1`
  // from wrapping at 0.
  return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

}  // namespace

std::vector<SceneObject*> LayoutGroup::Items() const {
  std::vector<SceneObject*> items;
  for (int i = 0; i < Object().ChildCount(); ++i) {
    SceneObject& child = Object().Child(i);
    if (!child.IsActive()) continue;
    const auto element = child.Get<LayoutElement>();
    if (!element || !element->ignoreLayout) items.push_back(&child);
  }
  return items;
}

// Negative when the padding is larger than the object.
float LayoutGroup::Room(int axis) const { return Object().Size()[axis] - padding.Sum()[axis]; }

void LayoutGroup::PlaceItem(SceneObject& item, int axis, float start, float size) const {
  Vec2 itemSize = item.Size(), position = item.AnchoredPosition();
  itemSize[axis] = size;
  // Positions count upwards from the parent's top left corner, so the way down is negative: a top
  // padding of 10, a start of 0, a height of 40 and a pivot at 0.5 give -30.
  position[axis] = axis == 0 ? padding.left + start + size * item.Pivot().x
                             : -(padding.top + start + size * (1 - item.Pivot().y));
  item.SetAnchors({0, 1}, {0, 1});
  item.SetSizeDelta(itemSize);
  item.SetAnchoredPosition(position);
}

float LinearLayout::WantedSize(const SceneObject& item, int axis) const {
  // A fitter on the child runs after this group, so the child's present size may be out of date;
  // what the fitter will choose is asked for instead.
  const auto fitter = item.Get<ContentSizeFitter>();
  return Controls(axis) || (fitter && fitter->Fits(axis)) ? Layout::PreferredSize(item, axis)
                                                          : item.Size()[axis];
}

float LinearLayout::Flexibility(const SceneObject& item, int axis) const {
  // Flexible sizes count only on an axis that the group controls or expands.
  if (!Controls(axis)) return 0;
  const auto element = item.Get<LayoutElement>();
  const float own = !element ? 0 : axis == 0 ? element->flexibleWidth : element->flexibleHeight;
  return std::max(own, Expands(axis) ? 1.0f : 0.0f);
}

float LinearLayout::PreferredSize(int axis) const {
  const auto items = Items();
  float size = axis == mainAxis ? Gaps(items.size(), spacing) : 0;
  for (const SceneObject* item : items) {
    size = axis == mainAxis ? size + WantedSize(*item, axis) : std::max(size, WantedSize(*item, axis));
  }
  return size + padding.Sum()[axis];
}

void LinearLayout::Arrange(int axis) { axis == mainAxis ? ArrangeAlong() : ArrangeAcross(); }

void LinearLayout::ArrangeAlong() {
  struct Slot {
    SceneObject* item;
    float size;
    /// Its share of the spare room, or of what is lacking.
    float weight = 0;
  };
  const int axis = mainAxis;
  std::vector<Slot> slots;
  for (SceneObject* item : Items()) slots.push_back({item, WantedSize(*item, axis)});
  // Negative when the items need more than there is.
  float spare = Room(axis) - Gaps(slots.size(), spacing);
  for (const Slot& slot : slots) spare -= slot.size;

  float weights = 0;
  for (Slot& slot : slots) {
    if (spare >= 0) {
      slot.weight = Flexibility(*slot.item, axis);
    } else if (Controls(axis)) {
      const auto element = slot.item->Get<LayoutElement>();
      // When room is lacking, the weight is what the item can give up before it reaches its
      // minimum.
      slot.weight =
          slot.size - (element ? std::max(0.0f, axis == 0 ? element->minWidth : element->minHeight) : 0);
    }
    weights += slot.weight;
  }
  // Stopping at -1 keeps items from shrinking past their minimum. Sizes 100 and 60 with minimums
  // 40 and 60 in a room of 130 lack 30; the weights are 60 and 0, so each unit gives up half and
  // the sizes become 70 and 60.
  const float perWeight = weights > 0 ? std::max(spare / weights, -1.0f) : 0;
  // What no item took up goes to the alignment: 40 left over with a leading share of 0.5 starts
  // the line at 20.
  float start = (spare - perWeight * weights) * LeadingShare(childAlignment)[axis];
  for (const Slot& slot : slots) {
    const float size = slot.size + perWeight * slot.weight;
    PlaceItem(*slot.item, axis, start, size);
    start += size + spacing;
  }
}

void LinearLayout::ArrangeAcross() {
  const int axis = 1 - mainAxis;
  const float room = Room(axis);
  for (SceneObject* item : Items()) {
    // Across the line every item has the room to itself, so a weight above 0 takes all of it,
    // however large the weight is.
    float size = Flexibility(*item, axis) > 0 ? room : WantedSize(*item, axis);
    if (Controls(axis)) size = std::min(size, room);
    PlaceItem(*item, axis, (room - size) * LeadingShare(childAlignment)[axis], size);
  }
}

int GridLayout::ColumnCount(int itemCount) const {
  // Each column but the last brings a gap, so one gap is added to the room: 320 with cells of 100
  // and gaps of 10 is 330 / 110, or 3 columns. The 0.01 keeps rounding from losing the last one.
  const float fitting = (Room(0) + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.0f);
  // At least 1, as the callers divide by it.
  return std::max(1, columns > 0 ? columns : std::min(static_cast<int>(fitting), itemCount));
}

float GridLayout::Extent(int itemCount, int axis) const {
  const int across = ColumnCount(itemCount);
  // Rows are rounded up: 7 items in 3 columns take 3 rows. Their number depends on the width of
  // the room when `columns` is 0.
  const int cells = axis == 0 ? across : (itemCount + across - 1) / across;
  return static_cast<float>(cells) * cellSize[axis] + Gaps(cells, spacing[axis]);
}

float GridLayout::PreferredSize(int axis) const {
  return Extent(static_cast<int>(Items().size()), axis) + padding.Sum()[axis];
}

void GridLayout::Arrange(int axis) {
  const auto items = Items();
  const int count = static_cast<int>(items.size()), across = ColumnCount(count);
  const float lead = (Room(axis) - Extent(count, axis)) * LeadingShare(childAlignment)[axis];
  for (int i = 0; i < count; ++i) {
    // With 3 columns, item 4 lands in column 1 of row 1, both counted from 0.
    const auto cell = static_cast<float>(axis == 0 ? i % across : i / across);
    PlaceItem(*items[i], axis, lead + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
  }
}
