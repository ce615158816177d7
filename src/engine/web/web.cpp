#include "engine/web/web.h"

#include <chrono>

#include "engine/async/background.h"
#include "engine/core/clock.h"
#include "engine/render/picture.h"
#include "engine/web/transfer.h"
#include "engine/web/web_address.h"

namespace Web {
namespace {

constexpr int mostRedirects = 5;
constexpr double pictureTimeoutSeconds = 30;

/// Downloads whose picture is being decoded. Main thread only.
int decoding = 0;

bool KeepsMethod(int redirectStatus) { return redirectStatus == 307 || redirectStatus == 308; }

/// Drawings are not taken from the network: a short one can take any time to rasterise.
bool IsPngOrJpeg(std::string_view bytes) {
  return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
}

/// Aims the request at where a redirect points. False when that is no place to go.
bool Redirect(WebRequest& request, int status, const std::string& location) {
  const auto from = WebAddress::Parse(request.url);
  const auto to = WebAddress::Parse(location);
  if (!from || !to || (from->secure && !to->secure)) return false;
  if (to != from) request.headers.clear();
  if (!KeepsMethod(status)) request.body.reset();
  request.url = location;
  return true;
}

}  // namespace

Task<WebResponse> Send(WebRequest request) {
  const auto isLate = [limit = request.timeoutSeconds, start = Clock::RealNow()] {
    return limit > 0 && Clock::RealNow() - start >= limit;
  };
  // Redirects are followed here, because the library would take our headers along to any host.
  for (int redirects = 0; redirects <= mostRedirects; ++redirects) {
    Transfer transfer(request);
    co_await Wait{[&] { return transfer.Poll() || isLate(); }};
    if (!transfer.IsDone()) co_return {.error = "the request timed out"};

    WebResponse response = transfer.TakeResponse();
    if (transfer.Location().empty()) co_return response;
    if (!Redirect(request, response.status, transfer.Location())) {
      co_return {.status = response.status, .error = "redirected to an unsafe address"};
    }
  }
  co_return {.error = "too many redirects"};
}

Task<PictureResponse> DownloadPicture(std::string url) {
  WebResponse response = co_await Send({.url = std::move(url), .timeoutSeconds = pictureTimeoutSeconds});
  if (!response.Succeeded()) co_return {.error = response.error};
  if (!IsPngOrJpeg(response.body)) co_return {.error = "the answer is no PNG or JPEG picture"};

  // However well bounded, decoding may take longer than a frame has.
  const struct Counted {
    Counted() { ++decoding; }
    ~Counted() { --decoding; }
  } counted;
  Picture::Decoded picture = co_await Background::Run<Picture::Decoded>(
      [body = std::move(response.body)] { return Picture::Read(body, largestPictureSide); });
  co_return {.texture = std::move(picture.texture), .error = std::move(picture.error)};
}

bool IsBusy() { return Transfer::Count() > 0 || decoding > 0; }

void WaitForActivity(double seconds) {
  const auto start = std::chrono::steady_clock::now();
  Transfer::WaitForAll(seconds);
  Background::WaitForAll(seconds -
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace Web
