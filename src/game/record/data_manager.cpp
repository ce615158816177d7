/*
 * Keeps the player's record, which starts with two of each prop. `TimeRecord` has to be
 * initialised first, as the check for a new day reads the flag that it sets while loading.
 */
#include "game/record/data_manager.h"

#include "game/record/time_record.h"

namespace {

constexpr int startingProps = 2;

}  // namespace

DataManager::DataManager() : RecordService("GAME") { mData.propNumList.assign(Prop::count, startingProps); }

void DataManager::InitBegin(const std::string& strData) {
  RecordService::InitBegin(strData);
  CheckWhenNewDay();
}

int DataManager::PropCount(int prop) const {
  return prop < std::ssize(mData.propNumList) ? mData.propNumList[prop] : 0;
}

void DataManager::AddProp(int prop, int amount) {
  // A shorter stored list grows with zeros, so that `at` finds the prop.
  if (std::ssize(mData.propNumList) < Prop::count) mData.propNumList.resize(Prop::count);
  mData.propNumList.at(prop) += amount;
  Save();
}

void DataManager::CheckWhenNewDay() {
  if (TimeRecord::I()->IsNewDay()) DayResetData();
}
