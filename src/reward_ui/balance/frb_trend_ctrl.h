#pragma once

#include "reward_ui/balance/frb_trend_strategy.h"
#include "reward_ui/balance/keyed_items.h"

/// The trend items and the booking on them. An unknown key is logged, gives 0 or null and changes nothing.
class FRBTrendCtrl : public KeyedItems<FRBTrendData> {
 public:
  /// A key that is taken is logged and left as it is.
  void AddData(const FRBTrendData& data);
  FRBTrendData* GetData(const std::string& key) const;

  int GetValue(const std::string& key, E_FRBTrendValue valueType);
  void AddValue(const std::string& key, int value, E_FRBTrendValue valueType);
  void AddPredetermineValue(const std::string& key, int value, E_FRBTrendValue valueType);
  void SubPredetermineValue(const std::string& key, int value);

 private:
  /// `GetData`, marking the controller dirty when it finds the item.
  FRBTrendData* Edit(const std::string& key);

  FRBTrendStrategy _strategy;
};
