#pragma once

#include <utility>

#include "reward_ui/balance/frb_data.h"
#include "reward_ui/balance/keyed_items.h"

/// The tables of fixed values. An index outside a known table throws.
class FRBFixedCtrl : public KeyedItems<FRBFixedData> {
 public:
  /// A key that is taken is left as it is.
  void AddData(const FRBFixedData& data) { TryAdd(data); }
  FRBFixedData* GetData(const std::string& key) const { return Find(key); }

  /// -1 for an unknown key.
  int GetValue(const std::string& key, int itemIndex) const;

  /// 0 for an unknown key.
  int GetState(const std::string& key, int itemIndex) const;
  void SetState(const std::string& key, int itemIndex, int state);

  /// The value and the state; both -1 for an unknown key.
  std::pair<int, int> GetInfo(const std::string& key, int itemIndex) const;

  /// The sum of the values whose state is 1.
  int GetAccount(const std::string& key) const;
};
