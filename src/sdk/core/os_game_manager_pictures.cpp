#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/web/web.h"
#include "sdk/client/redaction.h"
#include "sdk/core/os_game_manager.h"

struct OSGameManager::PictureAsk {
  bool isDone = false;
  /// Null after a failure.
  std::shared_ptr<Sprite> picture;
};

namespace {

/// Named for its address. Null after a failure, which `action` has then been told of. Only the first to ask
/// for `ask` downloads; the rest wait for it. A picture that fails would otherwise be asked for at every
/// redraw of the screen that shows it.
Task<std::shared_ptr<Sprite>> Download(const char* line, std::string url, OSGameManager::IconCallback action,
                                       std::shared_ptr<OSGameManager::PictureAsk> ask, bool isFirst) {
  if (!isFirst) {
    co_await Wait{[ask] { return ask->isDone; }};
  } else {
    // Done however the task ends, so that no one who waits for it waits for ever.
    const struct Finish {
      std::shared_ptr<OSGameManager::PictureAsk> ask;
      ~Finish() { ask->isDone = true; }
    } finish{ask};
    Log::Info("{}{}", line, WithoutQuery(url));
    const PictureResponse response = co_await Web::DownloadPicture(url);
    ask->picture = Sprite::FromTexture(response.texture, url);
    if (!response.texture) Log::Error("{}", response.error);
  }
  if (!ask->picture) action(false, nullptr);
  co_return ask->picture;
}

}  // namespace

Task<std::shared_ptr<Sprite>> OSGameManager::DownloadOnce(const char* line, const std::string& url,
                                                          IconCallback action) {
  auto& ask = pictureAsks[url];
  const bool isFirst = !ask;
  if (isFirst) ask = std::make_shared<PictureAsk>();
  return Download(line, url, std::move(action), ask, isFirst);
}

void OSGameManager::NewPictureRound() {
  std::erase_if(pictureAsks, [](const auto& ask) { return ask.second->isDone; });
}

Task<> OSGameManager::StartLoadCountryIconPay(std::string iconURL, std::string countryCode,
                                              IconCallback action) {
  const auto logo = co_await DownloadOnce("wechat url  ", iconURL, action);
  if (!logo) co_return;
  action(true, logo);
  auto& logos = spList[countryCode].spritePay;
  if (std::ranges::find(logos, iconURL, &Sprite::Name) == logos.end()) logos.push_back(logo);
}

Task<> OSGameManager::StartLoadCountryIcon(std::string iconURL, std::string countryCode,
                                           IconCallback action) {
  const auto flag = co_await DownloadOnce("Switchicon url  ", iconURL, action);
  if (!flag) co_return;
  action(true, flag);
  spList[countryCode].sprite = flag;
}

Task<> OSGameManager::StartLoadProductIcon(std::string iconURL, std::string productCode,
                                           IconCallback action) {
  const auto icon = co_await DownloadOnce("product url  ", iconURL, action);
  if (!icon) co_return;
  proList[productCode] = icon;
  action(true, icon);
}
