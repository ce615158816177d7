#pragma once

#include <string>

#include "sdk/config/os_ad_config.h"
#include "sdk/config/server_config.h"

/// What a publisher sets: assets/config/settings.json, with a file of their own laid over it.
struct Settings : OSAdConfig, ServerConfig {
  /// The legal pages that the settings window links to.
  std::string privacyUrl;
  std::string termsUrl;
};
BOOST_DESCRIBE_STRUCT(Settings, (OSAdConfig, ServerConfig), (privacyUrl, termsUrl))

/// `overlayFile` may be empty. Throws a `FatalError` that names the file and the key of a bad setting.
Settings LoadSettings(const std::string& overlayFile);
