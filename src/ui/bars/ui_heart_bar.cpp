/*
 * Redraws the row only when a setter has raised the flag, and clears the flag as it does so. A
 * `maxCount` written directly therefore shows with the next change of colour or progress.
 */
#include "ui/bars/ui_heart_bar.h"

#include <utility>

#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "ui/layout/children.h"

namespace OrvixUI {

void UIHeartBar::OnUpdate() {
  if (!std::exchange(_refresh_flag, false)) return;
  if (maxCount == 0) maxCount = 1;
  Children::ShowFirst(Object(), maxCount);
  for (int i = 0; i < std::min(maxCount, Object().ChildCount()); ++i) {
    const SceneObject& heart = Object().Child(i);
    const auto fill = heart.ChildCount() > 0 ? heart.Child(0).Get<Image>() : nullptr;
    if (!fill) {
      Log::Warning("{}: each heart must be an image that holds an image", Object().name);
      continue;
    }
    fill->color = heartColor;
    // A progress of 0.5 over three hearts gives 1.5, so they fill to 1, 0.5 and 0.
    fill->fillAmount = Clamp01(_progress * maxCount - i);
  }
}

}  // namespace OrvixUI
