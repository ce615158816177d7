/*
 * Makes one canvas whose UIManager holds four layers, and sorts the windows of a single table into
 * them. An entry is either built into its layer at once or left there as a template for its first
 * use. What belongs to no layer, such as tips and toasts, hangs on the canvas beside them. The
 * HUD's effects come last, since they need the UIGame that the table's first entry has put below
 * the canvas.
 */
#include "content/scenes/window_layers.h"

#include "content/kit/placing.h"
#include "content/reward/reward_windows.h"
#include "content/windows/game_windows.h"
#include "content/windows/system_windows.h"
#include "content/withdrawal/withdrawal_windows.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scenes.h"
#include "foundation/i18n/i18n.h"
#include "game/windows/ui_game.h"
#include "ui/windows/ui_manager.h"

namespace content {
namespace {

/// From back to front. Within a layer, the window opened last is in front.
enum class Layer { Hud, Dialogs, Top, Toasts };
// Stands in the order of Layer, whose value serves as the index. A new layer must go into both at
// the same place, or windows land in the wrong layer or the index runs past the list.
constexpr std::array layerNames{"HudLayer", "DialogLayer", "TopLayer", "ToastLayer"};

enum class Made { OnFirstUse, WithScene };

struct WindowEntry {
  Layer layer;
  Blueprint blueprint;
  Made made = Made::OnFirstUse;
};

/// Every window of the play scene.
std::vector<WindowEntry> Windows(const Config& config) {
  // The lambdas copy `config`, so a blueprint that is kept after this call holds no reference to
  // the caller's object.
  return {
      {Layer::Hud, {"UIGame", BuildHud}, Made::WithScene},
      {Layer::Dialogs, {"UIBuyProp", BuildBuyProp}},
      {Layer::Dialogs, {"UISetting", [config](SceneObject& root) { BuildSettings(root, config); }}},
      {Layer::Dialogs, {"UIRBWithdrawCash", BuildWithdrawalPage}},
      {Layer::Dialogs, {"UIRBWithdraw", BuildAccountForm}},
      {Layer::Dialogs, {"UIWithdrawSuccess", BuildWithdrawalSuccess}},
      {Layer::Dialogs, {"UIWithdrawRecord", BuildWithdrawalHistory}},
      {Layer::Dialogs, {"UISwitchRegin", BuildCountrySwitch}},
      {Layer::Dialogs, {"UIGuideTutorial", BuildWithdrawalTutorial}},
      {Layer::Dialogs, {"UIWin", BuildWin}},
      {Layer::Dialogs, {"UILose", BuildLose}},
      {Layer::Dialogs, {"UIPopScore", [config](SceneObject& root) { BuildRating(root, config); }}},
      {Layer::Dialogs, {"UIGameWin", BuildGameWin}},
      {Layer::Dialogs, {"UIRBGainRedBag", BuildGainPopup}},
      {Layer::Dialogs, {"UIPopBoxAd", BuildBoxOffer}},
      {Layer::Dialogs, {"UIFRBWithdraw", BuildDollarBalance}},
      {Layer::Dialogs, {"UIPopProductReferral", BuildReferralList}},
      {Layer::Top, {"UIAdLoadingTip", BuildLoadingTip}},
      {Layer::Top, {"UIResetLogin", BuildResetLogin}},
      {Layer::Top, {"UIRestartAPP", BuildRestart}},
      {Layer::Top, {"UIPopProhibit", BuildProhibit}},
  };
}

UILayerCollect& AddLayer(SceneObject& canvas, std::string name) {
  auto& layer = kit::Fill(canvas.AddChild(std::move(name))).Add<UILayerCollect>();
  layer.trsRoot = layer.Object();
  return layer;
}

void AddWindow(UILayerCollect& layer, const WindowEntry& entry) {
  if (entry.made == Made::WithScene) {
    entry.blueprint.build(kit::Fill(layer.Object().AddChild(entry.blueprint.name)));
  } else {
    layer.mTemplateList.push_back(kit::Fill(entry.blueprint.MakeTemplate()));
  }
}

}  // namespace

void BuildWindowLayers(SceneObject& scene, const Config& config) {
  scene.AddChild("[I18N]").Add<OrvixUtils::I18n::I18N>();

  auto& canvas = scene.AddChild("Canvas");
  canvas.Add<Canvas>();
  // Added before the layers and so behind them. Its content has to wait until the effects object
  // exists, which BuildTopBar takes as well.
  auto& topBar = kit::Fill(canvas.AddChild("TopBar"));
  auto& layers = canvas.Add<UIManager>().layerList;
  for (const char* name : layerNames) layers.push_back(AddLayer(canvas, name));
  // Layer::Dialogs has the value 1, for example, and finds the layer named "DialogLayer".
  for (const WindowEntry& entry : Windows(config)) AddWindow(*layers[static_cast<int>(entry.layer)], entry);

  // Outside the layers, where they would count as open dialogs for good.
  BuildTips(kit::Fill(canvas.AddChild("UITips")));
  auto& effects = kit::Fill(canvas.AddChild("UIRBTipsCtr"));
  BuildToasts(effects);
  BuildTopBar(topBar, effects);
  BuildDebugRoot(kit::Fill(canvas.AddChild("UITestRoot")));
  // Relies on the HUD's entry being Made::WithScene: the UIGame must already exist when the
  // pointer is followed.
  BuildHudEffects(scene, *canvas.GetBelow<UIGame>());
}

}  // namespace content
