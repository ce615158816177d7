/*
 * Takes a picture from the shared cache or starts a download whose answer arrives through a
 * callback. The wanted url and the waiting flag tie that answer to the latest request, so an
 * answer for an earlier url is dropped.
 */
#include "reward_ui/withdrawal/country/country_picture.h"

#include <algorithm>

namespace {

const SpriteData* CacheOf(const std::string& countryCode) {
  const auto& cache = OSGameManager::I->spList;
  const auto entry = cache.find(countryCode);
  return entry == cache.end() ? nullptr : &entry->second;
}

}  // namespace

std::shared_ptr<Sprite> CountryPicture::CachedFlag(const std::string& countryCode) {
  const SpriteData* cache = CacheOf(countryCode);
  return cache ? cache->sprite : nullptr;
}

std::shared_ptr<Sprite> CountryPicture::CachedLogo(const std::string& url, const std::string& countryCode) {
  const SpriteData* cache = CacheOf(countryCode);
  if (!cache) return nullptr;
  // A cached logo is found by its sprite's name, which has to equal the url.
  const auto logo = std::ranges::find(cache->spritePay, url, &Sprite::Name);
  return logo == cache->spritePay.end() ? nullptr : *logo;
}

void CountryPicture::ShowFlag(const std::string& url, const std::string& countryCode) {
  if (IsAwaiting(url)) return;
  wantedUrl = url;
  // A miss also clears the old picture, so a reused row does not show the last country's flag
  // while the new one loads.
  sprite = CachedFlag(countryCode);
  isAwaiting = !sprite && !url.empty();
  if (isAwaiting) OSGameManager::I->StartLoadCountryIcon(url, countryCode, Receiver());
}

void CountryPicture::ShowLogo(const std::string& url, const std::string& countryCode, bool mayDownload) {
  if (IsAwaiting(url)) return;
  wantedUrl = url;
  sprite = CachedLogo(url, countryCode);
  isAwaiting = !sprite && !url.empty() && mayDownload;
  if (isAwaiting) OSGameManager::I->StartLoadCountryIconPay(url, countryCode, Receiver());
}

void CountryPicture::Paint(Painter& painter) {
  if (sprite) Image::Paint(painter);
}

OSGameManager::IconCallback CountryPicture::Receiver() {
  // The url is copied, since the wanted one may have changed by the time the answer comes. A
  // failure ends the waiting too, so the same picture can be asked for again.
  return {this, [this, url = wantedUrl](bool arrived, std::shared_ptr<Sprite> picture) {
            if (url != wantedUrl) return;
            isAwaiting = false;
            if (arrived) sprite = std::move(picture);
          }};
}
