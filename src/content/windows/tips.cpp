/*
 * Builds the `UITips` layer: a plain centred label, and a hidden tip with a dark backing that is
 * handed over as its `CanvasGroup`.
 */
#include "content/kit/kit.h"
#include "content/windows/game_windows.h"
#include "engine/canvas/canvas_group.h"
#include "game/windows/ui_tips.h"

namespace content {

void BuildTips(SceneObject& root) {
  using namespace kit;
  namespace ui = theme::ui;

  auto& tips = root.Add<UITips>();
  tips.tex = Pin(Label(root, "tex"), Anchor::Center, {0, 120});

  auto& item = Hidden(Row(root, "tip", {.padding = {56, 32, 56, 32}}));
  auto& backing = item.Add<Image>();
  backing.sprite = Art("shapes/plate");
  backing.color = ui::night.WithAlpha(0.95f);
  // Keeps the backing from catching touches meant for what lies behind the tip.
  backing.raycastTarget = false;
  auto& label = Paragraph(item, "label", {}, {.size = {}, .color = ui::white});
  label.wrap = true;
  // With wrapping on, a long text breaks at this width instead of running on.
  label.Object().Add<LayoutElement>().maxWidth = ui::dialogWidth;
  tips.item = item.Add<CanvasGroup>();
}

}  // namespace content
