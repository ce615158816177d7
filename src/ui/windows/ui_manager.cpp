/*
 * Passes presses and toggles on to window roots, locks input with a blocking sheet, and keeps
 * named click delays and a count of open dialogs. Locking does nothing without a blocker, which
 * waking supplies if none is set. A timed lock ends through a delayed message that `OnMessage`
 * turns back into a call.
 */
#include "ui/windows/ui_manager.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/image.h"
#include "engine/core/clock.h"
#include "ui/windows/button_wiring.h"

namespace {

constexpr int blockerOrder = 29999;

}  // namespace

void UIManager::AddBtnListener(SceneObject& curRoot) { WireButtons(curRoot, HiddenRoot::Wire); }

void UIManager::AddToggleListener(SceneObject& trsRoot) {
  for (const auto& toggle : trsRoot.GetAllBelow<Toggle>(Search::All)) {
    toggle->onValueChanged.Add(trsRoot, [&trsRoot, toggle](bool) { trsRoot.Send({"OnToggle", *toggle}); });
  }
}

SceneObject& UIManager::CreateBlocker(int /*sortingOrder*/) {
  const auto canvas = Object().GetAbove<Canvas>();
  // Without a canvas above the manager, the sheet stands on its own.
  SceneObject& blocker = canvas ? canvas->Object().AddChild("[Blocker]") : SceneObject::Create("[Blocker]");
  blocker.Stretch();
  blocker.Add<Canvas>([](Canvas& own) { own.sortingOrder = blockerOrder; });
  blocker.Add<Image>().color = {1, 1, 1, 0};
  blocker.Add<Button>().pressedScale = 1;
  return blocker;
}

void UIManager::LockUserTouch(bool lock) {
  if (!mBlocker) return;
  mBlocker->BringToFront();
  mBlocker->SetActive(lock);
}

void UIManager::LockUserTouch(float time) {
  if (!mBlocker) return;
  LockUserTouch(true);
  // Comes back as a message, so the name must match the one in `OnMessage`.
  CallLater("UnlockUserTouch", time);
}

bool UIManager::IsTouchedUI() const {
  const auto& touches = Input::Touches();
  // The first touch decides if there is one, otherwise the mouse pointer.
  return EventSystem::IsPointerOverUi(touches.empty() ? mousePointerId : touches.front().fingerId);
}

bool UIManager::IsClickDelay(const std::string& key) const {
  const auto delay = clickDelay.find(key);
  return delay != clickDelay.end() && delay->second > 0;
}

void UIManager::ResetClickDelay(const std::string& key, float dt) {
  // True only for a new key. Listing a key again at each reset would make its delay run down
  // several times a frame.
  if (clickDelay.insert_or_assign(key, dt).second) allClickKeys.push_back(key);
}

void UIManager::RefreshClickDelay() {
  for (const std::string& key : allClickKeys) {
    // Stops once the delay is used up: 0.03 left and a frame of 0.05 end at -0.02, and it stays
    // there.
    if (IsClickDelay(key)) clickDelay[key] -= Clock::Delta();
  }
}

void UIManager::RefreshDialogNums() {
  // The HUD is always among the shown windows, and is no dialog.
  dialogNums = -1;
  // The HUD and two dialogs count as -1 + 3 = 2.
  for (const auto& layer : ActiveLayers()) dialogNums += layer->GetActiveNum();
}

void UIManager::OnWake() {
  Instance = this;
  if (!mBlocker) mBlocker = CreateBlocker(blockerOrder);
  LockUserTouch(false);
}

bool UIManager::OnMessage(const Message& message) {
  return message.Call("UnlockUserTouch", this, &UIManager::UnlockUserTouch);
}

std::vector<Ref<UILayerCollect>> UIManager::ActiveLayers() const {
  // Filters a copy, so `layerList` keeps its inactive layers for when they are shown again.
  auto layers = layerList;
  std::erase_if(layers, [](const auto& layer) { return !layer || !layer->Object().IsActive(); });
  return layers;
}

void UIManager::UnlockUserTouch() {
  if (mBlocker) mBlocker->SetActive(false);
}
