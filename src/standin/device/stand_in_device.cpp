#include "standin/device/stand_in_device.h"

#include <unistd.h>

#include <optional>

#include "engine/bridge/java.h"
#include "engine/core/application.h"
#include "engine/core/forever.h"
#include "engine/core/log.h"
#include "engine/data/crypto.h"
#include "engine/data/preferences.h"
#include "engine/data/private_file.h"
#include "engine/input/screen.h"
#include "foundation/text/number_text.h"
#include "sdk/config/os_ad_config_manager.h"
#include "sdk/device/java_classes.h"

namespace StandInDevice {
namespace {

/// The ids are kept twice, since the reward server knows the device by them: beside the store, so that a
/// damaged store that is moved aside does not take them along, and in the store, so that a file that cannot
/// be written (a full disk, something else at its name) loses nothing either. The file holds where the two
/// differ.
constexpr const char* idsFile = "device-ids.json";

struct Id {
  const char* name;
  int byteCount;
  /// The copy in the store.
  const char* preference;
};
constexpr Id androidId{"androidId", 8, "standin.androidId"};
constexpr Id advertisingId{"advertisingId", 16, "standin.advertisingId"};

struct Identity {
  /// Empty: the ids last for the run only.
  std::string folder;
  std::optional<Json> ids;
};
Identity& identity = Forever<Identity>();

bool Fits(const Json& value, const Id& id) {
  return value.IsString() && value.AsString().size() == static_cast<std::size_t>(id.byteCount) * 2;
}

Json ReadIds(const std::string& file) {
  try {
    if (auto text = PrivateFile::ReadWhole(file)) return Json::Parse(*text);
  } catch (const std::exception& error) {
    Log::Warning("cannot read {}: {}", file, error.what());
  }
  return Json::Object();
}

void WriteIds(const std::string& file, const Json& ids) {
  try {
    try {
      PrivateFile::WriteWhole(file, ids.Text());
    } catch (const PrivateFile::Unfit& unfit) {
      // Writing there would reach something else, so a file of the device's own takes the name.
      Log::Warning("{} was moved to {}, since {}", file, PrivateFile::MoveAside(file, {".new"}),
                   unfit.what());
      PrivateFile::WriteWhole(file, ids.Text());
    }
  } catch (const std::exception& error) {
    Log::Warning("cannot keep the device's ids in {}: {}", file, error.what());
  }
}

const Json& Ids() {
  if (identity.ids) return *identity.ids;
  if (identity.folder.empty()) {
    Json ids = Json::Object();
    for (const Id& id : {androidId, advertisingId}) ids[id.name] = Crypto::RandomHex(id.byteCount);
    return identity.ids.emplace(std::move(ids));
  }
  const std::string file = identity.folder + "/" + idsFile;
  Json ids = ReadIds(file);
  bool fileLacksThem = false;
  for (const Id& id : {androidId, advertisingId}) {
    const std::string kept = Preferences::GetString(id.preference);
    if (!Fits(ids[id.name], id)) {
      ids[id.name] = Fits(kept, id) ? kept : Crypto::RandomHex(id.byteCount);
      fileLacksThem = true;
    }
    if (ids[id.name].AsString() != kept) Preferences::SetString(id.preference, ids[id.name].AsString());
  }
  if (fileLacksThem) WriteIds(file, ids);
  return identity.ids.emplace(std::move(ids));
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

void Install(const std::string& dataFolder) {
  identity = {.folder = dataFolder};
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

std::string AndroidId() { return Ids()[androidId.name].AsString(); }

std::string AdvertisingId() {
  std::string id = Ids()[advertisingId.name].AsString();
  for (const int dash : {8, 13, 18, 23}) id.insert(dash, "-");
  return id;
}

}  // namespace StandInDevice
