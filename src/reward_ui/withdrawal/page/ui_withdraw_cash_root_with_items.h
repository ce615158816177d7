#pragma once

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"
#include "sdk/wire/user_records.h"
#include "sdk/wire/withdrawal_records.h"
#include "ui/index/ui_frame_index.h"
#include "ui/index/ui_switch_child.h"

class Button;
class CountryPicture;
class InputField;
class Text;
class UIWithdrawCashItem;

/// The body of the withdrawal page: the balances, a tab for each provider and a tile for each amount.
class UIWithdrawCashRootWithItems : public Component {
 public:
  Ref<SceneObject> goBalanceRoot;
  Ref<Text> rnBalanceMoney;
  Ref<Text> rnBalanceCoin;
  Ref<Text> udAvailableAmount;
  Ref<Text> udPendingAmount;
  Ref<Text> switchCity;
  Ref<CountryPicture> iconCountry;

  /// All below the balances.
  Ref<SceneObject> goContent;
  /// The parent of the tabs and their template; the same for the tiles.
  Ref<SceneObject> countryGroup;
  Ref<SceneObject> goCountryItem;
  Ref<SceneObject> goContent_trans;
  Ref<SceneObject> goItem;
  /// Stand in for missing tabs and tiles.
  Ref<SceneObject> noProvidersNote;
  Ref<SceneObject> noItemsNote;

  /// Child 0 holds `customWithdrawalAmountInput`, and child 1 `curAmount`.
  Ref<OrvixUI::UISwitchChild> uISwitchChild;
  Ref<InputField> customWithdrawalAmountInput;
  Ref<Text> curAmount;
  /// In front of either.
  Ref<Text> amountCurrency;

  /// Not in use.
  Ref<SceneObject> trsRedBag, withdrawBtnRoot;
  Ref<OrvixUI::UIFrameIndex> uIFrameIndex;
  Ref<Image> paymentProviderIcon;

  /// The answer that is shown.
  WithdrawalInfoResponseData withdrawalInfoResponseData1;
  int curTabIndex = 0;

  /// An opened body is blank until it is refreshed.
  void Open(bool isOpen);

  /// Both need an answer with `data`, and do nothing while the body is closed. The first also stores the
  /// balances, the currency and the country for the rest of the game.
  void RefreshBalance(const WithdrawalInfoResponseData& answer);
  void RefreshList(const WithdrawalInfoResponseData& answer, int index);

  void ReceiveMessageRefreshList(int index);
  void ToggleChange();

  /// Empty or null while no tile is chosen. The records hold until the next refresh.
  Ref<UIWithdrawCashItem> GetSelectItem() const;
  const PaymentProviders* GetSelectWithDrawPaymentProvidersData() const;
  const PaymentProviderItem* GetSelectWithDrawPaymentProviderItemData() const;

  /// Opens the account form for the chosen amount, or says why not.
  void BtnWithdrawCash();
  void BtnAd() {}
  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char btnWithdrawCash[] = "btnWithdrawCash";
  };

  void OnBtnClick(Button& button);

  void OnButtonClickSwitch();
  /// Fetches the countries and then opens the country switch.
  Task<> GetChangeCountryList();
  /// Fetches the countries and their pictures unseen, so that the switch opens at once.
  Task<> AdvanceGetChangeCountryList();

 protected:
  void OnStart() override;
  bool OnMessage(const Message& message) override;

 private:
  const WithdrawalInfoData& Shown() const { return withdrawalInfoResponseData1.data.value(); }
  /// The tabs and the tiles of provider `index`.
  void ShowProvider(const WithdrawalInfoResponseData& answer, int index);
  void ShowTiles(const PaymentProviders& provider);
  void OpenCountrySwitch();
};
