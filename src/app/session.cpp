#include "app/session.h"

#include "content/content.h"
#include "engine/core/resources.h"
#include "engine/data/preferences.h"
#include "engine/loop/engine.h"
#include "engine/scene/scenes.h"
#include "standin/ad_plugin/stand_in_ad_plugin.h"
#include "standin/device/stand_in_device.h"
#include "standin/reward_server/reward_server.h"

namespace {

template <class Asset>
void Provide(const Asset& asset) {
  // The function holds its own copy of the asset, so the caller's may go.
  Resources::Register<Asset>(Asset::resourcePath, [asset] { return std::make_shared<Asset>(asset); });
}

}  // namespace

Session::Session(const Settings& settings, const std::string& dataDir) : lock(dataDir), analytics(dataDir) {
  Preferences::Open(dataDir);
  StandInDevice::Install(dataDir);
  StandInAdPlugin::Install(settings.adPlugin);
  ConnectRewardLayer(settings, dataDir);
  content::Register(
      {.privacyUrl = settings.privacyUrl, .termsUrl = settings.termsUrl, .storeUrl = settings.storeUrl});
  Scenes::Load(0);
}

Session::~Session() {
  Engine::Shutdown();
  Preferences::Close();
}

void Session::ConnectRewardLayer(const Settings& settings, const std::string& dataDir) {
  // A copy of just the server's part, so the address filled in below leaves `settings` alone.
  ServerConfig server = settings;
  if (server.baseUrl.empty()) {
    standInServer = std::make_unique<RewardServer>(server, dataDir);
    server.baseUrl = standInServer->Root();
  }
  if (server.pushUrl.empty()) server.pushUrl = server.baseUrl;
  Provide<ServerConfig>(server);
  Provide<OSAdConfig>(settings);
  Provide<FallbackAdIds>(settings);
}
