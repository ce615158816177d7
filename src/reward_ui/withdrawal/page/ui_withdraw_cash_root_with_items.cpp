#include "reward_ui/withdrawal/page/ui_withdraw_cash_root_with_items.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/core/log.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "reward_ui/withdrawal/cash_text.h"
#include "reward_ui/withdrawal/country/country_picture.h"
#include "reward_ui/withdrawal/country/ui_switch_regin.h"
#include "reward_ui/withdrawal/form/ui_rb_withdraw.h"
#include "reward_ui/withdrawal/page/country_code.h"
#include "reward_ui/withdrawal/page/ui_withdraw_cash_item.h"
#include "reward_ui/withdrawal/reused_children.h"
#include "reward_ui/withdrawal/ui_guide_tutorial.h"
#include "sdk/client/http_handle.h"
#include "sdk/core/under_loading.h"
#include "sdk/dialogs/ui_ad_loading_tip.h"
#include "sdk/dialogs/ui_rb_tips_ctr.h"
#include "sdk/record/os_data_manager.h"
#include "ui/windows/ui_manager.h"

namespace {

constexpr int typedAmountChild = 0;
constexpr int fixedAmountChild = 1;

/// To seven digits, as the amounts are shown: in floats 0.1 + 0.6 is more than a balance of 0.7.
float CashNeeded(const PaymentProviderItem& item) {
  const float sum = item.amount + (item.commissionSwitch == 1 ? item.commissionAmount : 0);
  return item.commissionSwitch == 1 ? NumberText::TryParse<float>(NumberText::Format(sum)).value_or(sum)
                                    : sum;
}

/// True when the answer was good, and its list has been stored.
bool TakeCountries(const std::optional<ChangeCountryResponseListData>& answer, bool isShowMsg) {
  if (!OSGameManager::I->HandlePublicResponse(answer, isShowMsg) || !answer->data) return false;
  OSGameManager::I->changeCountryListData = *answer->data;
  return true;
}

}  // namespace

void UIWithdrawCashRootWithItems::Open(bool isOpen) {
  Object().SetActive(isOpen);
  if (!isOpen) return;
  goContent->SetActive(false);
  goBalanceRoot->SetActive(false);
  goContent_trans->GetAbove<ScrollRect>()->SetOffset({});
}

void UIWithdrawCashRootWithItems::RefreshBalance(const WithdrawalInfoResponseData& answer) {
  if (!Object().IsActive()) return;
  const WithdrawalInfoData& info = answer.data.value();
  withdrawalInfoResponseData1 = answer;
  goBalanceRoot->SetActive(true);
  customWithdrawalAmountInput->interactable = false;
  uISwitchChild->SetIndex(typedAmountChild);

  rnBalanceCoin->text = std::to_string(info.udCoin);
  rnBalanceMoney->text = CashText(info.currencyCode, info.udAmount);
  udAvailableAmount->text = CashText(info.currencyCode, info.udAvailableAmount);
  udPendingAmount->text = CashText(info.currencyCode, info.udPendingAmount);
  switchCity->text = info.countryCode + "/" + info.currencyCode;
  amountCurrency->text = info.currencyCode;
  iconCountry->ShowFlag(info.nationalFlagUrl, info.countryCode);

  OSDataManager::I()->SetUdCoin(info.udCoin);
  OSDataManager::I()->SetUdAmount(info.udAmount);
  OSGameManager::I->currencyCode = info.currencyCode;
  OSGameManager::I->countrycode = info.countryCode;
}

void UIWithdrawCashRootWithItems::RefreshList(const WithdrawalInfoResponseData& answer, int index) {
  if (!Object().IsActive()) return;
  ShowProvider(answer, index);
  AdvanceGetChangeCountryList();
}

void UIWithdrawCashRootWithItems::ReceiveMessageRefreshList(int index) {
  Log::Info("Provider tab {}", index);
  curTabIndex = index;
  // The country list and the pictures of this answer are at hand, or on their way.
  if (Object().IsActive()) ShowProvider(withdrawalInfoResponseData1, index);
}

void UIWithdrawCashRootWithItems::ShowProvider(const WithdrawalInfoResponseData& answer, int index) {
  const auto& providers = answer.data.value().paymentProviders;
  goContent->SetActive(true);
  CountryCode::FillTabs(*countryGroup, *goCountryItem, *answer.data, index);
  noProvidersNote->SetActive(providers.empty());
  if (providers.empty()) {
    ShowTiles({});
  } else {
    ShowTiles(providers.at(index));
    OSGameManager::I->m_WithdrawalInfoResponseData = answer;
    GlobalEvent::Dispatcher(OrvixEvents_OS::OSEvents::OnFreshWithdrawTips);
    UIGuideTutorial::OpenIfDue(UIGuideTutorial::amountStep);
  }
}

void UIWithdrawCashRootWithItems::ToggleChange() {
  const PaymentProviderItem* item = GetSelectWithDrawPaymentProviderItemData();
  Log::Info("Chosen amount: {}", item ? std::to_string(item->id) : "none");
  const bool isFixed = item && item->type == AmountType::fixed;
  customWithdrawalAmountInput->interactable = item && !isFixed;
  uISwitchChild->SetIndex(isFixed ? fixedAmountChild : typedAmountChild);
  if (isFixed) curAmount->text = NumberText::Format(item->amount);
}

Ref<UIWithdrawCashItem> UIWithdrawCashRootWithItems::GetSelectItem() const {
  const auto tile = AmountTile::ChosenIn(*goContent_trans);
  return tile ? tile->Get<UIWithdrawCashItem>() : nullptr;
}

const PaymentProviders* UIWithdrawCashRootWithItems::GetSelectWithDrawPaymentProvidersData() const {
  const auto tile = GetSelectItem();
  return tile ? &tile->paymentProviders : nullptr;
}

const PaymentProviderItem* UIWithdrawCashRootWithItems::GetSelectWithDrawPaymentProviderItemData() const {
  const auto tile = GetSelectItem();
  return tile ? &tile->data : nullptr;
}

void UIWithdrawCashRootWithItems::BtnWithdrawCash() {
  const PaymentProviderItem* item = GetSelectWithDrawPaymentProviderItemData();
  if (!item) return UIRBTipsCtr::ShowLocalised("Withdrawal_items");
  Log::Info("Withdrawing {} from {}", ToJson(*item), rnBalanceMoney->text);
  if (item->remainTimes <= 0) return UIRBTipsCtr::ShowLocalised("withdraw_count");
  if (Shown().udAmount < CashNeeded(*item)) return UIRBTipsCtr::ShowLocalised("no_coins");

  int typedAmount = 0;
  if (item->type == AmountType::typed) {
    typedAmount = NumberText::TryParse<int>(customWithdrawalAmountInput->Value()).value_or(0);
    if (typedAmount <= 0) return UIRBTipsCtr::ShowLocalised("amount_not_whole");
  }
  UIManager::Instance->OpenWindow<UIRBWithdraw>()->Init(*rnBalanceMoney, *rnBalanceCoin,
                                                        *GetSelectWithDrawPaymentProvidersData(), *item,
                                                        Shown().countryCode, typedAmount);
}

void UIWithdrawCashRootWithItems::OnBtnClick(Button& button) {
  if (button.Object().name == Buttons::btnWithdrawCash) BtnWithdrawCash();
}

void UIWithdrawCashRootWithItems::OnButtonClickSwitch() {
  if (OSGameManager::I->changeCountryListData.detail.empty()) {
    GetChangeCountryList();
  } else {
    OpenCountrySwitch();
  }
}

Task<> UIWithdrawCashRootWithItems::GetChangeCountryList() {
  const LoadingWatch watch;
  OSGameManager::I->OpenLoading();
  const bool isGood = TakeCountries(co_await UnderLoadingRenewing<ChangeCountryResponseListData>(
                                        [] { return HttpHandleManager::I()->GetChangeCountryList(); }),
                                    true);
  if (isGood && Object().IsActiveInHierarchy() && !watch.HasGivenUp()) OpenCountrySwitch();
}

Task<> UIWithdrawCashRootWithItems::AdvanceGetChangeCountryList() {
  if (!TakeCountries(co_await HttpHandleManager::I()->GetChangeCountryList(), false)) co_return;
  OSGameManager& rewards = *OSGameManager::I;
  for (const ChangeCountryData& country : rewards.changeCountryListData.detail) {
    const std::string& code = country.countryCode;
    // The page itself fetches the pictures of the country that it shows.
    if (code == Shown().countryCode) continue;
    if (!CountryPicture::CachedFlag(code)) rewards.StartLoadCountryIcon(country.nationalFlagUrl, code);
    for (const std::string& url : country.paymentProvidersLogoUrl) {
      if (!CountryPicture::CachedLogo(url, code)) rewards.StartLoadCountryIconPay(url, code);
    }
  }
}

void UIWithdrawCashRootWithItems::OnStart() { UIManager::Instance->AddBtnListener(Object()); }

bool UIWithdrawCashRootWithItems::OnMessage(const Message& message) {
  return message.Call("OnBtnClick", this, &UIWithdrawCashRootWithItems::OnBtnClick) ||
         message.Call("ReceiveMessageRefreshList", this,
                      &UIWithdrawCashRootWithItems::ReceiveMessageRefreshList);
}

void UIWithdrawCashRootWithItems::ShowTiles(const PaymentProviders& provider) {
  if (const auto chosen = GetSelectItem()) chosen->GetToggle().SetOn(false);
  FillReusedChildren<UIWithdrawCashItem>(
      *goContent_trans, *goItem, provider.items,
      [&](UIWithdrawCashItem& tile, const PaymentProviderItem& item, int) { tile.Init(provider, item); });
  noItemsNote->SetActive(provider.items.empty());
}

void UIWithdrawCashRootWithItems::OpenCountrySwitch() {
  Log::Info("The country switch opens in {}", Shown().countryCode);
  UIManager::Instance->OpenWindow<UISwitchRegin>(false)->Init(OSGameManager::I->changeCountryListData,
                                                              Shown().countryCode);
}
