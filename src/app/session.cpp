#include "app/session.h"

#include "content/content.h"
#include "engine/data/preferences.h"
#include "engine/loop/engine.h"
#include "engine/scene/scenes.h"

Session::Session(const Settings& settings, const std::string& dataDir) {
  Preferences::Open(dataDir);
  content::Register({.privacyUrl = settings.privacyUrl, .termsUrl = settings.termsUrl});
  Scenes::Load(0);
}

Session::~Session() {
  Engine::Shutdown();
  Preferences::Close();
}
