#pragma once

#include "engine/async/task.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "ui/tabs/ui_page_handle.h"

namespace OrvixUI {

/// Makes the horizontal `ScrollRect` on its object come to rest on whole pages.
class UIPageView : public Component, public DragHandler {
 public:
  Callback<int> OnPageChanged;
  /// The scroll content, with its pivot on its left edge.
  Ref<SceneObject> content;
  /// A move takes 1 / `smooting` seconds.
  float smooting = 4;
  /// A drag shorter than this share of a page turns none.
  float sensitivity = 0.15f;
  /// Unless set, `InitPage` runs before the first frame.
  bool manualInit = false;
  Ref<SceneObject> cellTemplate;
  int cellTemplateFillCount = 0;
  /// Optional.
  Ref<UIPageHandle> mPageHandle;

  /// A `pageMax` of 0 stands for `cellTemplateFillCount`.
  void InitPage(int page = 0, int pageMax = 0);
  void FillCell();

  /// Waits for `InitPage`. An index without a page does nothing.
  Routine PageTo(int index, bool noEffect = false);

  int page() { return currentPageIndex = std::max(currentPageIndex, 0); }

  /// Without moving.
  void SetPageIndex(int index);

  void OnBeginDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent&) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float Position() const { return rect->NormalizedPosition().x; }
  void SetPosition(float position) { rect->SetNormalizedPosition({position, rect->NormalizedPosition().y}); }
  int PageCount() const { return std::ssize(posList); }

  Ref<ScrollRect> rect;
  std::vector<float> posList;
  int currentPageIndex = -1;
  float targethorizontal = 0;
  float startDragHorizontal = 0;
  float startTime = 0;
  bool isDrag = false;
  bool stopMove = true;
  bool _isInitFinished = false;
};

}  // namespace OrvixUI
