#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/data/json.h"

struct sqlite3;

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& reason, bool damaged) : runtime_error(reason), damaged(damaged) {}

  /// The file's content is at fault, rather than the disk or the access rights.
  bool damaged;
};

/// An SQLite file that only its owner can read. A finished write survives the death of the process. Every
/// call throws `DatabaseError`. One thread at a time.
///
/// A link or anything but a plain file in the file's place, or in a side file's, counts as damage: it is
/// never opened, so that what is kept cannot be written into a file elsewhere. So does a second name of a
/// file at a side file's name, which only SQLite makes.
///
/// A file that may be read but not written, such as another user's or one on a read-only medium, is
/// opened for reading alone.
class Database {
 public:
  /// Creates the file and its private folder when they are missing, and checks the file for damage.
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// Runs one statement with `values` (numbers, texts, null) in place of its question marks. Each row of
  /// the result is an object keyed by column name.
  Json::List Run(const char* statement, const Json::List& values = {});

  /// Keeps all that `work` writes or, when it throws, none of it.
  void Transact(const std::function<void()>& work);

  /// True when the file is open for reading alone.
  bool IsReadOnly() const;

  /// Makes the finished writes survive a power cut as well.
  void Sync();

  /// Renames a closed file with its side files to a name that holds nothing yet, `path` + ".damaged" for the
  /// first, so that the next `Database` there starts afresh. Gives the new name.
  static std::string MoveAside(const std::string& path);

 private:
  /// Opens the file and checks it for damage.
  void Open(const std::string& name, int flags);
  void Check(int status) const;

  sqlite3* connection = nullptr;
};
