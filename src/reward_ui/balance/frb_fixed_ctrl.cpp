/*
 * Reads and marks entries in tables of fixed values, where a value and its state share an index.
 */
#include "reward_ui/balance/frb_fixed_ctrl.h"

int FRBFixedCtrl::GetValue(const std::string& key, int itemIndex) const {
  const FRBFixedData* table = Find(key);
  return table ? table->itemList.at(itemIndex) : -1;
}

int FRBFixedCtrl::GetState(const std::string& key, int itemIndex) const {
  const FRBFixedData* table = Find(key);
  return table ? table->itemStateList.at(itemIndex) : 0;
}

void FRBFixedCtrl::SetState(const std::string& key, int itemIndex, int state) {
  FRBFixedData* table = Find(key);
  if (!table) return;
  // Throws on a bad index before the dirty mark is set.
  table->itemStateList.at(itemIndex) = state;
  isDirty = true;
}

std::pair<int, int> FRBFixedCtrl::GetInfo(const std::string& key, int itemIndex) const {
  // Checked first because GetState alone would give 0, not -1, for an unknown key.
  if (!Find(key)) return {-1, -1};
  return {GetValue(key, itemIndex), GetState(key, itemIndex)};
}

int FRBFixedCtrl::GetAccount(const std::string& key) const {
  const FRBFixedData* table = Find(key);
  if (!table) return 0;
  int sum = 0;
  // Stops at the shorter list. Values 10, 20, 30 with states 1, 0 give 10, as the third has no
  // state.
  for (std::size_t i = 0; i < table->itemList.size() && i < table->itemStateList.size(); ++i) {
    if (table->itemStateList[i] == 1) sum += table->itemList[i];
  }
  return sum;
}
