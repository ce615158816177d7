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

namespace {

/// Time to see how the level ended before a window covers it.
constexpr auto resultDelay = 1000ms;

}  // namespace

void GameManager::OnWin() {
  Log::Info("onWin");
  IncrseaseLevel();
  DelayToShowUIWin();
}

void GameManager::OnLose() { DelayToShowLoseUI(); }

void GameManager::IncrseaseLevel() {
  if (Dtm()->Lv() < std::numeric_limits<int>::max()) Dtm()->SetLv(Dtm()->Lv() + 1);
}

Task<> GameManager::DelayToShowUIWin() {
  cantClick = true;
  co_await Delay(resultDelay);
  if (Dtm()->isFirstGame()) Dtm()->SetFirstGame();
}

Task<> GameManager::DelayToShowLoseUI() {
  cantClick = true;
  co_await Delay(resultDelay);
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
