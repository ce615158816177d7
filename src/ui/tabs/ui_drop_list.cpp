/*
 * Tweens the height of `contentArea` between folded and open. `isShow` flips only when the tween
 * completes, so until then it tells the old state.
 */
#include "ui/tabs/ui_drop_list.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace OrvixUI {

void UIDropList::OnClick() {
  constexpr float foldSeconds = 0.4f;
  if (*isMoving) return;
  onChangeDisplay.Raise(isShow);
  isMoving = true;
  Tweens::Value(this, contentArea->Size().y, isShow ? minSize : _dropListSize.y, foldSeconds,
                [this](float height) { SetHeight(height); })
      .Id(Object())
      .OnComplete(this, [this] {
        isShow = !isShow;
        isMoving = false;
      });
}

void UIDropList::OnWake() {
  // The open size has to be read before the next line shrinks the area.
  _dropListSize = contentArea->Size();
  SetHeight(minSize);
  m_Button->onClick.Add(this, &UIDropList::OnClick);
  isShow = false;
}

// The tween's callbacks use this component, so they must not outlive it.
void UIDropList::OnDestroy() { Tweens::Kill(Object()); }

void UIDropList::SetHeight(float height) { contentArea->SetSize({contentArea->Size().x, height}); }

}  // namespace OrvixUI
