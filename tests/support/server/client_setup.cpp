#include "support/server/client_setup.h"

#include "engine/core/resources.h"
#include "sdk/client/http_request.h"
#include "sdk/config/os_ad_config.h"
#include "sdk/record/os_data_manager.h"
#include "standin/device/stand_in_device.h"

void SetUpClient(const ServerConfig& server) {
  // The loader owns a copy of the settings, so it may run after the caller's are gone.
  Resources::Register<ServerConfig>(ServerConfig::resourcePath,
                                    [server] { return std::make_shared<ServerConfig>(server); });
  Resources::Register<OSAdConfig>(OSAdConfig::resourcePath, [] {
    return std::make_shared<OSAdConfig>(OSAdConfig{.appcode = "code", .PackageName = "com.example.test"});
  });
  StandInDevice::Install();
  HttpRequest::Destroy();
  // Only the device information is replaced; whatever else the manager holds stays.
  OSDataManager::I()->deviceInfo =
      DeviceInfo{.bundle = "a", .vn = "b", .androidId = "device-one", .brand = "Acme"};
}
