/*
 * The bar's tween drives the loading screen: its updates raise an event that rewrites the
 * percentage, and its completion loads the next scene. The splash manager instead waits for a
 * delayed call by name.
 */
#include "game/boot/loading.h"

#include "engine/canvas/text/text.h"
#include "engine/scene/scenes.h"
#include "engine/tween/canvas_tweens.h"
#include "foundation/text/text_format.h"

namespace {

constexpr float splashSeconds = 7;

}  // namespace

void Loading::LoadingFill() {
  Tweens::Fill(LoadingFill_UI, 1, TimeDuration)
      .OnUpdate(this, [this] { OnLoadingUpdate.Raise(); })
      .OnComplete(this, [] { Scenes::Load("GamePlay"); });
}

void Loading::UpdateLoadingText() {
  _textLoading->text = FormatText("{0:0}%", {LoadingFill_UI->fillAmount * 100});
}

void Loading::OnStart() {
  // Subscribed before the tween starts, so that no update is missed.
  OnLoadingUpdate.Add(this, &Loading::UpdateLoadingText);
  LoadingFill();
}

void LoadingManager::LoadScene() { Scenes::Load(1); }

void LoadingManager::OnStart() { CallLater("LoadScene", splashSeconds); }

bool LoadingManager::OnMessage(const Message& message) {
  // The name must match the one given to `CallLater` in `OnStart`.
  return message.Call("LoadScene", this, &LoadingManager::LoadScene);
}
