#pragma once

#include <string>

#include "engine/data/json.h"

/// The analytics SDK of a machine that has none. Each event and user property becomes one line of
/// analytics.jsonl, and nothing leaves the machine. The ids and super properties, which a service would add
/// to every event, are written with the automatic ones only. Main thread only.
class AnalyticsSink {
 public:
  /// A file that would grow beyond this takes the place of analytics.old.jsonl, and a new one is begun.
  static constexpr std::size_t largestFile = 512 * 1024;

  /// Known to the Java bridge for as long as it lives.
  explicit AnalyticsSink(std::string folder);
  ~AnalyticsSink();
  AnalyticsSink(const AnalyticsSink&) = delete;
  AnalyticsSink& operator=(const AnalyticsSink&) = delete;

 private:
  void EnableAutoEvents(int flags);
  void Write(const char* type, const std::string& name, const Json& properties) const;

  std::string folder;
  /// A folder that refuses one line refuses them all: the player hears of it once.
  mutable bool toldOfTrouble = false;
  Json common = Json::Object();
  int autoEvents = 0;
};
