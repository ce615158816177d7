#pragma once

#include <cstdint>
#include <string>

#include "engine/core/type_name.h"
#include "engine/data/preferences.h"
#include "engine/data/record.h"
#include "foundation/singleton/singleton.h"

/// Keeps each record as one JSON text in the preference store, under the caller's key followed by the
/// record's full type name. Main thread only.
class SaveManager : public OrvixUtils::Singleton<SaveManager> {
 public:
  /// Appended to an entry's key to keep a text that could not be read.
  static constexpr char damagedSuffix[] = ".damaged";

  template <Record T>
  void Save(const std::string& key, const T& data) {
    Preferences::SetString(EntryKey<T>(key), SaveAsJson(data));
  }

  /// Leaves `data` as it is when the entry is missing or is no valid record. Such a text is logged and set
  /// aside, so that the next save does not destroy it.
  template <Record T>
  void Load(const std::string& key, T& data) {
    const std::string entry = EntryKey<T>(key);
    const std::string json = Preferences::GetString(entry);
    if (!LoadFromJson(entry, data, json) && !json.empty())
      Preferences::SetString(entry + damagedSuffix, json);
  }

  template <Record T>
  bool HasSave(const std::string& key) const {
    return !Preferences::GetString(EntryKey<T>(key)).empty();
  }

  /// Replaces `data` and gives true when the text is a valid record. `key` only names it in the log.
  template <Record T>
  bool LoadFromJson(const std::string& key, T& data, const std::string& json) {
    if (json.empty()) return false;
    try {
      data = FromJson<T>(json);
      return true;
    } catch (const JsonError& error) {
      ReportInvalid(key, error);
      return false;
    }
  }

  template <Record T>
  std::string SaveAsJson(const T& data) const {
    return ToJson(data);
  }

  /// Both delete every entry of the store.
  void Init() { DeleteAll(); }
  void DeleteAll() { Preferences::DeleteAll(); }

  /// Milliseconds since 1970 on the local wall clock.
  static std::int64_t GetTimeStamp();
  static std::int64_t GetTimeStampOffsetNow(std::int64_t stamp) { return GetTimeStamp() - stamp; }

 private:
  template <class T>
  static std::string EntryKey(const std::string& key) {
    return key + FullTypeName(typeid(T));
  }

  static void ReportInvalid(const std::string& key, const JsonError& error);
};
