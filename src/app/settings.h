#pragma once

#include <string>

#include "engine/data/record.h"

/// What a publisher sets: assets/config/settings.json, with a file of their own laid over it.
struct Settings {
  /// The legal pages that the settings window links to.
  std::string privacyUrl;
  std::string termsUrl;
};
BOOST_DESCRIBE_STRUCT(Settings, (), (privacyUrl, termsUrl))

/// `overlayFile` may be empty. Throws a `FatalError` that names the file and the key of a bad setting.
Settings LoadSettings(const std::string& overlayFile);
