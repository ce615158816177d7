#include "game/play/game_manager.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "game/play/audio_type.h"
#include "game/play/level_config.h"
#include "game/play/level_manager.h"
#include "game/play/observe.h"
#include "game/puzzle/box_controller.h"
#include "game/puzzle/level_controller.h"
#include "game/record/data_manager.h"
#include "game/windows/ui_game.h"
#include "game/windows/ui_guide.h"
#include "game/windows/ui_lose.h"
#include "game/windows/ui_win.h"
#include "ui/windows/ui_manager.h"

namespace {

/// Time to see how the level ended before a window covers it.
constexpr auto resultDelay = 1000ms;

}  // namespace

bool GameManager::IsLevelDecided() const { return decidedChange == _levelManager->LatestChange(); }

void GameManager::HoldBoard(Component& window) {
  cantClick = true;
  const Ref<Component> holder(window);
  if (std::ranges::find(windowsHolding, holder) == windowsHolding.end()) windowsHolding.push_back(holder);
}

void GameManager::ReleaseBoard(Component& window) {
  std::erase(windowsHolding, Ref<Component>(window));
  UnlockBoard();
}

void GameManager::UnlockBoard() { cantClick = IsLevelDecided() || IsBoardBusy(); }

void GameManager::ReleaseLevelHold() { cantClick = IsHeldByAWindow(); }

// A window hidden without being closed holds nothing.
bool GameManager::IsHeldByAWindow() const {
  const auto isOpen = [](const Ref<Component>& window) {
    return window && window->Object().IsActiveInHierarchy();
  };
  return std::ranges::any_of(windowsHolding, isOpen);
}

bool GameManager::IsBoardBusy() const {
  return IsHeldByAWindow() || _levelManager->IsResetting() || UIGame::Instance->IsShuffling() ||
         (_boxController && _boxController->IsPairLeaving());
}

void GameManager::OnWin() {
  Log::Info("onWin");
  IncrseaseLevel();
  // A game closed in the pause before the win window would otherwise start the next level as its first game.
  if (Dtm()->isFirstGame()) Dtm()->SetFirstGame();
  // The win is raised after this frame's check has run, and a game killed before the next would lose it.
  Dtm()->CheckSave();
  DelayToShowUIWin();
}

void GameManager::OnLose() { DelayToShowLoseUI(); }

void GameManager::IncrseaseLevel() {
  if (Dtm()->Lv() < std::numeric_limits<int>::max()) Dtm()->SetLv(Dtm()->Lv() + 1);
}

Task<> GameManager::DelayToShowUIWin() {
  if (co_await LockAndPause()) Um()->OpenWindow<UIWin>()->Init();
  // The first game's guide stays on its level until now, also when that level has been replaced.
  UIGame::Instance->uiGuide->Object().SetActive(false);
}

Task<> GameManager::DelayToShowLoseUI() {
  if (co_await LockAndPause() && !Um()->IsWindowOpen<UILose>()) Um()->OpenWindow<UILose>()->Init();
}

Task<bool> GameManager::LockAndPause() {
  const int change = _levelManager->LatestChange();
  decidedChange = change;
  cantClick = true;
  UIGame::Instance->DisableBtn(false);
  co_await Delay(resultDelay);
  co_return change == _levelManager->LatestChange();
}

bool GameManager::UseAddBoxProp() {
  const auto level = _levelManager->nowLevelObj();
  return level && level->Get<LevelController>()->BoxCtl()->SetSecondBox();
}

bool GameManager::LimitLevel() const { return Dtm()->Lv() >= LevelConfig::GetTotalLevel(); }

void GameManager::ReloadCurrentScene() { Scenes::Load(Scenes::CurrentName()); }

void GameManager::OnWake() {
  if (!Instance) Instance = this;
  cantClick = true;
  Dtm()->InitBegin();
}

void GameManager::OnStart() {
  AudioManager::Instance()->PlayBGM(E_AudioType::BGM);
  Observe::OnWin.Add(this, &GameManager::OnWin);
  Observe::OnLose.Add(this, &GameManager::OnLose);
}

void GameManager::OnUpdate() { Dtm()->CheckSave(); }

void GameManager::OnDestroy() {
  Observe::OnWin.Remove(this);
  Observe::OnLose.Remove(this);
  // A win in the very last frame would otherwise be lost.
  Dtm()->CheckSave();
}
