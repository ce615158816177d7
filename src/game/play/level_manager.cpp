/*
 * Replaces the level on the table, either by a delayed spawn or by a reset that slides the old
 * level out and a new one in. Both take a new number from latestChange and compare it after each
 * wait; a mismatch means that a later change has taken over, and the older one stops without
 * touching the table.
 */
#include "game/play/level_manager.h"

#include "engine/tween/tweens.h"
#include "game/play/game_config.h"
#include "game/play/game_manager.h"
#include "game/play/level_config.h"
#include "game/puzzle/level_controller.h"
#include "game/record/data_manager.h"
#include "game/windows/ui_game.h"
#include "ui/windows/ui_manager.h"

namespace {

constexpr float spawnDelay = 0.5f;
constexpr float slideTime = 1;
constexpr auto pauseBetweenSlides = 50ms;
constexpr Vec3 offstage{-20, 3, 0};

void Slide(Ref<SceneObject> level, float x) {
  Tweens::Kill(level);
  Tweens::LocalMove(level, Axis::X, x, slideTime).Eased(Ease::InOutBack).Id(level);
}

}  // namespace

void LevelManager::LoadLevel() {
  Um()->GetWindow<UIGame>()->Init();
  SpawnLevel(savedLevel);
}

Routine LevelManager::SpawnLevel(int index) {
  const int change = ++latestChange;
  if (_objLevel) _objLevel->DestroyNow();
  co_await Delay(spawnDelay);
  if (change != latestChange) co_return;

  if (index != savedLevel) Dtm()->SetLv(index);
  InstantiateSavedLevel();
}

Task<> LevelManager::DoResetAni() {
  if (!_objLevel) co_return;
  const int change = ++latestChange;
  resetChange = change;
  SetBoardLocked(true);
  _objLevel->Get<LevelController>()->GiveUp();
  Slide(_objLevel, offstage.x);
  co_await Delay(slideTime);
  if (change != latestChange) co_return;

  _objLevel->Destroy();
  co_await Delay(pauseBetweenSlides);
  if (change != latestChange) co_return;

  InstantiateSavedLevel();
  _objLevel->SetLocalPosition(offstage);
  Slide(_objLevel, 0);
  co_await Delay(slideTime);
  if (change != latestChange) co_return;
  // Cleared before the unlock, because UnlockBoard keeps the board locked while IsResetting is
  // true.
  resetChange.reset();
  SetBoardLocked(false);
}

void LevelManager::OnStart() {
  LoadLevel();
  // In time although LoadLevel comes first: the spawn waits spawnDelay before it reads the config.
  _levelConfig = Gc()->levelConfig;
}

void LevelManager::InstantiateSavedLevel() {
  // Lv 1 gives index 0. Lv 0 or less gives -1, which is out of range and so draws a repeated
  // level.
  _objLevel = _levelConfig->GetLevelByIndex(std::max(Dtm()->Lv(), 0) - 1).Instantiate();
}

void LevelManager::SetBoardLocked(bool locked) {
  if (locked) {
    Gm()->cantClick = true;
  } else {
    Gm()->UnlockBoard();
  }
  for (int prop = 0; prop < Prop::count; ++prop) UIGame::Instance->RefreshPropState(prop, !locked);
}
