#pragma once

#include <mutex>

#include "sdk/config/server_config.h"
#include "standin/reward_server/catalog.h"
#include "standin/reward_server/ledger.h"
#include "standin/reward_server/loopback_server.h"

struct DeviceInfo;

/// The stand-in reward server behind its socket: it checks each request's signature and token, and answers
/// from the catalog and the ledger. Any thread may call it.
class RewardService {
 public:
  /// Unix time in milliseconds. Called on the server's threads.
  using Time = std::function<std::int64_t()>;

  /// Uses the key and salt of `config`, and keeps its ledger in `dataFolder`.
  RewardService(ServerConfig config, std::string dataFolder, Time now);

  HttpAnswer Answer(const HttpCall& call);

 private:
  struct Route;

  static const Route* FindRoute(const HttpCall& call);

  std::string Serve(const Route& route, const HttpCall& call);
  std::string ServeInLedger(const Route& route, const HttpCall& call, const DeviceInfo& device);

  const ServerConfig config;
  const std::string dataFolder;
  const Time now;
  const Catalog catalog = Catalog::Load();

  std::mutex ledgerLock;

  /// Opened by the first request, so that a disk that refuses fails requests and not the game's start.
  std::optional<Ledger> ledger;
};
