#pragma once

#include <memory>
#include <string>

#include "engine/scene/transient.h"
#include "reward_ui/flight/ui_rb_fly_item.h"

class Button;
class Canvas;
class PoolFactory;
class Sprite;

/// Flies coins to the balance that they raise. One to a play scene.
class OSRpCtr : public Component {
 public:
  /// What a landing coin refreshes: `RB` the coin balance, `FRB` the "$" one, the others nothing.
  enum class E_FlyItemTag { RB, FRB, SavingPot, TaskSavingPot, Other };

  static inline Ref<OSRpCtr> I;

  /// The parts of the top bar set these four when they start: the two targets, the bursts' parent, the
  /// canvas.
  Ref<SceneObject> trsRedBagRoot;
  Ref<SceneObject> trsFRedBagRoot;
  Ref<SceneObject> trsEffectRoot;
  Ref<Canvas> canvasGame;

  Ref<SceneObject> trsOpenRBBtn;
  Ref<SceneObject> uiTop;
  bool isBuyPop = false;
  bool isSceneTransition = false;
  /// The last result of `GetPosition`.
  std::string lastC;
  bool isShowRp = false;
  Ref<SceneObject> rpdoll;
  Ref<SceneObject> frpdoll;
  std::shared_ptr<Sprite> spRB;

  /// One burst between two screen points. Without a `sprite` the coins keep the template's.
  void FlyItem(Vec3 posBegin, Vec3 posEnd, Ref<SceneObject> parent, const std::shared_ptr<Sprite>& sprite,
               UIRBFlyItem::SpawnType spawnType, E_FlyItemTag flyTag);

  /// The burst with which a window that paid coins closes.
  void FlyCoinsFrom(const SceneObject& window, const std::shared_ptr<Sprite>& sprite);

  /// The pointer as "x,y" in pixels from the top left.
  std::string GetPosition(Ref<Button> button = {});

  /// Shows or hides the top bar.
  void SetActive(bool isTrue) { uiTop->SetActive(isTrue); }

  /// Can show the two dolls, but never hides one.
  void IsShowRp(bool isShown);

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  Transient<std::shared_ptr<PoolFactory>> poolFactory;
};
