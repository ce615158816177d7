#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"

struct Texture;

struct WebRequest {
  std::string url;

  /// With a body, even an empty one, the request is a POST; else a GET.
  std::optional<std::string> body;

  /// Sent to the server of `url` only, never to another that it redirects to. One that holds a line break
  /// is left out.
  std::vector<std::pair<std::string, std::string>> headers;

  /// For the whole exchange, by `Clock::RealNow`; 0 for no limit.
  double timeoutSeconds = 0;
  std::size_t largestAnswer = 4 * 1024 * 1024;
};

struct WebResponse {
  /// 0 when no status arrived.
  int status = 0;

  /// Empty after a failure.
  std::string body;

  /// Why it failed: no connection, an untrusted certificate, a time-out, a status other than success...
  std::string error;

  bool Succeeded() const { return error.empty(); }
};

struct PictureResponse {
  /// Null after a failure.
  std::shared_ptr<Texture> texture;
  std::string error;
};

/// Requests over http and https that never hold up a frame. A task takes at least until the next frame and
/// reports failure in its result, not by throwing; stopping it abandons the request. Main thread only.
namespace Web {

/// No picture that the network offers needs more, and a larger one would be long in decoding.
inline constexpr int largestPictureSide = 1024;

Task<WebResponse> Send(WebRequest request);

/// A PNG or JPEG picture, decoded off the main thread within the bounds of `Picture::Read`. One that goes
/// over them fails, saying why.
Task<PictureResponse> DownloadPicture(std::string url);

/// Whether any request is under way, or any downloaded picture is being decoded.
bool IsBusy();

/// For a driver of a simulated clock: works the sockets until every request under way has its answer, and
/// waits for the pictures being decoded, but no longer than `seconds`. The tasks go on in the next frame.
void WaitForActivity(double seconds);

}  // namespace Web
