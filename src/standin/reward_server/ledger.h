#pragma once

#include <memory>

#include "engine/data/database.h"
#include "engine/data/record.h"

struct Account {
  int id = 0;
  std::string country;
  int coins = 0;
  int rewardCount = 0;
};
BOOST_DESCRIBE_STRUCT(Account, (), (id, country, coins, rewardCount))

struct Order {
  int id = 0;
  int item = 0;
  std::string country;
  int coins = 0;
  int commissionCoins = 0;
  int status = 0;

  /// Unix time in milliseconds.
  std::int64_t placedAt = 0;
};
BOOST_DESCRIBE_STRUCT(Order, (), (id, item, country, coins, commissionCoins, status, placedAt))

/// The stand-in server's accounts and orders, kept across runs. It keeps neither tokens nor payees' details.
/// One thread at a time; every call throws `DatabaseError`.
class Ledger {
 public:
  /// A damaged file is moved aside.
  explicit Ledger(const std::string& path);

  void Transact(const std::function<void()>& work) { file->Transact(work); }

  /// Opens the device's account in `country` when it has none. From now on only `token` is good for it.
  Account LogIn(const std::string& androidId, const std::string& token, const std::string& country);
  std::optional<Account> FindAccount(const std::string& androidId, const std::string& token);
  void Save(const Account& account);

  /// Gives the new order's id.
  int AddOrder(const Account& account, const Order& order);
  void CompleteOrdersPlacedUpTo(std::int64_t time);

  /// The newest first.
  std::vector<Order> Orders(const Account& account);

  /// Keeps the answer to a request that must take effect only once, however often it arrives.
  void RememberAnswer(const Account& account, const std::string& request, const std::string& answer);
  std::optional<std::string> RecallAnswer(const Account& account, const std::string& request);

 private:
  std::unique_ptr<Database> file;
};
