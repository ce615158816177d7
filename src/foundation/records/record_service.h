#pragma once

#include <string>
#include <utility>

#include "foundation/records/save_manager.h"

/// Base of a service that owns one stored record. Changes only mark it dirty; `CheckSave`, called once a
/// frame, writes it. `Data{}` is the default record.
template <Record Data>
class RecordService {
 public:
  explicit RecordService(std::string saveKey) : SAVE_KEY(std::move(saveKey)) {}

  /// Takes the record from `text`, or from the store when that is empty.
  void InitBegin(const std::string& text = "") {
    if (text.empty()) return Init();
    SaveManager::I()->LoadFromJson(SAVE_KEY, mData, text);
  }

  void Init() { Load(); }
  void Load() { SaveManager::I()->Load(SAVE_KEY, mData); }
  void Save() { SaveManager::I()->Save(SAVE_KEY, mData); }

  void CheckSave() {
    if (std::exchange(mIsDirty, false)) Save();
  }

  void Clear() { Edit() = Data{}; }

  const std::string SAVE_KEY;

 protected:
  /// The record, marked dirty.
  Data& Edit() {
    mIsDirty = true;
    return mData;
  }

  Data mData{};
  bool mIsDirty = false;
};
