/*
 * Fades and moves the parts of a result window with tweens that carry the part as their id, so
 * that concealing a part can stop them.
 */
#include "game/windows/result_window.h"

#include "engine/tween/canvas_tweens.h"
#include "engine/tween/tweens.h"
#include "game/windows/ui_setting.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

constexpr float titleFadeTime = 0.5f;

}  // namespace

void ResultWindow::Conceal(CanvasGroup& part) {
  // A fade still running would raise the alpha again.
  Tweens::Kill(part);
  part.alpha = 0;
  part.interactable = false;
}

void ResultWindow::Reveal(CanvasGroup& part, float duration) {
  Tweens::Fade(part, 1, duration).Id(part);
  part.interactable = true;
}

void ResultWindow::BringTitleIn(float moveTime) {
  // Comes before the new tweens, which its kill by id would otherwise stop as well.
  Conceal(*titleRoot);
  titleRoot->Object().SetLocalPosition({});
  Reveal(*titleRoot, titleFadeTime);
  Tweens::LocalMove(titleRoot->Object(), titlePos, moveTime).Eased(Ease::OutBack).Id(titleRoot);
}

void ResultWindow::PopOut() {
  pop->OnPlayAnimationOut();
  const auto windows = UIManager::Instance;
  if (!windows->IsWindowOpen<UISetting>()) return;
  windows->GetWindow<UISetting>()->Close();
  // Fetching the settings has put them in front.
  Object().BringToFront();
}
