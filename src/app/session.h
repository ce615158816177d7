#pragma once

#include <memory>
#include <string>

#include "app/settings.h"
#include "engine/data/folder_lock.h"
#include "standin/analytics/analytics_sink.h"

class RewardServer;

/// One run of the whole game: it wires the layers together and asks for the first scene. The caller then
/// steps the engine, with a window or without. One to a process.
class Session {
 public:
  Session(const Settings& settings, const std::string& dataDir);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

 private:
  /// Tells the reward layer its settings, and starts the stand-in server when they name no other.
  void ConnectRewardLayer(const Settings& settings, const std::string& dataDir);

  /// First, so that nothing is written to a folder that another program holds.
  FolderLock lock;
  AnalyticsSink analytics;
  std::unique_ptr<RewardServer> standInServer;
};
