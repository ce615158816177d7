/*
 * Keeps a stored balance, finds the stage it falls in, and works out and books gains on that
 * stage's trend item. InitBegin creates and loads the record, then InitEnd binds the stages and
 * the trend controller; before that the guarded calls log an error and stop. GetValue only
 * proposes a gain, AddValue books it on both the trend item and the balance, and a promise touches
 * the trend item alone. Changes to the balance set a dirty flag, which CheckSave turns into a
 * write.
 */
#include "reward_ui/balance/frb_account_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/records/save_manager.h"
#include "foundation/text/enum_text.h"
#include "reward_ui/balance/frb_data_design.h"
#include "reward_ui/balance/remote_data_manager.h"

namespace {

// Both as `Random::Range` takes them: the upper end is never drawn.
constexpr std::pair gainsEndAt{8500, 9000};
constexpr std::pair consolation{5, 10};

bool Require(bool isReady, std::string_view operation) {
  if (!isReady) Log::Error("FRBAccountManager  {} was called before initialisation", operation);
  return isReady;
}

}  // namespace

void FRBAccountManager::InitBegin(const std::string& strAccountData) {
  accountDataSave.emplace();
  if (strAccountData.empty()) return Load();
  SaveManager::I()->LoadFromJson(SAVE_KEY, *accountDataSave, strAccountData);
}

void FRBAccountManager::InitEnd() {
  const auto& config = FRBDataConfig::I()->accountConfig;
  if (!Require(config && accountDataSave, "InitEnd")) return;
  trendCtrl = &FRBDataDesign::trendCtrl;
  accountConfig = *config;
  for (const AccountItemConfig& stage : accountConfig.itemList) {
    // An item that the controller already holds wins over the configured stage, so its running
    // figures are kept.
    if (const FRBTrendData* known = trendCtrl->GetData(stage.key)) {
      itemDataList.push_back(*known);
      continue;
    }
    RemoteDataManager::CopyField(stage, itemDataList.emplace_back());
    trendCtrl->AddData(itemDataList.back());
  }
  CalculateIndex();
}

void FRBAccountManager::Load() {
  if (HasRecord("Load")) SaveManager::I()->Load(SAVE_KEY, *accountDataSave);
}

void FRBAccountManager::Save() {
  if (HasRecord("Save")) SaveManager::I()->Save(SAVE_KEY, *accountDataSave);
}

void FRBAccountManager::CheckSave(const Callback<>& /*callback*/) {
  // The flag is cleared as it is read, so a second call without a change in between writes
  // nothing.
  if (std::exchange(_isDirty, false)) Save();
}

void FRBAccountManager::Clear() {
  if (!HasRecord("Clear")) return;
  accountDataSave->balance = 0;
  _isDirty = true;
}

void FRBAccountManager::CalculateIndex() {
  // Takes the first stage whose ceiling is above the balance. With one stage of 10000, a balance
  // of 9999 gives index 0, and 10000 gives 1, which is past the last.
  const auto stage =
      std::ranges::find_if(itemDataList, [this](const auto& item) { return item.maxValue > balance(); });
  _curStage = static_cast<int>(stage - itemDataList.begin());
  if (IsPastLastStage()) Log::Info("FRBAccountManager  curState = {}", _curStage);
}

int FRBAccountManager::GetValue(E_FRBTrendValue valueType) {
  // The limit is drawn anew on each call, from 8500 to 8999. Below 8500 it never stops a gain,
  // from 8999 on it always does, and in between the answer varies. curNumber stays as it was.
  if (!HasStages("GetValue") || balance() >= Random::Range(gainsEndAt.first, gainsEndAt.second)) return 0;
  if (!IsPastLastStage()) {
    curNumber = trendCtrl->GetValue(StageKey(), valueType);
    Log::Info("FRBAccountManager  GetValue = {}", curNumber);
    if (curNumber != 0) return curNumber;
  }
  // Reached past the last stage, or when the trend gives 0, as a small step rounded down can.
  curNumber = Random::Range(consolation.first, consolation.second);
  return curNumber;
}

void FRBAccountManager::AddValue(int value, E_FRBTrendValue valueType) {
  if (!HasStages("AddValue")) return;
  accountDataSave->balance += value;
  // Booked before the index is found again, so a gain that crosses a ceiling counts in full for
  // the stage it began in.
  trendCtrl->AddValue(StageKey(), value, BookedAs(valueType));
  CalculateIndex();
  Log::Info("FRBAccountManager  AddValue = {} addType = {}", value, EnumName(valueType));
  _isDirty = true;
}

void FRBAccountManager::AddPredetermineValue(int value, E_FRBTrendValue valueType) {
  Promise("AddPredetermineValue", value, valueType);
}

void FRBAccountManager::AddCurPredetermineValue() { Promise("AddCurPredetermineValue", curNumber, curType); }

void FRBAccountManager::SubPredetermineValue(int value) {
  if (!HasStages("SubPredetermineValue")) return;
  trendCtrl->SubPredetermineValue(StageKey(), value);
  Log::Info("FRBAccountManager  SubPredetermineValue = {}", value);
}

bool FRBAccountManager::HasRecord(std::string_view operation) const {
  return Require(accountDataSave.has_value(), operation);
}

bool FRBAccountManager::HasStages(std::string_view operation) const {
  return Require(!itemDataList.empty(), operation);
}

// Needs at least one stage, since back() on an empty list is undefined; the callers check
// HasStages first.
const std::string& FRBAccountManager::StageKey() const {
  return (IsPastLastStage() ? itemDataList.back() : itemDataList[_curStage]).key;
}

E_FRBTrendValue FRBAccountManager::BookedAs(E_FRBTrendValue valueType) const {
  return IsPastLastStage() ? E_FRBTrendValue::Small : valueType;
}

void FRBAccountManager::Promise(std::string_view operation, int value, E_FRBTrendValue valueType) {
  if (!HasStages(operation)) return;
  trendCtrl->AddPredetermineValue(StageKey(), value, BookedAs(valueType));
  Log::Info("FRBAccountManager  {} = {} addType = {}", operation, value, EnumName(valueType));
}
