#pragma once

#include <array>

#include "reward_ui/withdrawal/page/amount_tile.h"

/// An amount of the "$" balance.
class UIFRBWithdrawCashItem : public AmountTile {};

/// A page body for the "$" balance, which cannot be withdrawn. No page holds one.
class UIFWithdrawCashRoot : public Component {
 public:
  Ref<SceneObject> goBalanceRoot;
  /// The parent of the tiles.
  Ref<SceneObject> goContent;
  Ref<SceneObject> goExtraRoot;
  std::array<Ref<SceneObject>, 5> ruleNodes;

  void Open(bool isOpen);
  void RefreshBalance() { goBalanceRoot->SetActive(true); }
  void RefreshRules();

  /// Empty while no tile is chosen.
  Ref<UIFRBWithdrawCashItem> GetSelectItem() const;

  void ToggleChange() {}
  void BtnWithdrawCash() {}
  void BtnAd() {}
};
