/*
 * Forwards each analytics call to a method of one Java class, with JSON properties handed over as
 * text. `Init` comes before the other calls, as `ThinkingAnalyticsManager::Init` does it.
 */
#include "sdk/analytics/analytics_sdk.h"

#include "engine/bridge/java.h"
#include "sdk/device/java_classes.h"

namespace AnalyticsSdk {
namespace {

const JavaObject& Sdk() { return Java::Class(JavaClasses::analytics); }

}  // namespace

void Init(const std::string& appId, const std::string& serverUrl) { Sdk().Call("init", appId, serverUrl); }

void SetDistinctId(const std::string& id) { Sdk().Call("setDistinctId", id); }

void Login(const std::string& accountId) { Sdk().Call("login", accountId); }

void SetSuperProperties(const Json& properties) { Sdk().Call("setSuperProperties", properties.Text()); }

void EnableAutoEvents(int flags) { Sdk().Call("enableAutoEvents", flags); }

void SetUserProperty(const std::string& name, const std::string& value) {
  // Wraps the pair in an object of one member: "appcode" and "x" give {"appcode":"x"}.
  Sdk().Call("setUserProperties", Json::Object({{name, value}}).Text());
}

void Track(const std::string& eventName, const Json& properties) {
  Sdk().Call("track", eventName, properties.Text());
}

}  // namespace AnalyticsSdk
