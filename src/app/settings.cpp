/*
 * Builds the settings in layers: the shipped file first, then the optional overlay into the same
 * object, so the later file wins.
 */
#include "app/settings.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/core/resources.h"

namespace {

void LayOver(Settings& settings, const std::string& path) {
  std::ifstream file(path);
  if (!file) throw FatalError(fmt::format("{}: cannot read the file", path));
  std::ostringstream text;
  text << file.rdbuf();
  try {
    OverlayJson(Json::Parse(text.str()), settings, Reading::Strict);
    // Runs after each layer, so the shipped file has to pass without the overlay's help.
    settings.ServerConfig::Check();
    settings.adPlugin.Check();
  } catch (const JsonError& error) {
    throw FatalError(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace

Settings LoadSettings(const std::string& overlayFile) {
  Settings settings;
  LayOver(settings, Resources::FilePath("config/settings.json"));
  if (!overlayFile.empty()) LayOver(settings, overlayFile);
  return settings;
}
