#pragma once

#include <memory>
#include <string>

#include "standin/reward_server/loopback_server.h"

class RewardService;
struct ServerConfig;

/// The stand-in reward server, listening on loopback for as long as it lives. Its time runs with the wall
/// clock, or with the game's when that is faster.
class RewardServer {
 public:
  /// Port 0 picks a free one. Throws `FatalError` when the port or the catalog cannot be had.
  RewardServer(const ServerConfig& config, const std::string& dataFolder, int port = 0);
  ~RewardServer();

  /// "http://127.0.0.1:PORT".
  const std::string& Root() const { return server.Root(); }

 private:
  std::unique_ptr<RewardService> service;
  LoopbackServer server;
};
