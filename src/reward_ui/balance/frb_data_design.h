#pragma once

#include "engine/scene/event.h"
#include "foundation/singleton/singleton.h"
#include "reward_ui/balance/frb_fixed_ctrl.h"
#include "reward_ui/balance/frb_trend_ctrl.h"

/// Holds the trend items and the fixed tables. They are never stored.
class FRBDataDesign : public OrvixUtils::Singleton<FRBDataDesign> {
 public:
  static inline FRBTrendCtrl trendCtrl;
  static inline FRBFixedCtrl fixedCtrl;

  /// Adds the items of an `FRBData` given as JSON; none for an empty text.
  void InitBegin(const std::string& strData = "") {
    _data = strData.empty() ? FRBData() : FromJson<FRBData>(strData);
    for (const FRBFixedData& table : _data.fixedDatas) fixedCtrl.AddData(table);
    for (const FRBTrendData& item : _data.trendDatas) trendCtrl.AddData(item);
  }

  /// Only clears the dirty marks.
  void CheckSave(const Callback<>& /*callback*/ = {}) {
    _isDirty = trendCtrl.isDirty = fixedCtrl.isDirty = false;
  }

 private:
  bool _isDirty = false;
  FRBData _data;
};
