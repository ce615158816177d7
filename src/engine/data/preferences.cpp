#include "engine/data/preferences.h"

#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "engine/core/forever.h"
#include "engine/core/log.h"
#include "engine/data/database.h"

namespace Preferences {
namespace {

struct Store {
  std::string path;
  std::unique_ptr<Database> file;
  std::map<std::string, Json> entries;

  /// Keys whose last change the file lacks. Each write tries them all, in case the disk has room again.
  std::set<std::string> unwritten;
};

Store& store = Forever<Store>();

/// Stores whose trouble the player has heard of. Kept when a store is closed, since a run that opens its
/// store again, as a test driver does, should tell of it once as well.
std::set<std::string>& troubledStores = Forever<std::set<std::string>>();

/// The player must hear of lost progress even while the log is off.
void Tell(const std::string& message) {
  if (Log::IsEnabled()) return Log::Error("{}", message);
  std::fputs((message + "\n").c_str(), stderr);
}

void ReportTrouble(const std::string& reason) {
  if (!troubledStores.insert(store.path).second) return;
  Tell(fmt::format("Progress cannot be saved to {}: {}", store.path, reason));
}

void Load() {
  auto file = std::make_unique<Database>(store.path);
  if (file->IsReadOnly()) {
    // Shown as it was saved, and never written: the changes of this run stay in memory.
    ReportTrouble("the file may be read but not written");
  } else {
    file->Run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
  }
  for (const Json& row : file->Run("SELECT CAST(key AS TEXT) AS key, value FROM entries")) {
    store.entries[row["key"].AsString()] = row["value"];
  }
  store.file = std::move(file);
}

void LoadOrStartAfresh() {
  try {
    Load();
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw;
    const std::string aside = Database::MoveAside(store.path);
    Tell(fmt::format("{} is damaged ({}). It was moved to {}; starting afresh.", store.path, error.what(),
                     aside));
    Load();
  }
}

void WriteChanges() {
  if (!store.file || store.file->IsReadOnly() || store.unwritten.empty()) return;
  try {
    store.file->Transact([] {
      for (const std::string& key : store.unwritten) {
        if (Has(key)) {
          store.file->Run("REPLACE INTO entries VALUES (?, ?)", {key, store.entries[key]});
        } else {
          store.file->Run("DELETE FROM entries WHERE key = ?", {key});
        }
      }
    });
    store.unwritten.clear();
  } catch (const DatabaseError& error) {
    ReportTrouble(error.what());
  }
}

void Set(const std::string& key, Json value) {
  store.entries[key] = std::move(value);
  store.unwritten.insert(key);
  WriteChanges();
}

Json Get(const std::string& key) { return Has(key) ? store.entries[key] : Json(); }

}  // namespace

void Open(const std::string& folder) {
  Close();
  store.path = folder + "/preferences.db";
  try {
    LoadOrStartAfresh();
  } catch (const DatabaseError& error) {
    ReportTrouble(error.what());
  }
}

void Close() { store = {}; }

std::string GetString(const std::string& key, const std::string& fallback) {
  const Json value = Get(key);
  return value.IsString() ? value.AsString() : fallback;
}

int GetInt(const std::string& key, int fallback) {
  const Json value = Get(key);
  return value.IsInteger() && std::in_range<int>(value.AsLong()) ? value.AsInt() : fallback;
}

void SetString(const std::string& key, const std::string& value) { Set(key, value); }
void SetInt(const std::string& key, int value) { Set(key, value); }

std::optional<std::string> AsText(const std::string& key) {
  if (!Has(key)) return std::nullopt;
  return GetString(key, Get(key).Text());
}

bool Has(const std::string& key) { return store.entries.contains(key); }

void Delete(const std::string& key) {
  if (store.entries.erase(key) > 0) store.unwritten.insert(key);
  WriteChanges();
}

void DeleteAll() {
  for (const auto& [key, value] : store.entries) store.unwritten.insert(key);
  store.entries.clear();
  WriteChanges();
}

void Flush() {
  WriteChanges();
  try {
    if (store.file && !store.file->IsReadOnly()) store.file->Sync();
  } catch (const DatabaseError& error) {
    ReportTrouble(error.what());
  }
}

}  // namespace Preferences
