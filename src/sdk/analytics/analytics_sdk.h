#pragma once

#include "engine/data/json.h"

/// The platform's event-analytics SDK, behind the Java bridge. Properties are JSON objects. Main thread only.
namespace AnalyticsSdk {

/// Flags of the events that the SDK can send by itself.
enum AutoEvents {
  appStart = 1,
  appEnd = 2,
  appCrash = 16,
  appInstall = 32,
  sceneLoad = 64,
  sceneUnload = 128
};

void Init(const std::string& appId, const std::string& serverUrl);
void SetDistinctId(const std::string& id);
void Login(const std::string& accountId);
void SetSuperProperties(const Json& properties);
void EnableAutoEvents(int flags);
void SetUserProperty(const std::string& name, const std::string& value);
void Track(const std::string& eventName, const Json& properties);

}  // namespace AnalyticsSdk
