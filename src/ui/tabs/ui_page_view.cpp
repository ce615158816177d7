/*
 * Lays out one cell per page and eases the scroll position to the chosen one. Drags, dot clicks
 * and callers all go through `PageTo`, which sets the target that `OnUpdate` then approaches.
 * `InitPage` must run first, as it sets `rect` and `posList`.
 */
#include "ui/tabs/ui_page_view.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace OrvixUI {

void UIPageView::InitPage(int page, int pageMax) {
  if (pageMax != 0) cellTemplateFillCount = pageMax;
  const int count = cellTemplateFillCount;
  rect = Object().Get<ScrollRect>();
  content->SetSize(Object().Size() * Vec2(count, 1));
  FillCell();
  posList.clear();
  // Four pages rest at 0, 1/3, 2/3 and 1. The `max` avoids dividing by 0 for a single page.
  for (int i = 0; i < count; ++i) posList.push_back(static_cast<float>(i) / std::max(count - 1, 1));
  if (mPageHandle) {
    mPageHandle->Init(0, count);
    // Keeps a repeated `InitPage` from listening twice.
    mPageHandle->onTabChange.Remove(this);
    mPageHandle->onTabChange.Add(this, [this](int index) { PageTo(index); });
  }
  _isInitFinished = true;
  PageTo(page, true);
}

void UIPageView::FillCell() {
  while (content->ChildCount() < cellTemplateFillCount) cellTemplate->Instantiate(content);
  const auto cells = content->Children();
  for (int i = 0; i < std::ssize(cells); ++i) {
    Vec3 position = cells[i]->LocalPosition();
    // The centre of the cell: at a width of 100, cell 2 sits at 250.
    position.x = Object().Size().x * (i + 0.5f);
    cells[i]->SetLocalPosition(position);
    if (i >= cellTemplateFillCount) cells[i]->DestroyNow();
  }
}

Routine UIPageView::PageTo(int index, bool noEffect) {
  co_await WaitUntil([this] { return _isInitFinished; });
  if (index < 0 || index >= PageCount()) co_return;
  targethorizontal = posList[index];
  startTime = 0;
  isDrag = false;
  stopMove = noEffect;
  if (noEffect) SetPosition(targethorizontal);
  SetPageIndex(index);
  // This raises `onTabChange`, which calls `PageTo` again; the dots then hold the index already,
  // and the round ends.
  if (mPageHandle) mPageHandle->ToggleTab(index);
}

void UIPageView::SetPageIndex(int index) {
  // The index starts at -1, so the first page set is reported too.
  if (std::exchange(currentPageIndex, index) != index) OnPageChanged(index);
}

void UIPageView::OnBeginDrag(const PointerEvent&) {
  if (!_isInitFinished) return;
  isDrag = true;
  startDragHorizontal = Position();
}

void UIPageView::OnEndDrag(const PointerEvent&) {
  if (posList.empty()) return;
  const float pages = (Position() - startDragHorizontal) * PageCount();
  // With 5 pages, a drag from 0 to 0.05 gives 0.25. That is over 0.15 and under 0.5, so it turns
  // to page 1 although page 0 is nearest. From 0.5 on, the nearest page alone decides.
  const bool isFlick = std::abs(pages) > sensitivity && std::abs(pages) < 0.5f;
  const auto distance = [at = Clamp01(Position())](float page) { return std::abs(page - at); };
  const int nearest = std::ranges::min_element(posList, {}, distance) - posList.begin();
  const int step = pages > 0 ? 1 : -1;
  PageTo(std::clamp(nearest + (isFlick ? step : 0), 0, PageCount() - 1));
}

void UIPageView::OnStart() {
  if (!manualInit) InitPage();
}

void UIPageView::OnUpdate() {
  if (isDrag || stopMove) return;
  startTime += Clock::Delta();
  const float share = Clamp01(startTime * smooting);
  // The share grows with time and applies to what is left of the way. At a `smooting` of 4 it
  // reaches 1 after 0.25 s, which lands exactly on the target.
  SetPosition(std::lerp(Position(), targethorizontal, share));
  stopMove = share >= 1;
}

}  // namespace OrvixUI
