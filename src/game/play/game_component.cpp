/*
 * Looks up managers on first use and remembers them per component, so later calls skip the static
 * lookup.
 */
#include "game/play/game_component.h"

#include "game/boot/scene_controller.h"
#include "game/play/game_config.h"
#include "game/play/game_manager.h"
#include "game/play/game_play_manager.h"
#include "game/play/input_handler.h"
#include "game/record/data_manager.h"
#include "ui/windows/ui_manager.h"

namespace {

template <class T>
Ref<T> Cached(Ref<T>& cache) {
  // An empty result is not final: the next call asks again, so callers before the manager's waking
  // get an empty reference.
  if (!cache) cache = T::Instance;
  return cache;
}

}  // namespace

Ref<GameManager> GameComponent::Gm() const { return Cached(_gameManager); }

Ref<UIManager> GameComponent::Um() const { return Cached(_uiManager); }

DataManager* GameComponent::Dtm() const {
  // This one is a plain pointer from a function, not an `Instance` field, so it cannot use
  // `Cached`.
  if (!_dataManager) _dataManager = DataManager::Instance();
  return _dataManager;
}

Ref<GameConfig> GameComponent::Gc() const { return Cached(_gameConfig); }

Ref<SceneController> GameComponent::Sc() const { return Cached(_sceneController); }

Ref<GamePlayManager> GameComponent::Gpm() const { return Cached(_gamePlayManager); }

Ref<InputHandler> GameComponent::Iph() const { return Cached(_inputHandler); }
