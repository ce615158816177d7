#include "standin/analytics/analytics_sink.h"

#include <fcntl.h>

#include <filesystem>
#include <memory>

#include "engine/bridge/java.h"
#include "engine/core/log.h"
#include "engine/data/preferences.h"
#include "engine/data/private_file.h"
#include "sdk/analytics/analytics_sdk.h"
#include "sdk/device/java_classes.h"

namespace {

constexpr const char* installKey = "standin.installReported";

/// `file` gives way to `old` first when the line would take it beyond its largest size.
void Append(const std::string& file, const std::string& old, const std::string& line) {
  auto out = std::make_unique<PrivateFile>(file, O_WRONLY | O_APPEND);
  if (out->Size() + line.size() > AnalyticsSink::largestFile) {
    std::error_code refused;
    std::filesystem::rename(file, old, refused);
    if (refused) {
      // Something that no file can replace, such as a folder, has the old file's name.
      Log::Warning("{} was moved to {}, since {}", old, PrivateFile::MoveAside(old), refused.message());
      std::filesystem::rename(file, old);
    }
    out = std::make_unique<PrivateFile>(file, O_WRONLY | O_APPEND);
  }
  out->Write(line);
}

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
  try {
    try {
      Append(file, folder + "/analytics.old.jsonl", line);
    } catch (const PrivateFile::Unfit& unfit) {
      // Writing there would reach a file elsewhere, so a file of the sink's own takes the name.
      Log::Warning("{} was moved to {}, since {}", file, PrivateFile::MoveAside(file), unfit.what());
      Append(file, folder + "/analytics.old.jsonl", line);
    }
  } catch (const std::exception& error) {
    if (!std::exchange(toldOfTrouble, true)) Log::Warning("cannot write {}: {}", file, error.what());
  }
}
