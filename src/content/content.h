#pragma once

#include <string>

/// What an editor would hold: the scenes and templates, as functions that build them.
namespace content {

/// The settings that end up in fields of the scenes.
struct Config {
  std::string privacyUrl;
  std::string termsUrl;
  std::string storeUrl;
};

/// Makes every scene and template known to the engine. The scene of index 0 starts the game.
void Register(const Config& config);

}  // namespace content
