#include "ui/texts/ui_loading_dot.h"

#include "engine/canvas/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace OrvixUI {

void UILoadingDot::OnStart() {
  constexpr float changeSeconds = 0.01f;
  constexpr float holdSeconds = 0.25f;
  const Ref<Text> txt = Object().Get<Text>();
  const std::string strBase = txt->text;
  const Sequence cycle = Tweens::NewSequence();
  for (const char* dots : {".", "..", "...", ""}) {
    // A tween of the label, unlike a callback, ends the cycle once the label is gone.
    const Tween change =
        Tweens::Value(txt, 0, 1, changeSeconds, [txt, text = strBase + dots](float) { txt->text = text; });
    cycle.Append(change).AppendInterval(holdSeconds);
  }
  cycle.Loops(Tween::endless);
}

}  // namespace OrvixUI
