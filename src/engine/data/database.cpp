#include "engine/data/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace {

constexpr int longestLockWaitMs = 250;

/// SQLite gives its side files the rights of the main one, so that must be private before it is opened.
void MakePrivateFile(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  // Closing any descriptor of a file drops the process's locks on it, so an existing one is not opened.
  const int file = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file >= 0) close(file);
  using enum std::filesystem::perms;
  std::filesystem::permissions(path, group_all | others_all, std::filesystem::perm_options::remove, ignored);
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
  MakePrivateFile(path);
  try {
    Check(sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr));
    sqlite3_busy_timeout(connection, longestLockWaitMs);
    if (Run("PRAGMA quick_check(1)").at(0)["quick_check"] != "ok") {
      throw DatabaseError("the file fails its integrity check", true);
    }
    if (sqlite3_db_readonly(connection, "main")) return;
    // Only a new file is switched over, and it holds nothing yet that is worth waiting for the disk.
    Run("PRAGMA synchronous = OFF");
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
  } catch (...) {
    sqlite3_close(connection);
    throw;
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

void Database::Sync() { Run("PRAGMA wal_checkpoint(FULL)"); }

void Database::MoveAside(const std::string& path) {
  std::error_code ignored;
  for (const char* side : {"", "-wal"})
    std::filesystem::rename(path + side, path + ".damaged" + side, ignored);
  std::filesystem::remove(path + "-shm", ignored);
}

void Database::Check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_DONE) return;
  throw DatabaseError(sqlite3_errmsg(connection), status == SQLITE_CORRUPT || status == SQLITE_NOTADB);
}
