#include "engine/canvas/controls/recycling_list.h"

void RecyclingList::RefreshCells() {
  for (Row& row : rows) row.index = unused;
  ShowRowsInView();
}

void RecyclingList::RefillCells() {
  SetOffset({});
  RefreshCells();
}

void RecyclingList::ClearCells() {
  totalCount = 0;
  RefillCells();
}

void RecyclingList::OnLateUpdate() {
  ScrollRect::OnLateUpdate();
  ShowRowsInView();
}

void RecyclingList::ShowRowsInView() {
  if (!content || !rowTemplate) return;
  const int count = std::clamp(totalCount, 0, itemCount);
  const float pitch = std::max(rowTemplate->Size().y + spacing, 1.0f);
  const Vec2 offset = Offset();
  content->SetSize(
      {content->Size().x, count > 0 ? static_cast<float>(count) * pitch - spacing + padding.Sum().y : 0});
  // The content grows around its pivot, which need not be at its top.
  content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0, offset.y - Offset().y));

  const float top = offset.y - padding.top;
  const int first = std::max(0, static_cast<int>(std::floor(top / pitch)));
  const int end = std::min(count, static_cast<int>(std::ceil((top + View().Height()) / pitch)));
  std::erase_if(rows, [](const Row& row) { return !row.object; });
  for (Row& row : rows) {
    if (row.index < first || row.index >= end) row.index = unused;
  }
  for (int index = first; index < end; ++index)
    ShowRow(index, padding.top + static_cast<float>(index) * pitch);
  for (const Row& row : rows) {
    if (row.index == unused) row.object->SetActive(false);
  }
}

void RecyclingList::ShowRow(int index, float top) {
  const auto find = [this](int wanted) {
    return std::find_if(rows.begin(), rows.end(), [wanted](const Row& row) { return row.index == wanted; });
  };
  if (find(index) != rows.end()) return;
  if (find(unused) == rows.end()) rows.push_back({rowTemplate->Instantiate(content)});
  Row& row = *find(unused);
  row.index = index;

  SceneObject& object = *row.object;
  object.SetAnchors({0, 1}, {1, 1});
  object.SetOffsets({padding.left, -top - rowTemplate->Size().y}, {-padding.right, -top});
  object.SetActive(true);
  fill(object, index);
}
