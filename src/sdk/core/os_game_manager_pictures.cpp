#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/web/web.h"
#include "sdk/client/redaction.h"
#include "sdk/core/os_game_manager.h"

namespace {

/// Named for its address. Null after a failure, which `action` has then been told of.
Task<std::shared_ptr<Sprite>> Download(const char* line, std::string url,
                                       OSGameManager::IconCallback action) {
  Log::Info("{}{}", line, WithoutQuery(url));
  const PictureResponse response = co_await Web::DownloadPicture(url);
  if (!response.texture) {
    action(false, nullptr);
    Log::Error("{}", response.error);
  }
  co_return Sprite::FromTexture(response.texture, url);
}

}  // namespace

Task<> OSGameManager::StartLoadCountryIconPay(std::string iconURL, std::string countryCode,
                                              IconCallback action) {
  const auto logo = co_await Download("wechat url  ", iconURL, action);
  if (!logo) co_return;
  action(true, logo);
  auto& logos = spList[countryCode].spritePay;
  if (std::ranges::find(logos, iconURL, &Sprite::Name) == logos.end()) logos.push_back(logo);
}

Task<> OSGameManager::StartLoadCountryIcon(std::string iconURL, std::string countryCode,
                                           IconCallback action) {
  const auto flag = co_await Download("Switchicon url  ", iconURL, action);
  if (!flag) co_return;
  action(true, flag);
  spList[countryCode].sprite = flag;
}

Task<> OSGameManager::StartLoadProductIcon(std::string iconURL, std::string productCode,
                                           IconCallback action) {
  const auto icon = co_await Download("product url  ", iconURL, action);
  if (!icon) co_return;
  proList[productCode] = icon;
  action(true, icon);
}
