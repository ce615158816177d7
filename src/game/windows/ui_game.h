#pragma once

#include <optional>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transient.h"
#include "ui/effects/ui_image_fly_to.h"
#include "ui/index/ui_switch_child.h"
#include "ui/rolling/ui_roll_number.h"

class Button;
class CanvasGroup;
class InputField;
class ParticleSystem;
class Text;
class UIGuide;

/// The HUD: the level number, the three props, settings and reset. Its lists go by `Prop`.
class UIGame : public Component {
 public:
  static inline Ref<UIGame> Instance;

  Ref<Text> levelText;
  Ref<OrvixUI::UIRollNumber> coinRoll;
  Ref<OrvixUI::UIImageFlyTo> coinFly;

  /// Child 0 of each shows the count; child 1 shows the price, on its own child 1.
  std::vector<Ref<OrvixUI::UISwitchChild>> propRootList;
  std::vector<int> propPrize{300, 400, 500};
  std::vector<Ref<Button>> btnPropList;
  /// The parent of the prop buttons.
  Ref<SceneObject> propRoot;

  Ref<SceneObject> settingBtn;
  Ref<Button> resetBtn;
  Ref<InputField> levelInput;

  /// The hint's flying icon, and the part of it that shakes.
  Ref<CanvasGroup> hintJumpIcon;
  Ref<SceneObject> jumpIcon;
  /// In the world. Its parent is what is moved, so that the template can aim it at the board.
  Ref<ParticleSystem> hintBombParti;

  /// A gained prop on its way to its button.
  Ref<CanvasGroup> flyPropRoot;
  Ref<OrvixUI::UISwitchChild> flyPorpSwitch;

  Ref<OrvixBehaviour::BhvEasyPool> sparkPool;
  Ref<UIGuide> uiGuide;
  Ref<SceneObject> posCenter;
  Ref<SceneObject> posLeft;

  /// Holes added in this level.
  int addHoleNum = 0;
  /// Between two boxes of the row, so that the waiting ones stay off the screen. It follows the screen.
  float spcingX = 0;

  /// For each level: unlocks the board, unless a window open over it holds it, and the buttons, and in the
  /// first game starts the guide.
  void Init();

  void RefreshPropNum();
  void RefreshPropState(int index, bool isOpen);
  /// All buttons at once; true enables them.
  void DisableBtn(bool isCanClick);
  /// With `isAdd`, coins fly to the counter from `pos`.
  void RefreshCoin(bool isAdd, Vec3 pos = {});
  void SetSpcingX();

  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char settingBtn[] = "settingBtn";
    static constexpr char addHoleBtn[] = "addHoleBtn";
    static constexpr char hintBtn[] = "hintBtn";
    static constexpr char addBoxBtn[] = "addBoxBtn";
    static constexpr char resetBtn[] = "resetBtn";
    static constexpr char GoLevelBtn[] = "GoLevelBtn";
  };

  void OnBtnClick(Button& btn);
  Task<> DoClickSettingBtn();
  /// Turns the settings button's gear to an angle.
  void TurnSettingBtn(float degrees);

  /// Ends in the shuffle, unless the level is replaced first.
  Task<> DoHintAni();
  /// From the press until the shuffle.
  bool IsShuffling() const;

  Task<> DoPropFlyAni(int index);
  void DoPropShake(int index) { DoPropFlyAni(index); }

  Task<> ShowSparkAni(Ref<SceneObject> tran);
  void ShowSpark(Ref<SceneObject> tran) { ShowSparkAni(tran); }

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  bool OnMessage(const Message& message) override;

 private:
  void PressProp(int prop);
  /// False when the level refuses it.
  bool UseProp(int prop);
  void GoToTypedLevel();

  Transient<Task<>> hint;
  /// The level change that the running hint belongs to.
  std::optional<int> hintChange;
};
