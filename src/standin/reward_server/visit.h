#pragma once

#include "standin/reward_server/catalog.h"
#include "standin/reward_server/ledger.h"

/// A request that is understood and turned down.
struct Refusal {
  /// For the player.
  std::string notice;
  std::string code = "5000";
};

/// One request of a player whose token is good, inside one transaction of the ledger.
struct Visit {
  const Catalog& catalog;
  Ledger& ledger;
  Account account;

  /// The decrypted body.
  std::string body;

  /// What a picture's name is appended to.
  std::string pictureRoot;

  /// Unix time in milliseconds.
  std::int64_t now;

  const Catalog::Country& Country() const { return catalog.CountryOrFirst(account.country); }
  std::string PictureUrl(const std::string& name) const { return pictureRoot + name + ".png"; }
};
