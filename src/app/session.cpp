#include "app/session.h"

#include "content/content.h"
#include "engine/core/resources.h"
#include "engine/data/preferences.h"
#include "engine/loop/engine.h"
#include "engine/scene/scenes.h"
#include "standin/device/stand_in_device.h"
#include "standin/reward_server/reward_server.h"

Session::Session(const Settings& settings, const std::string& dataDir) {
  Preferences::Open(dataDir);
  StandInDevice::Install();
  ConnectRewardLayer(settings, dataDir);
  content::Register({.privacyUrl = settings.privacyUrl, .termsUrl = settings.termsUrl});
  Scenes::Load(0);
}

Session::~Session() {
  Engine::Shutdown();
  Preferences::Close();
}

void Session::ConnectRewardLayer(const Settings& settings, const std::string& dataDir) {
  const auto server = std::make_shared<ServerConfig>(settings);
  if (server->baseUrl.empty()) {
    standInServer = std::make_unique<RewardServer>(*server, dataDir);
    server->baseUrl = standInServer->Root();
  }
  if (server->pushUrl.empty()) server->pushUrl = server->baseUrl;
  Resources::Register<ServerConfig>(ServerConfig::resourcePath, [server] { return server; });

  const auto ads = std::make_shared<OSAdConfig>(settings);
  Resources::Register<OSAdConfig>(OSAdConfig::resourcePath, [ads] { return ads; });
}
