/*
 * Builds what surrounds the board during play and hands the parts to one UIGame component. The
 * pieces go onto the HUD's root one after another, and a later one lies in front, which is why the
 * hidden guide is added last. BuildHudEffects needs the finished UIGame: it sets the fields for
 * effects that live in the world instead of on the canvas.
 */
#include "content/board/board_look.h"
#include "content/windows/game_windows.h"
#include "content/windows/prop_looks.h"
#include "engine/canvas/canvas_group.h"
#include "engine/particles/particle_system.h"
#include "game/record/data_save.h"
#include "game/windows/ui_game.h"
#include "game/windows/ui_guide.h"
#include "sdk/config/os_ad_config_manager.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;

constexpr Vec2 cornerInset{40, 48};
/// From the level's root to the middle of the board, and in front of all its layers.
constexpr Vec3 burstOffset{0, -5.1f, -10};

void BuildTop(SceneObject& root, UIGame& hud) {
  auto& settings =
      Pin(IconButton(root, UIGame::Buttons::settingBtn, "icons/settings"), Anchor::TopRight, cornerInset);
  // Only the gear turns: a turned button would wear its lip on the side.
  hud.settingBtn = settings.Object().FindChild("icon");
  // Sits to the left of the gear: 40 + 112 + 22 = 174 units from the right edge, which leaves a
  // gap of 22 between the two.
  hud.resetBtn = Pin(IconButton(root, UIGame::Buttons::resetBtn, "icons/reset"), Anchor::TopRight,
                     cornerInset + Vec2(ui::iconButtonSize.x + 22, 0));
  hud.levelText =
      Label(root, "levelText", {},
            {.size = {440, 0}, .fontSize = ui::titleText, .color = ui::white, .outline = ui::night});
  AtBoardHeight(hud.levelText->Object(), ui::levelTitleHeight);
}

/// No flow earns the record's own coins, and the reward layer's balance has the corner: so it is hidden.
void BuildCoinCounter(SceneObject& root, UIGame& hud) {
  auto& counter = Hidden(Pin(Pill(root, "coinCounter", {300, 100}, ui::night), Anchor::TopLeft, cornerInset));
  auto& coin = Pin(Icon(counter.Object(), "pictures/coin", 88), Anchor::Left, {6, 0});
  // The coin ends at 6 + 88 = 94, and the number starts at 100.
  auto& count = Fill(Label(counter.Object(), "count", {}, {.color = ui::white}), {100, 20, 30, 20});
  hud.coinRoll = count.Object().Add<OrvixUI::UIRollNumber>();
  hud.coinRoll->textLabel = count;

  auto& flight = Group(root, "coinFly");
  Icon(flight, "pictures/coin", 72);
  flight.Add<OrvixBehaviour::BhvEasyPool>().initCacheSize = 0;
  hud.coinFly = flight.Add<OrvixUI::UIImageFlyTo>();
  hud.coinFly->targetObject = coin.Object();
}

// Puts two signs on a prop's button, the count badge and then the coin price, under one switch.
// Their order is the order of the switch's children, so it must not change without the code that
// picks one.
OrvixUI::UISwitchChild& BuildStock(SceneObject& button) {
  auto& stock = Fill(Group(button, "stock"));
  // Badge returns a part inside the badge, so its parent is what gets pinned. The negative insets
  // push it 26 units out over the button's corner.
  Pin(*Badge(stock, "count").Object().Parent(), Anchor::TopRight, {-26, -26});
  auto& price = Pin(Pill(stock, "price", {168, 58}, ui::night), Anchor::Bottom, {0, -24}).Object();
  Pin(Icon(price, "pictures/coin", 54), Anchor::Left, {4, 0});
  Fill(Label(price, "label", {}, {.fontSize = ui::smallText, .color = ui::gold}), {58, 4, 16, 4});
  return stock.Add<OrvixUI::UISwitchChild>();
}

void BuildProps(SceneObject& root, UIGame& hud) {
  hud.propRoot = PropBar(root);
  // PropBar adds its faces by rising prop number, so index i of both lists belongs to prop i.
  // BuildStock adds to the face and not to the bar, which leaves the list being walked unchanged.
  for (const auto& face : hud.propRoot->Children()) {
    hud.btnPropList.push_back(Pressable(*face->Get<Image>()));
    hud.propRootList.push_back(BuildStock(*face));
  }

  // Made after the bar, so that what flies passes in front of the buttons.
  auto& flights = AtBoardHeight(Group(root, "flights"), ui::propBarHeight);
  auto& hint = Group(flights, "hintJumpIcon");
  Icon(hint, "shapes/glow", 520, ui::purple.light);
  hud.jumpIcon = PropFace(hint, Prop::hint, ui::propSide).Object();
  // PropFace has named it after the hint button, but this is only a picture of it.
  hud.jumpIcon->name = "jumpIcon";
  hud.hintJumpIcon = hint.Add<CanvasGroup>();

  auto& gained = Group(flights, "flyPropRoot");
  Sunburst(gained, 520, ui::gold);
  hud.flyPorpSwitch = PropSwitch(gained, ui::propSide);
  hud.flyPropRoot = gained.Add<CanvasGroup>();
}

void BuildLevelJump(SceneObject& root, UIGame& hud) {
  auto& jump = AtBoardHeight(Column(root, "levelJump", {.spacing = 10}), 7.5f, -440);
  hud.levelInput = InputBox(jump, "levelInput", {.size = {170, 84}, .content = InputField::Content::Integer});
  TextButton(jump, UIGame::Buttons::GoLevelBtn, Plain("Go"), {ui::slate, {170, 84}});
  // The row is built in either case, so `levelInput` is set even where it doesn't show. Only the
  // debug setting makes it active.
  jump.SetActive(OSAdConfigManager::I()->IsDebug());
}

}  // namespace

void BuildHud(SceneObject& root) {
  auto& hud = root.Add<UIGame>();
  BuildTop(root, hud);
  BuildCoinCounter(root, hud);
  BuildProps(root, hud);
  BuildLevelJump(root, hud);
  // These two groups stay empty: they give UIGame a place in the middle and one at the left edge.
  hud.posCenter = Group(root, "posCenter");
  hud.posLeft = Pin(Group(root, "posLeft"), Anchor::Left);

  auto& guide = Hidden(Fill(Group(root, "UIGuide")));
  BuildGuide(guide);
  // BuildGuide is what adds the UIGuide, so it can be fetched only after that call.
  hud.uiGuide = guide.Get<UIGuide>();
}

void BuildHudEffects(SceneObject& scene, UIGame& hud) {
  hud.hintBombParti = look::ShuffleBurst(scene.AddChild("ShuffleBurst"));
  hud.hintBombParti->Object().SetLocalPosition(burstOffset);

  auto& sparks = scene.AddChild("SparkPool");
  look::NewHoleSparkle(sparks.AddChild("Spark"));
  hud.sparkPool = sparks.Add<OrvixBehaviour::BhvEasyPool>();
  hud.sparkPool->initCacheSize = 0;
}

}  // namespace content
