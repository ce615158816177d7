/*
 * Starts each static download call as a coroutine on the shared instance, which awaits the web
 * request and then hands the outcome to the callback. A request that fails still reaches the
 * callback, with false as its first argument.
 */
#include "foundation/downloads/download_manager.h"

#include "engine/core/log.h"
#include "engine/data/crypto.h"
#include "engine/web/web.h"

namespace {

constexpr double textTimeoutSeconds = 5;

}  // namespace

void DownloadManager::LoadTexture(std::string url, TextureCallback callback) {
  Instance()->FetchTexture(std::move(url), std::move(callback));
}

void DownloadManager::LoadText(std::string url, TextCallback callback) {
  Instance()->FetchText(std::move(url), std::move(callback));
}

std::string DownloadManager::ConvertBase64String(std::string_view base64Str) {
  return Crypto::FromBase64(base64Str);
}

// The address is taken by value because the coroutine goes on after the caller's own arguments are
// gone.
Routine DownloadManager::FetchTexture(std::string url, TextureCallback callback) {
  const PictureResponse response = co_await Web::DownloadPicture(url);
  callback(response.texture != nullptr, response.texture);
}

Routine DownloadManager::FetchText(std::string url, TextCallback callback) {
  const WebResponse response = co_await Web::Send({.url = url, .timeoutSeconds = textTimeoutSeconds});
  if (!response.Succeeded()) Log::Error("{}", response.error);
  callback(response.Succeeded(), response.body);
}
