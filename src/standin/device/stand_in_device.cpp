#include "standin/device/stand_in_device.h"

#include "engine/bridge/java.h"
#include "engine/core/application.h"
#include "engine/data/crypto.h"
#include "engine/data/preferences.h"
#include "sdk/device/java_classes.h"

namespace StandInDevice {
namespace {

std::string KeptHex(const std::string& key, int byteCount) {
  if (Preferences::GetString(key).size() != static_cast<std::size_t>(byteCount) * 2) {
    Preferences::SetString(key, Crypto::RandomHex(byteCount));
  }
  return Preferences::GetString(key);
}

void InstallAdvertisingId() {
  const auto info = std::make_shared<JavaObject>(std::string(JavaClasses::advertisingIdClient) + "$Info");
  info->Define("getId", [] { return AdvertisingId(); });
  Java::RegisterClass(JavaClasses::advertisingIdClient).Define("getAdvertisingIdInfo", [info](JavaRef) {
    return info;
  });
}

void InstallBrowser() {
  const auto browser = std::make_shared<JavaObject>(JavaClasses::browserBridge);
  browser->Define("openBrowser", [](std::string address, JavaRef) { Application::OpenLink(address); });
  Java::RegisterClass(JavaClasses::browserBridge).Define("getInstance", [browser] { return browser; });
}

}  // namespace

void Install() {
  Java::SetCurrentActivity(std::make_shared<JavaObject>("android.app.Activity"));
  InstallAdvertisingId();
  InstallBrowser();
}

std::string AndroidId() { return KeptHex("standin.androidId", 8); }

std::string AdvertisingId() {
  std::string id = KeptHex("standin.advertisingId", 16);
  for (const int dash : {8, 13, 18, 23}) id.insert(dash, "-");
  return id;
}

}  // namespace StandInDevice
