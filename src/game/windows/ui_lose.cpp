/*
 * Plays the loss sequence and lays the level out again behind the window. `Init` starts it; the
 * title comes in first, then the level is reloaded, and the face and the button appear one after
 * the other.
 */
#include "game/windows/ui_lose.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "game/play/app.h"
#include "game/play/audio_type.h"
#include "game/play/game_manager.h"
#include "game/play/level_manager.h"
#include "ui/windows/tranform_extend.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

constexpr float titleMoveTime = 0.7f;
constexpr auto pauseBeforeReload = 1000ms;
constexpr float faceFadeTime = 0.4f;
constexpr float buttonFadeTime = 0.3f;

}  // namespace

void UILose::Init() {
  pop->OnPlayAnimationIn();
  DelayToResetLevel();
}

Task<> UILose::DelayToResetLevel() {
  App::AudioManager()->Play(E_AudioType::Lose);
  // Read before `BringTitleIn` sets the title moving.
  titlePos = titleRoot->Object().LocalPosition();
  Conceal(*emojiRoot);
  Conceal(*OkBtn);
  BringTitleIn(titleMoveTime);
  co_await Delay(pauseBeforeReload);

  // Comes one second in, after the title's 0.7 s move has ended. The button follows 0.4 s later,
  // so by the time it is revealed the reload has been requested.
  GameManager::Instance->LevelManager()->LoadLevel();
  Reveal(*emojiRoot, faceFadeTime);
  co_await Delay(faceFadeTime);
  Reveal(*OkBtn, buttonFadeTime);
}

void UILose::OnBtnClick(Button& button) {
  if (button.Object().name == Buttons::closeBtn) Close();
}

void UILose::OnStart() { TranformExtend::AddBtnListener(Object()); }

bool UILose::OnMessage(const Message& message) {
  return message.Call("OnBtnClick", this, &UILose::OnBtnClick);
}
