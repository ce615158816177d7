#pragma once

#include "foundation/records/record_service.h"
#include "game/record/data_save.h"

/// Owns the player record. Setters mark it dirty, and the play scene writes it once a frame.
class DataManager : public OrvixUtils::Singleton<DataManager>, public RecordService<DataSave> {
 public:
  DataManager();

  /// Takes the record from `strData`, or from the store when that is empty.
  void InitBegin(const std::string& strData = "");

  const DataSave& Data() const { return mData; }
  void SetData(DataSave value) { mData = std::move(value); }
  bool IsDirty() const { return mIsDirty; }
  void SetIsDirty(bool value) { mIsDirty = value; }

  int Lv() const { return mData.lv; }
  void SetLv(int value) { Edit().lv = value; }
  int preLv() const { return mData.preLv; }
  void SetPreLv(int value) { Edit().preLv = value; }
  int Life() const { return mData.life; }
  void SetLife(int value) { Edit().life = value; }
  int MaxScore() const { return mData.maxScore; }
  void SetMaxScore(int value) { Edit().maxScore = value; }
  int Coins() const { return mData.coin; }
  void SetCoins(int value) { Edit().coin = value; }
  int PlayerLv() const { return mData.playerLv; }
  void SetPlayerLv(int value) { Edit().playerLv = value; }
  const std::vector<int>& PropNumList() const { return mData.propNumList; }
  void SetPropNumList(std::vector<int> value) { Edit().propNumList = std::move(value); }

  bool isFirstGame() const { return mData.isFirstGame; }
  /// Ends the first game.
  void SetFirstGame() { Edit().isFirstGame = false; }

  /// 0 for a prop that the record does not list.
  int PropCount(int prop) const;

  /// Writes the record at once.
  void AddProp(int prop, int amount);

  void CheckWhenNewDay();
  void DayResetData() { mIsDirty = true; }
};
