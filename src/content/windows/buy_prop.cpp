/*
 * Lays out the dialog that offers a prop, from its face and coin price down to its description and
 * the video button, and hands the parts that change to UIBuyProp.
 */
#include "content/kit/idle_motion.h"
#include "content/windows/game_windows.h"
#include "content/windows/prop_looks.h"
#include "game/windows/ui_buy_prop.h"
#include "ui/windows/ui_pop_animate.h"

namespace content {

void BuildBuyProp(SceneObject& root) {
  using namespace kit;
  namespace ui = theme::ui;

  auto& window = root.Add<UIBuyProp>();
  auto& body = Dialog(root, {.title = "title_get_prop", .close = UIBuyProp::Buttons::closeBtn});
  window.pop = root.Get<UIPopAnimate>();

  auto& stage = Group(body, "stage", {ui::dialogRoom, 440});
  // Comes first, to lie behind the prop's face.
  Sunburst(stage, 620, ui::yellow.base);
  // Holds the faces of all props, so one dialog serves each of them.
  window.iconSwitch = PropSwitch(stage, 280);
  window.iconSwitch->Object().Add<IdleMotion>().breath = 0.025f;

  // Coins buy nothing, so the price looks like a tag and not like a button.
  auto& price = Pin(Pill(stage, UIBuyProp::Buttons::coinBtn, {220, 76}, ui::night), Anchor::Bottom, {0, 20});
  Pressable(price).transition = Control::Transition::None;
  Pin(Icon(price.Object(), "pictures/coin", 68), Anchor::Left, {6, 0});
  // The coin ends at 6 + 68 = 74, so an inset of 76 keeps the number clear of it.
  window.coinText = Fill(Label(price.Object(), "coinText", {}, {.color = ui::gold}), {76, 6, 22, 6});

  window.desText = Label(body, "desText", {}, {.size = {700, 140}, .fontSize = 50});
  VideoButton(body, UIBuyProp::Buttons::adBtn, "get_one_free");
}

}  // namespace content
