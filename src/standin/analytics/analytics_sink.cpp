#include "standin/analytics/analytics_sink.h"

#include <filesystem>
#include <fstream>

#include "engine/bridge/java.h"
#include "engine/core/log.h"
#include "engine/data/preferences.h"
#include "sdk/analytics/analytics_sdk.h"
#include "sdk/device/java_classes.h"

namespace {

constexpr const char* installKey = "standin.installReported";

}  // namespace

AnalyticsSink::AnalyticsSink(std::string dataDir) : folder(std::move(dataDir)) {
  JavaObject& sdk = Java::RegisterClass(JavaClasses::analytics);
  sdk.Define("init", [this](std::string appId, std::string) { common["app_id"] = appId; });
  sdk.Define("setDistinctId", [this](std::string id) { common["distinct_id"] = id; });
  sdk.Define("login", [this](std::string id) { common["account_id"] = id; });
  sdk.Define("setSuperProperties", [this](std::string json) { common.Merge(Json::Parse(json)); });
  sdk.Define("enableAutoEvents", [this](int flags) { EnableAutoEvents(flags); });
  sdk.Define("track",
             [this](std::string name, std::string json) { Write("track", name, Json::Parse(json)); });
  sdk.Define("setUserProperties", [this](std::string json) {
    const Json properties = Json::Parse(json);
    for (const auto& [name, value] : properties.Members()) Write("user", name, Json::Object({{name, value}}));
  });
}

AnalyticsSink::~AnalyticsSink() {
  if (autoEvents & AnalyticsSdk::appEnd) Write("track", "app_end", common);
  Java::UnregisterClass(JavaClasses::analytics);
}

void AnalyticsSink::EnableAutoEvents(int flags) {
  const int added = flags & ~std::exchange(autoEvents, flags);
  if (added & AnalyticsSdk::appInstall && !Preferences::Has(installKey)) {
    Preferences::SetInt(installKey, 1);
    Write("track", "app_install", common);
  }
  if (added & AnalyticsSdk::appStart) Write("track", "app_start", common);
}

void AnalyticsSink::Write(const char* type, const std::string& name, const Json& properties) const {
  const std::string line =
      Json::Object({{"type", type}, {"name", name}, {"properties", properties}}).Text() + "\n";
  const std::string file = folder + "/analytics.jsonl";
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (!error && size + line.size() > largestFile) {
    std::filesystem::rename(file, folder + "/analytics.old.jsonl", error);
    if (error) return Log::Warning("cannot set {} aside: {}", file, error.message());
  }
  if (!(std::ofstream(file, std::ios::app) << line << std::flush)) Log::Warning("cannot write {}", file);
}
