/*
 * Offers one more of a prop in return for watching an ad. `Init` picks the prop and holds the
 * board, and `Close` releases it, so the two have to stay paired.
 */
#include "game/windows/ui_buy_prop.h"

#include <array>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/text.h"
#include "foundation/i18n/i18n.h"
#include "game/play/game_manager.h"
#include "game/record/data_manager.h"
#include "game/windows/ui_game.h"
#include "sdk/ads/game_ad.h"
#include "ui/windows/tranform_extend.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

// In the order of `Prop`; an index outside 0 to 2 makes `at` throw.
constexpr std::array descriptionKeys{"addProp", "hintProp", "addBoxProp"};

}  // namespace

void UIBuyProp::Init(int index) {
  pop->PopStart();
  propIndex = index;
  iconSwitch->SetIndex(index);
  GameManager::Instance->HoldBoard(*this);
  coinText->text = std::to_string(UIGame::Instance->propPrize.at(index));
  desText->text = OrvixUtils::I18n::I18N::Instance()->GetValue(descriptionKeys.at(index));
}

Task<> UIBuyProp::WatchAd() {
  // Without a completed ad nothing is granted, and the window stays open with the board held.
  if (!co_await GameAd::ShowAd(false, false)) co_return;
  DataManager::I()->AddProp(propIndex, 1);
  UIGame::Instance->DoPropFlyAni(propIndex);
  UIGame::Instance->RefreshPropNum();
  Close();
}

void UIBuyProp::Close() {
  GameManager::Instance->ReleaseBoard(*this);
  pop->PopEnd();
}

void UIBuyProp::OnBtnClick(Button& btn) {
  if (btn.Object().name == Buttons::adBtn) WatchAd();
  if (btn.Object().name == Buttons::closeBtn) Close();
}

void UIBuyProp::OnStart() { TranformExtend::AddBtnListener(Object()); }

bool UIBuyProp::OnMessage(const Message& message) {
  // Clicks arrive as a message of this name, and the handler tells the buttons apart by their
  // object names.
  return message.Call("OnBtnClick", this, &UIBuyProp::OnBtnClick);
}
