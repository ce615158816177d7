/*
 * Waits a moment, then hooks the wired buttons under a root so that accepted presses reach it as
 * messages.
 */
#include "ui/windows/button_wiring.h"

#include "engine/canvas/controls/button.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace {

/// Time for the window to make its last buttons.
constexpr auto wiringDelay = 100ms;
constexpr float pauseAfterPress = 0.1f;

void Wire(Button& button, SceneObject& root) {
  // Shared, so that the pause outlives this call; it is empty until the first press.
  const auto pauseEnd = std::make_shared<std::optional<Deadline>>();
  button.onClick.Add(root, [&button, &root, pauseEnd] {
    // A press inside the pause is dropped without extending it: of presses at 0, 0.06 and 0.12
    // seconds, the first and third are sent.
    if (*pauseEnd && !(*pauseEnd)->HasPassed()) return;
    pauseEnd->emplace(pauseAfterPress);
    root.Send({"OnBtnClick", button});
  });
}

}  // namespace

Task<> WireButtons(SceneObject& root, HiddenRoot hiddenRoot) {
  co_await Delay(wiringDelay);
  if (hiddenRoot == HiddenRoot::Skip && !root.IsActive()) co_return;
  for (const auto& button : root.GetAllBelow<Button>(Search::All)) {
    if (!button->Object().Get<UnwiredButton>()) Wire(*button, root);
  }
}
