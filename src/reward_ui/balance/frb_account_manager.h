#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/event.h"
#include "reward_ui/balance/frb_data_config.h"

class FRBTrendCtrl;

/// The "$" balance. Until `RemoteDataManager::Init` has run it reads 0, and every other operation only logs
/// that. Past the last stage, bookings go to that stage's item as small ones.
class FRBAccountManager : public OrvixUtils::Singleton<FRBAccountManager> {
 public:
  static constexpr char SAVE_KEY[] = "FRBAccount";

  /// The last gain worked out, and the size that it is booked as.
  int curNumber = 0;
  E_FRBTrendValue curType = E_FRBTrendValue::Normal;

  int storageFRBNum = 0;
  int storageFRBType = 1;

  int balance() const { return accountDataSave ? accountDataSave->balance : 0; }

  /// Takes the record from the JSON text, or from the store when that is empty.
  void InitBegin(const std::string& strAccountData = "");

  /// Binds the configured stages to their trend items.
  void InitEnd();

  void Load();
  void Save();
  void CheckSave(const Callback<>& callback = {});
  void Clear();

  /// Finds the stage that the balance is in.
  void CalculateIndex();

  /// The next gain, which also becomes `curNumber`; 0 once the balance is near its goal.
  int GetValue(E_FRBTrendValue valueType);

  void AddValue(int value, E_FRBTrendValue valueType);
  void AddCurrentValue() { AddValue(curNumber, curType); }

  /// A promised gain counts towards its stage, but not towards the balance.
  void AddPredetermineValue(int value, E_FRBTrendValue valueType);
  void AddCurPredetermineValue();
  void SubPredetermineValue(int value);

 private:
  bool HasRecord(std::string_view operation) const;
  bool HasStages(std::string_view operation) const;
  bool IsPastLastStage() const { return _curStage >= std::ssize(itemDataList); }
  const std::string& StageKey() const;
  E_FRBTrendValue BookedAs(E_FRBTrendValue valueType) const;
  void Promise(std::string_view operation, int value, E_FRBTrendValue valueType);

  std::optional<FRBAccountDataSave> accountDataSave;
  FRBAccountConfig accountConfig;
  /// As each stage's item was when it was bound; the controller holds the running figures.
  std::vector<FRBTrendData> itemDataList;
  FRBTrendCtrl* trendCtrl = nullptr;
  int _curStage = 0;
  bool _isDirty = false;
};
