/*
 * Drives the in-level HUD and the three props. Presses reach `OnBtnClick` through `OnMessage` and
 * are told apart by object name; a prop press goes on to `PressProp`, which spends the prop only
 * after `UseProp` reports that it took effect. The hint is a coroutine that locks the board, plays
 * its flight and ends in the shuffle, and `hintChange` ties it to the level it began in. `Init`
 * has to run for each level, because it resets the hole counter and sets which buttons can be
 * pressed.
 */
#include "game/windows/ui_game.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/tween/canvas_tweens.h"
#include "engine/tween/tweens.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "foundation/i18n/i18n.h"
#include "foundation/text/number_text.h"
#include "game/play/app.h"
#include "game/play/audio_type.h"
#include "game/play/game_manager.h"
#include "game/play/game_play_manager.h"
#include "game/play/level_manager.h"
#include "game/puzzle/box_controller.h"
#include "game/windows/ui_buy_prop.h"
#include "game/windows/ui_guide.h"
#include "game/windows/ui_setting.h"
#include "ui/windows/tranform_extend.h"

namespace {

// `UseProp` counts up before it compares: the first hole gives 1 and leaves the button on, the
// second gives 2 and turns it off until `Init`.
constexpr int holesPerLevel = 2;
constexpr int countFace = 0;
constexpr int priceFace = 1;

constexpr float gearAngle = 120;
constexpr float gearTurnTime = 0.3f;

constexpr float appearTime = 0.5f;
constexpr float hintJumpHeight = 300;
constexpr float hintJumpTime = 1.5f;
constexpr Vec3 burstOffset{0, 0, -2};
constexpr Vec3 gainedPropStart{0, 920, 0};
constexpr float gainedPropJumpHeight = 800;
constexpr float gainedPropJumpTime = 0.8f;

// The icons are reused, so tweens left from an earlier flight are killed first; otherwise they
// would go on driving the alpha and position set here. `Kill` finds them by the icon, which is why
// the fade here and the flight in `Jump` both carry it as their id.
void Appear(CanvasGroup& icon, Vec3 localPosition) {
  Tweens::Kill(icon);
  icon.alpha = 0;
  icon.Object().SetLocalPosition(localPosition);
  icon.Object().SetActive(true);
  Tweens::Fade(icon, 1, appearTime).Id(icon);
}

// The target is a screen point, so the height is brought to the same scale: 300 at a canvas factor
// of 2 becomes 600.
Tween Jump(CanvasGroup& icon, Vec2 screenPoint, float height, float duration) {
  return Tweens::Jump(icon.Object(), {screenPoint, 0}, height * Canvas::ScaleFactor(), 1, duration).Id(icon);
}

void Rattle(Ref<SceneObject> object, float strength) {
  Tweens::Shake(object, 0.5f, {.strength = strength, .vibrato = 80, .randomness = 200});
}

void ShowTip(const std::string& key) {
  GlobalEvent::Dispatcher(OrvixEvents::GlobalEvents::ShowTips,
                          OrvixUtils::I18n::I18N::Instance()->GetValue(key));
}

}  // namespace

void UIGame::Init() {
  RefreshCoin(false);
  RefreshPropNum();
  levelText->text = "LEVEL " + std::to_string(App::DataManager()->Lv());
  GameManager::Instance->ReleaseLevelHold();
  addHoleNum = 0;
  SetSpcingX();

  const bool isFirstGame = App::DataManager()->isFirstGame();
  // The argument means "can be clicked". After the first game this also turns on again the prop
  // buttons that `UseProp` and `DoHintAni` switched off in the level before.
  DisableBtn(!isFirstGame);
  if (!isFirstGame) return;
  uiGuide->Object().SetActive(true);
  uiGuide->Init();
}

// Call it after any change of the counts, since the labels are not updated otherwise. With the
// default prices, prop 1 shows face 0 with "3" while three are left, and face 1 with "400" at
// zero.
void UIGame::RefreshPropNum() {
  for (int prop = 0; prop < Prop::count; ++prop) {
    const int count = App::DataManager()->PropCount(prop);
    const SceneObject& faces = propRootList[prop]->Object();
    propRootList[prop]->SetIndex(count > 0 ? countFace : priceFace);
    const SceneObject& label = count > 0 ? faces.Child(countFace) : faces.Child(priceFace).Child(1);
    label.GetBelow<Text>()->text = std::to_string(count > 0 ? count : propPrize[prop]);
  }
}

void UIGame::RefreshPropState(int index, bool isOpen) { btnPropList.at(index)->interactable = isOpen; }

void UIGame::DisableBtn(bool isCanClick) {
  // `settingBtn` is the gear that turns, so its `Button` is looked up from there.
  settingBtn->GetAbove<Button>()->interactable = isCanClick;
  resetBtn->interactable = isCanClick;
  for (const auto& button : btnPropList) button->interactable = isCanClick;
}

void UIGame::RefreshCoin(bool isAdd, Vec3 pos) {
  // The target is the stored total, so a caller must have changed the coins before this call;
  // `isAdd` only adds the sound and the flying coins.
  coinRoll->SetTargetValue(static_cast<float>(App::DataManager()->Coins()));
  if (!isAdd) return;
  App::AudioManager()->Play(E_AudioType::getCoin);
  coinFly->Object().SetPosition(pos);
  coinFly->Emit();
}

void UIGame::SetSpcingX() { spcingX = BoxController::SpacingForScreen(); }

void UIGame::OnBtnClick(Button& btn) {
  App::AudioManager()->Play(E_AudioType::Click);
  const std::string& name = btn.Object().name;
  if (name == Buttons::settingBtn) DoClickSettingBtn();
  if (name == Buttons::addHoleBtn) PressProp(Prop::addHole);
  if (name == Buttons::hintBtn) PressProp(Prop::hint);
  if (name == Buttons::addBoxBtn) PressProp(Prop::addBox);
  if (name == Buttons::resetBtn) GameManager::Instance->LevelManager()->DoResetAni();
  if (name == Buttons::GoLevelBtn) GoToTypedLevel();
}

Task<> UIGame::DoClickSettingBtn() {
  // The gear gets a head start of 50 ms on the window. `UISetting::Close` turns it back to 0.
  TurnSettingBtn(gearAngle);
  co_await Delay(50ms);
  const auto settings = App::UIManager()->OpenWindow<UISetting>();
  settings->Init();
  // The hold is registered under the window itself, and `UISetting::Close` releases it with the
  // same object.
  GameManager::Instance->HoldBoard(*settings);
}

void UIGame::TurnSettingBtn(float degrees) {
  // Closing the window within the 0.3 s of the opening turn would otherwise leave two tweens
  // pulling the gear to different angles.
  Tweens::Kill(settingBtn);
  Tweens::Rotate(settingBtn, {0, 0, degrees}, gearTurnTime).Id(settingBtn);
}

// The board and the hint button stay locked for about 1.9 s (1400 + 450 + 30 ms). The level may be
// replaced during these waits, so its change number and position are read before the first one.
Task<> UIGame::DoHintAni() {
  const auto game = GameManager::Instance;
  const int change = game->LevelManager()->LatestChange();
  const Vec3 levelPosition = game->LevelManager()->nowLevelObj()->Position();
  hintChange = change;
  game->cantClick = true;
  RefreshPropState(Prop::hint, false);

  Appear(*hintJumpIcon, {});
  Jump(*hintJumpIcon, Camera::Main()->WorldToScreen(levelPosition), hintJumpHeight, hintJumpTime)
      .Eased(Ease::OutBack);
  co_await Delay(1400ms);
  App::AudioManager()->Play(E_AudioType::propHnit);
  Rattle(jumpIcon, 20);
  co_await Delay(450ms);
  hintBombParti->Object().Parent()->SetPosition(levelPosition + burstOffset);
  hintBombParti->Play();
  co_await Delay(30ms);
  hintJumpIcon->Object().SetActive(false);
  // Cleared before the shuffle is raised and before the early return, so `IsShuffling` is already
  // false on both paths.
  hintChange.reset();

  // If the level was replaced or decided meanwhile, neither the shuffle nor the unlocking may
  // reach it. The hint button then stays off here, and `Init` sets it for the next level.
  if (change != game->LevelManager()->LatestChange() || game->IsLevelDecided()) co_return;
  GamePlayManager::Instance->OnShuffle.Raise();
  game->UnlockBoard();
  RefreshPropState(Prop::hint, true);
}

// An empty `hintChange` equals no number, so without a hint this is false. A hint begun at change
// 7 also stops counting once `LatestChange` gives 8, even if its coroutine has not ended.
bool UIGame::IsShuffling() const {
  return hintChange == GameManager::Instance->LevelManager()->LatestChange();
}

// The same index picks the button under `propRoot` and the picture on the flying icon, so both
// must be in the same order.
Task<> UIGame::DoPropFlyAni(int index) {
  const Ref<SceneObject> button = propRoot->Child(index);
  Appear(*flyPropRoot, gainedPropStart);
  flyPorpSwitch->SetIndex(index);
  co_await Delay(400ms);
  Jump(*flyPropRoot, button->Position(), gainedPropJumpHeight, gainedPropJumpTime);
  // Waits exactly as long as the jump lasts, so the icon vanishes on arrival and the button shakes
  // as if hit.
  co_await Delay(gainedPropJumpTime);
  flyPropRoot->Object().SetActive(false);
  Rattle(button, 10);
}

Task<> UIGame::ShowSparkAni(Ref<SceneObject> tran) {
  const Ref<SceneObject> spark = sparkPool->Get();
  // The parent comes first, because the position set next is local to it.
  spark->SetParent(tran);
  spark->SetLocalPosition({0, 0, -1});
  spark->GetBelow<ParticleSystem>()->Play();
  co_await Delay(400ms);
  // The spark is borrowed from the pool and has to go back; until then it stays a child of `tran`.
  sparkPool->Put(spark);
}

void UIGame::OnStart() {
  TranformExtend::AddBtnListener(Object());
  hintJumpIcon->Object().SetActive(false);
  flyPropRoot->Object().SetActive(false);
}

bool UIGame::OnMessage(const Message& message) {
  return message.Call("OnBtnClick", this, &UIGame::OnBtnClick);
}

// An empty stock leads to the offer window instead. The level is checked before `UseProp`, so no
// prop acts without one, and a refused prop is neither deducted nor redrawn.
void UIGame::PressProp(int prop) {
  if (App::DataManager()->PropCount(prop) <= 0) return App::UIManager()->GetWindow<UIBuyProp>()->Init(prop);
  if (!GameManager::Instance->LevelManager()->nowLevelObj() || !UseProp(prop)) return;
  App::DataManager()->AddProp(prop, -1);
  RefreshPropNum();
}

// Anything other than `addHole` and `hint` is handled as the added box. Holes may be used twice
// per level, the box once, and the hint again after each shuffle.
bool UIGame::UseProp(int prop) {
  if (prop == Prop::addHole) {
    App::AudioManager()->Play(E_AudioType::propAddHole);
    GamePlayManager::Instance->OnAddHole.Raise();
    if (++addHoleNum >= holesPerLevel) RefreshPropState(prop, false);
  } else if (prop == Prop::hint) {
    // One from the level before may still be in the air, with the same icon.
    hint->Stop();
    hint = DoHintAni();
  } else if (GameManager::Instance->UseAddBoxProp()) {
    App::AudioManager()->Play(E_AudioType::propAddBox);
    RefreshPropState(prop, false);
  } else {
    // Refused beside a box that is about to leave, there will be a next box to add.
    if (GameManager::Instance->BoxController()->IsLastBoxOpen()) ShowTip("box not enough");
    // Tells `PressProp` to keep the prop. The button stays on, so the player can try again later.
    return false;
  }
  return true;
}

void UIGame::GoToTypedLevel() {
  const auto level = NumberText::TryParse<int>(levelInput->Value());
  // Empty or non-numeric input ends here, and the running level is not reloaded.
  if (!level) return;
  *level > 0 ? App::DataManager()->SetLv(*level) : ShowTip("level_too_low");
  GameManager::Instance->LimitLevel();
  GameManager::Instance->LevelManager()->LoadLevel();
}
