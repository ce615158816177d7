#pragma once

#include "engine/canvas/image.h"
#include "sdk/core/os_game_manager.h"

/// A flag or a provider's logo, from the cache or else downloaded into it. It fits its rectangle whatever
/// size the server sends, and draws nothing while it has no picture.
class CountryPicture : public Image {
 public:
  CountryPicture() {
    preserveAspect = true;
    raycastTarget = false;
  }

  /// Null when it has not been downloaded.
  static std::shared_ptr<Sprite> CachedFlag(const std::string& countryCode);
  static std::shared_ptr<Sprite> CachedLogo(const std::string& url, const std::string& countryCode);

  void ShowFlag(const std::string& url, const std::string& countryCode);
  void ShowLogo(const std::string& url, const std::string& countryCode, bool mayDownload = true);

  void Paint(Painter& painter) override;

 private:
  /// Asked again for the picture that is on its way, it waits for that one rather than download it twice.
  bool IsAwaiting(const std::string& url) const { return isAwaiting && url == wantedUrl; }

  /// Takes the download only if no other picture has been asked for by then.
  OSGameManager::IconCallback Receiver();

  std::string wantedUrl;
  bool isAwaiting = false;
};
