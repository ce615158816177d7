#include "engine/data/database.h"

#include <sqlite3.h>

#include <fmt/core.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/data/private_file.h"

namespace {

constexpr int longestLockWaitMs = 250;
constexpr std::initializer_list<std::string_view> sideFiles = {"-wal", "-shm", "-journal"};

struct Prepared {
  /// The name to open: SQLite's no-follow refuses a link anywhere in it, and a folder of the user's may
  /// well be one.
  std::string name;
  /// False for a file that is there to be read but may not be changed, such as another user's.
  bool writable = true;
};

/// Makes the file private before SQLite opens it, since SQLite gives its side files the rights of the main
/// one.
Prepared Prepare(const std::string& path) {
  try {
    const std::filesystem::path name = std::filesystem::absolute(path);
    PrivateFile::MakeFolder(name.parent_path());
    for (const std::string_view side : sideFiles) {
      PrivateFile::Check(path + std::string(side), PrivateFile::Name::ownedByGame);
    }
    Prepared prepared{.name = (std::filesystem::canonical(name.parent_path()) / name.filename()).string()};
    try {
      PrivateFile::Prepare(path);
    } catch (const std::system_error& error) {
      if (!PrivateFile::IsRefused(error) || !std::filesystem::exists(std::filesystem::symlink_status(path)))
        throw;
      prepared.writable = false;
    }
    return prepared;
  } catch (const PrivateFile::Unfit& unfit) {
    throw DatabaseError(unfit.what(), true);
  } catch (const std::system_error& error) {
    throw DatabaseError(error.what(), false);
  }
}

/// `name` in SQLite's `file:` form, in which only a few characters stand for themselves.
std::string AsUri(const std::string& name) {
  std::string uri = "file:";
  for (const unsigned char byte : name) {
    const bool plain = std::isalnum(byte) || std::strchr("/._-~", byte);
    uri += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return uri;
}

int Bind(sqlite3_stmt* statement, int place, const Json& value) {
  if (value.IsNull()) return sqlite3_bind_null(statement, place);
  if (value.IsInteger()) return sqlite3_bind_int64(statement, place, value.AsLong());
  if (value.IsNumber()) return sqlite3_bind_double(statement, place, value.AsDouble());
  const std::string& text = value.AsString();
  return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Json Cell(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    default:
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
  }
}

}  // namespace

Database::Database(const std::string& path) {
  const Prepared file = Prepare(path);
  try {
    try {
      Open(file.name, file.writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY);
    } catch (const DatabaseError& error) {
      // SQLite opens a file that the system will not let it write for reading, as on a read-only medium.
      // Without the side files and the right to make them, it reads one only as a file that nothing changes
      // meanwhile.
      if (error.damaged || !IsReadOnly()) throw;
      sqlite3_close(std::exchange(connection, nullptr));
      Open(AsUri(file.name) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
    if (IsReadOnly()) return;
    // Only a new file is switched over, and it holds nothing yet that is worth waiting for the disk.
    Run("PRAGMA synchronous = OFF");
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
  } catch (...) {
    sqlite3_close(connection);
    throw;
  }
}

void Database::Open(const std::string& name, int flags) {
  Check(sqlite3_open_v2(name.c_str(), &connection, flags | SQLITE_OPEN_NOFOLLOW, nullptr));
  sqlite3_busy_timeout(connection, longestLockWaitMs);
  if (Run("PRAGMA quick_check(1)").at(0)["quick_check"] != "ok") {
    throw DatabaseError("the file fails its integrity check", true);
  }
}

Database::~Database() { sqlite3_close(connection); }

Json::List Database::Run(const char* statement, const Json::List& values) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection, statement, -1, &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(prepared, sqlite3_finalize);
  int place = 0;
  for (const Json& value : values) Check(Bind(prepared, ++place, value));

  Json::List rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
    Json& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
      row[sqlite3_column_name(prepared, column)] = Cell(prepared, column);
    }
  }
  Check(status);
  return rows;
}

void Database::Transact(const std::function<void()>& work) {
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

bool Database::IsReadOnly() const { return sqlite3_db_readonly(connection, "main") == 1; }

void Database::Sync() { Run("PRAGMA wal_checkpoint(FULL)"); }

std::string Database::MoveAside(const std::string& path) {
  try {
    return PrivateFile::MoveAside(path, sideFiles);
  } catch (const std::system_error& error) {
    throw DatabaseError(error.what(), false);
  }
}

void Database::Check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_DONE) return;
  // A link can only have been swapped in after the file was looked at.
  const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB ||
                       sqlite3_extended_errcode(connection) == SQLITE_CANTOPEN_SYMLINK;
  throw DatabaseError(sqlite3_errmsg(connection), damaged);
}
