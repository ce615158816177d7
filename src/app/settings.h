#pragma once

#include <string>

#include "sdk/config/fallback_ad_ids.h"
#include "sdk/config/os_ad_config.h"
#include "sdk/config/server_config.h"
#include "standin/ad_plugin/ad_plugin_settings.h"

/// What a publisher sets: assets/config/settings.json, with a file of their own laid over it.
struct Settings : OSAdConfig, ServerConfig, FallbackAdIds {
  /// The legal pages that the settings window links to.
  std::string privacyUrl;
  std::string termsUrl;
  /// The game's page in the store, which a good rating leads to.
  std::string storeUrl;
  AdPluginSettings adPlugin;
};
BOOST_DESCRIBE_STRUCT(Settings, (OSAdConfig, ServerConfig, FallbackAdIds),
                      (privacyUrl, termsUrl, storeUrl, adPlugin))

/// `overlayFile` may be empty. Throws a `FatalError` that names the file and the key of a bad setting.
Settings LoadSettings(const std::string& overlayFile);
