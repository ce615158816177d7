/*
 * Builds the list afresh at each opening: one cloned row per option, a blocker behind the rows,
 * and a place above or below the dropdown. A click on a row closes the list and then sets the
 * value; letting go on the blocker only closes it. The blocker's existence is what marks the list
 * as open, so `Close` clears it along with the rows. Changing the options or disabling the
 * dropdown closes the list first.
 */
#include "engine/canvas/controls/dropdown.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/events/event_trigger.h"
#include "engine/canvas/image.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr int listOrder = 30000;
/// Canvas units that cover any screen from wherever the dropdown is.
constexpr float blockerSide = 100000;

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& more) {
  // Open rows were made from the old options and hold their indices, so they must go before the
  // options change.
  Close();
  options.insert(options.end(), more.begin(), more.end());
  ShowCaption();
}

void Dropdown::ClearOptions() {
  Close();
  options.clear();
  value = 0;
  ShowCaption();
}

void Dropdown::SetValue(int index) {
  // With three options, 7 becomes 2. With none, the upper bound is -1 and the outer `max` brings
  // the index back to 0.
  index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  if (index == value) return;
  value = index;
  ShowCaption();
  onValueChanged.Raise(value);
}

void Dropdown::ShowCaption() {
  if (caption) caption->text = options.empty() ? "" : options[value];
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) Open();
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Close();
}

void Dropdown::Open() {
  if (IsOpen() || options.empty() || !IsActiveAndEnabled()) return;
  for (int index = 0; index < static_cast<int>(options.size()); ++index) AddRow(index);
  AddBlocker();
  // The blocker takes the order just below this one, so it covers the rest of the canvas while the
  // rows stay in front of it.
  list->GetOrAdd<Canvas>().sortingOrder = listOrder;
  PlaceList();
  list->SetActive(true);
}

void Dropdown::Close() {
  if (!IsOpen()) return;
  list->SetActive(false);
  // The blocker joins the rows to be destroyed with them, and both members are emptied before the
  // loop runs.
  rows.push_back(std::exchange(blocker, nullptr));
  for (const Ref<SceneObject>& object : std::exchange(rows, {})) {
    if (!object) continue;
    object->SetActive(false);
    object->Destroy();
  }
}

void Dropdown::AddRow(int index) {
  SceneObject& row = rowTemplate->Instantiate(rowTemplate->Parent());
  rows.push_back(row);
  row.name = "option" + std::to_string(index);
  const float height = rowTemplate->Size().y;
  const float top = listPadding + height * static_cast<float>(index);
  row.SetAnchors({0, 1}, {1, 1});
  // Measured down from the parent's top edge. With padding 12 and rows 80 high, row 2 has its top
  // at 172 and spans -252 to -172.
  row.SetOffsets({listPadding, -top - height}, {-listPadding, -top});
  row.GetBelow<Text>(Search::All)->text = options[index];
  if (const auto mark = row.FindChild("mark")) mark->SetActive(index == value);
  row.GetOrAdd<Button>().onClick.Bind(*this, [index](Dropdown& dropdown) {
    // Closing comes first, so that listeners to `onValueChanged` find the list shut and may change
    // the options or open it again.
    dropdown.Close();
    dropdown.SetValue(index);
  });
  row.SetActive(true);
}

void Dropdown::AddBlocker() {
  blocker = Object().AddChild("blocker");
  blocker->SetSize(Vec2(blockerSide));
  blocker->Add<Canvas>().sortingOrder = listOrder - 1;
  // Invisible, yet it still takes presses, because raycasts do not look at a graphic's alpha.
  blocker->Add<Image>().color.a = 0;
  // A trigger also keeps drags and the wheel from a scroll view behind the list.
  blocker->Add<EventTrigger>().On(EventTrigger::Kind::Up).Bind(*this, &Dropdown::Close);
}

void Dropdown::PlaceList() {
  const float rowsHeight = rowTemplate->Size().y * static_cast<float>(options.size()) + 2 * listPadding;
  const Rect own = Object().WorldRect();
  // World positions are screen pixels, hence the division. One padding is the gap to the dropdown,
  // the other keeps the list off the screen's edge.
  const float below = own.min.y / Canvas::ScaleFactor() - 2 * listPadding;
  const float above = (Screen::Height() - own.max.y) / Canvas::ScaleFactor() - 2 * listPadding;
  const bool opensUpward = rowsHeight > below && above > below;
  const auto scroll = list->GetBelow<ScrollRect>(Search::All);
  // Only a list that scrolls can be cut to the room on the chosen side; without a `ScrollRect` it
  // keeps its full height.
  const float height = scroll ? std::min(rowsHeight, std::max(above, below)) : rowsHeight;

  const float edge = opensUpward ? 1 : 0;
  const float bottom = opensUpward ? listPadding : -listPadding - height;
  list->SetAnchors({0, edge}, {1, edge});
  list->SetOffsets({0, bottom}, {0, bottom + height});
  if (!scroll) return;
  scroll->content->SetSize({scroll->content->Size().x, rowsHeight});
  // Brings the chosen row into view: value 2 of five options gives 2 / 4 = 0.5. The lower bound of
  // 1 avoids dividing by 0 for a single option.
  scroll->SetNormalizedPosition(
      {0, static_cast<float>(value) / std::max(1.0f, static_cast<float>(options.size()) - 1)});
}
