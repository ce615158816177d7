/*
 * Sends requests to the server and turns lasting failure into the text `failure`. `Send` sets the
 * limits and repeats `Attempt`, which adds the headers, sends once and logs the outcome. `GetIp`
 * calls `Web::Send` directly, so neither the access token nor the fixed headers go to the IP
 * service.
 */
#include "sdk/client/http.h"

#include <fmt/chrono.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "sdk/client/redaction.h"
#include "sdk/config/server_config.h"
#include "sdk/record/os_data_manager.h"

namespace {

constexpr double timeoutSeconds = 15;
// The time limit is set on the request for each attempt, so two that time out take about 2 x 15 =
// 30 seconds.
constexpr int attempts = 2;
constexpr int ipAttempts = 3;

/// Room for a history of several thousand orders, yet little enough to read within one frame.
constexpr std::size_t largestAnswer = 1024 * 1024;

void LogPostEnd(const std::string& url, const WebResponse& response, double seconds) {
  Log::Info("POST took {:.0f} ms", seconds * 1000);
  if (response.Succeeded()) return;
  Log::Info("ResponseCode{}", response.status);
  Http::LogData("responseData_Error", url, response.error);
}

}  // namespace

void Http::SetHeader(WebRequest& request) const {
  // Replaces whatever headers the request had, so the token must be added afterwards. As this runs
  // for each attempt, a token stored between two attempts goes out with the second.
  request.headers = requestHeader;
  const std::string token = OSDataManager::I()->access_token().value_or("");
  if (!token.empty()) request.headers.emplace_back(Protocol::tokenHeader, token);
}

Task<std::string> Http::Send(WebRequest request) {
  request.timeoutSeconds = timeoutSeconds;
  request.largestAnswer = largestAnswer;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    // Passes a copy, which leaves `request` whole for the next round.
    WebResponse response = co_await Attempt(request);
    if (response.Succeeded()) co_return std::move(response.body);
  }
  Log::Warning("Request timed out: it failed twice");
  co_return failure;
}

Task<WebResponse> Http::Attempt(WebRequest request) {
  SetHeader(request);
  const double start = Clock::RealNow();
  if (request.body) Log::Info("POST at {:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::time(nullptr)));

  WebResponse response = co_await Web::Send(request);
  // The body is still encrypted here, so just its length and digest are logged.
  if (response.Succeeded()) LogData("responseData", request.url, CipherTrace(response.body));
  if (request.body) {
    LogPostEnd(request.url, response, Clock::RealNow() - start);
  } else if (!response.Succeeded()) {
    Log::Error("Get url = {0} fail, reason: {1}", WithoutQuery(request.url), response.error);
  }
  co_return response;
}

Task<std::string> Http::GetIp() {
  const std::string url = ServerConfig::InUse().ipInfoUrl;
  for (int attempt = 0; attempt < ipAttempts; ++attempt) {
    WebResponse response =
        co_await Web::Send({.url = url, .timeoutSeconds = timeoutSeconds, .largestAnswer = largestAnswer});
    if (!response.Succeeded()) throw std::runtime_error("The IP lookup failed: " + response.error);
    if (!response.body.empty()) {
      LogData("responseData", url, response.body);
      co_return std::move(response.body);
    }
    Log::Error("Get uri = {0} fail, reason: {1}", url, response.body);
    // Logged after the first empty answer alone; a second adds just the error line above, and a
    // third is followed by the closing warning.
    if (attempt == 0) Log::Warning("Request timed out: asking again");
  }
  Log::Warning("Request timed out: it failed three times");
  co_return failure;
}

void Http::LogData(const std::string& strType, const std::string& url, const std::string& data) {
  // Leaving early spares `WithoutToken` the parsing of a large answer when the log is off.
  if (!Log::IsEnabled()) return;
  Log::Info(R"("{}: {{"url":"{}","data":{}}})", strType, WithoutQuery(url), WithoutToken(data));
}
