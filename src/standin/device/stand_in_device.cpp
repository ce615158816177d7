#include "standin/device/stand_in_device.h"

#include <unistd.h>

#include "engine/bridge/java.h"
#include "engine/core/application.h"
#include "engine/data/crypto.h"
#include "engine/data/preferences.h"
#include "engine/input/screen.h"
#include "foundation/text/number_text.h"
#include "sdk/config/os_ad_config_manager.h"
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
  auto info = std::make_shared<JavaObject>(std::string(JavaClasses::advertisingIdClient) + "$Info");
  info->Define("getId", [] { return AdvertisingId(); });
  Java::RegisterClass(JavaClasses::advertisingIdClient).Define("getAdvertisingIdInfo", [info](JavaRef) {
    return info;
  });
}

void InstallBrowser() {
  auto browser = std::make_shared<JavaObject>(JavaClasses::browserBridge);
  browser->Define("openBrowser", [](std::string address, JavaRef) { Application::OpenLink(address); });
  Java::RegisterClass(JavaClasses::browserBridge).Define("getInstance", [browser] { return browser; });
}

/// All that it takes to start the application anew and to end this run of it.
void InstallActivity() {
  auto intent = std::make_shared<JavaObject>("android.content.Intent");
  intent->Define("setFlags", [](int) {});
  auto packages = std::make_shared<JavaObject>("android.content.pm.PackageManager");
  packages->Define("getLaunchIntentForPackage", [intent](std::string) { return intent; });

  const auto activity = std::make_shared<JavaObject>("android.app.Activity");
  activity->Define("getPackageManager", [packages] { return packages; });
  activity->Define("startActivity", [](JavaRef) { Application::RelaunchAfterQuit(); });
  activity->Define("finish", Application::Quit);
  Java::SetCurrentActivity(activity);

  JavaObject& process = Java::RegisterClass(JavaClasses::process);
  process.Define("myPid", [] { return getpid(); });
  process.Define("killProcess", [](int) { Application::Quit(); });
}

}  // namespace

void Install() {
  InstallActivity();
  InstallAdvertisingId();
  InstallBrowser();
}

DeviceInfo Describe() {
  auto& config = *OSAdConfigManager::I();
  const std::string& system = Application::SystemLocale();
  const std::string locale = system.substr(0, system.find_first_of(".@"));
  return {.h = static_cast<int>(Screen::Height()),
          .w = static_cast<int>(Screen::Width()),
          .dpi = Screen::GetDevice().dpi,
          .bundle = config.PackageName(),
          .vc = NumberText::TryParse<int>(config.BuildVersion()).value_or(0),
          .vn = config.Version(),
          .language = locale.substr(0, locale.find('_')),
          .os = "linux",
          .locale = locale,
          .androidId = AndroidId(),
          .brand = "StandIn",
          .model = Screen::GetDevice().model};
}

std::string AndroidId() { return KeptHex("standin.androidId", 8); }

std::string AdvertisingId() {
  std::string id = KeptHex("standin.advertisingId", 16);
  for (const int dash : {8, 13, 18, 23}) id.insert(dash, "-");
  return id;
}

}  // namespace StandInDevice
