/*
 * Books gains and promises on trend items and asks the strategy for the next gain. Working out a
 * gain leaves the item unchanged; only the booking methods move its value and its steps, which
 * together place it on its curve.
 */
#include "reward_ui/balance/frb_trend_ctrl.h"

#include "engine/core/log.h"

namespace {

// Sets the steps to where the curve reaches the value used. For a sine item with 1500 steps and a
// ceiling of 10000, a used value of 5000 gives 500 steps.
void MatchStepsToValue(FRBTrendData& item) {
  item.currentTimes = FRBTrendStrategy::GetBaseTimes(item, static_cast<float>(item.ValueUsed()));
}

}  // namespace

void FRBTrendCtrl::AddData(const FRBTrendData& data) {
  if (!TryAdd(data)) Log::Warning("already contain key : {}", data.key);
}

FRBTrendData* FRBTrendCtrl::GetData(const std::string& key) const {
  FRBTrendData* item = Find(key);
  if (!item) Log::Warning("do not contain key : {}", key);
  return item;
}

int FRBTrendCtrl::GetValue(const std::string& key, E_FRBTrendValue valueType) {
  const FRBTrendData* item = GetData(key);
  return item ? _strategy.GetValue(*item, valueType) : 0;
}

void FRBTrendCtrl::AddValue(const std::string& key, int value, E_FRBTrendValue valueType) {
  FRBTrendData* item = Edit(key);
  if (!item) return;
  item->currentValue += value;
  item->currentTimes += item->StepsOf(valueType);
  // Custom adds no steps of its own, so they are derived from the value, which must already
  // include this gain.
  if (valueType == E_FRBTrendValue::Custom) MatchStepsToValue(*item);
}

void FRBTrendCtrl::AddPredetermineValue(const std::string& key, int value, E_FRBTrendValue valueType) {
  FRBTrendData* item = Edit(key);
  if (!item) return;
  item->predeterminedValue += value;
  item->currentTimes += item->StepsOf(valueType);
}

void FRBTrendCtrl::SubPredetermineValue(const std::string& key, int value) {
  FRBTrendData* item = Edit(key);
  if (!item) return;
  item->predeterminedValue -= value;
  // The size of the promise is not passed in, so its steps cannot be subtracted and are derived
  // from the remaining value.
  MatchStepsToValue(*item);
}

FRBTrendData* FRBTrendCtrl::Edit(const std::string& key) {
  FRBTrendData* item = GetData(key);
  if (item) isDirty = true;
  return item;
}
