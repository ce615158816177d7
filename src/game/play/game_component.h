#pragma once

#include "engine/scene/scene_object.h"

class DataManager;
class GameConfig;
class GameManager;
class GamePlayManager;
class InputHandler;
class SceneController;
class UIManager;

/// Base of the puzzle's components, with short ways to the scene's managers.
class GameComponent : public Component {
 protected:
  Ref<GameManager> Gm() const;
  Ref<UIManager> Um() const;
  DataManager* Dtm() const;
  Ref<GameConfig> Gc() const;
  Ref<SceneController> Sc() const;
  Ref<GamePlayManager> Gpm() const;
  Ref<InputHandler> Iph() const;

 private:
  mutable Ref<GameManager> _gameManager;
  mutable Ref<UIManager> _uiManager;
  mutable DataManager* _dataManager = nullptr;
  mutable Ref<GameConfig> _gameConfig;
  mutable Ref<SceneController> _sceneController;
  mutable Ref<GamePlayManager> _gamePlayManager;
  mutable Ref<InputHandler> _inputHandler;
};

/// For `OnWake` of a component that a scene has only one of: makes it `T::Instance`, or destroys its object
/// when there is one already. True for the first.
template <class T>
bool BecomeTheInstance(T& component) {
  if (T::Instance) {
    component.Object().DestroyNow();
    return false;
  }
  T::Instance = component;
  return true;
}
