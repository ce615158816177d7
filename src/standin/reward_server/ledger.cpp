#include "standin/reward_server/ledger.h"

#include "engine/core/log.h"
#include "engine/data/crypto.h"
#include "sdk/wire/withdrawal_records.h"

namespace {

constexpr const char* schema[] = {
    R"(CREATE TABLE IF NOT EXISTS accounts (
         id INTEGER PRIMARY KEY, androidId TEXT NOT NULL UNIQUE, tokenDigest TEXT NOT NULL,
         country TEXT NOT NULL, coins INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0),
         rewardCount INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE TABLE IF NOT EXISTS orders (
         id INTEGER PRIMARY KEY, account INTEGER NOT NULL, item INTEGER NOT NULL, country TEXT NOT NULL,
         coins INTEGER NOT NULL, commissionCoins INTEGER NOT NULL, status INTEGER NOT NULL,
         placedAt INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS answers (
         account INTEGER NOT NULL, requestDigest TEXT NOT NULL, answer TEXT NOT NULL,
         PRIMARY KEY (account, requestDigest)))",
};

std::unique_ptr<Database> Open(const std::string& path) {
  try {
    return std::make_unique<Database>(path);
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw;
    Log::Error("{} is damaged ({}). It was moved to {}.", path, error.what(), Database::MoveAside(path));
    return std::make_unique<Database>(path);
  }
}

}  // namespace

Ledger::Ledger(const std::string& path) : file(Open(path)) {
  Transact([this] {
    for (const char* table : schema) file->Run(table);
  });
}

Account Ledger::LogIn(const std::string& androidId, const std::string& token, const std::string& country) {
  const auto rows = file->Run(
      "INSERT INTO accounts (androidId, tokenDigest, country) VALUES (?, ?, ?)"
      " ON CONFLICT (androidId) DO UPDATE SET tokenDigest = excluded.tokenDigest RETURNING *",
      {androidId, Crypto::Sha256Hex(token), country});
  return FromJsonValue<Account>(rows.at(0));
}

std::optional<Account> Ledger::FindAccount(const std::string& androidId, const std::string& token) {
  const auto rows = file->Run("SELECT * FROM accounts WHERE androidId = ? AND tokenDigest = ?",
                              {androidId, Crypto::Sha256Hex(token)});
  if (rows.empty()) return std::nullopt;
  return FromJsonValue<Account>(rows[0]);
}

void Ledger::Save(const Account& account) {
  file->Run("UPDATE accounts SET country = ?, coins = ?, rewardCount = ? WHERE id = ?",
            {account.country, account.coins, account.rewardCount, account.id});
}

int Ledger::AddOrder(const Account& account, const Order& order) {
  const auto rows = file->Run(
      "INSERT INTO orders (account, item, country, coins, commissionCoins, status, placedAt)"
      " VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id",
      {account.id, order.item, order.country, order.coins, order.commissionCoins, order.status,
       order.placedAt});
  return rows.at(0)["id"].AsInt();
}

void Ledger::CompleteOrdersPlacedUpTo(std::int64_t time) {
  file->Run("UPDATE orders SET status = ? WHERE status = ? AND placedAt <= ?",
            {OrderStatus::completed, OrderStatus::underReview, time});
}

std::vector<Order> Ledger::Orders(const Account& account) {
  return FromJsonValue<std::vector<Order>>(
      Json::Array(file->Run("SELECT * FROM orders WHERE account = ? ORDER BY id DESC", {account.id})));
}

void Ledger::RememberAnswer(const Account& account, const std::string& request, const std::string& answer) {
  file->Run("INSERT INTO answers VALUES (?, ?, ?)", {account.id, Crypto::Sha256Hex(request), answer});
}

std::optional<std::string> Ledger::RecallAnswer(const Account& account, const std::string& request) {
  const auto rows = file->Run("SELECT answer FROM answers WHERE account = ? AND requestDigest = ?",
                              {account.id, Crypto::Sha256Hex(request)});
  if (rows.empty()) return std::nullopt;
  return rows[0]["answer"].AsString();
}
