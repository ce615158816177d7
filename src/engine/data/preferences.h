#pragma once

#include <optional>
#include <string>

/// The key-value store that outlives the run. Each change is written through at once and whole, so it
/// survives the death of the process. When the disk refuses, that is reported once a run and the values live
/// on in memory; no call throws. Main thread only.
namespace Preferences {

/// Takes the entries from the store in `folder`, which is created when missing and kept private. A damaged
/// store, or anything but a plain file in its place, is moved aside. Until this is called, entries are kept
/// in memory only.
void Open(const std::string& folder);

/// Lets go of the file and forgets every entry.
void Close();

/// `fallback` when the entry is missing or of the other kind.
std::string GetString(const std::string& key, const std::string& fallback = "");
int GetInt(const std::string& key, int fallback = 0);

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);

/// An entry of either kind as text, or nothing when it is missing.
std::optional<std::string> AsText(const std::string& key);

bool Has(const std::string& key);
void Delete(const std::string& key);
void DeleteAll();

/// Forces the entries onto the device, so that they survive a power cut too.
void Flush();

}  // namespace Preferences
