#pragma once

#include <string>

#include "engine/web/web.h"
#include "sdk/wire/protocol.h"

/// The transport to the reward server: fixed headers, the token, a time limit and a second attempt. Main
/// thread only.
class Http {
 public:
  /// What a request yields when its attempts have failed.
  static constexpr const char* failure = "-1";

  Task<std::string> Get(std::string url) { return Send({.url = std::move(url)}); }
  Task<std::string> Post(std::string url, std::string body) {
    return Send({.url = std::move(url), .body = std::move(body)});
  }

  /// The JSON text of the IP-information service. Asks again after an empty answer, and ends with an error
  /// after a failed download.
  Task<std::string> GetIp();

  void SetHeader(WebRequest& request) const;

  static void LogData(const std::string& strType, const std::string& url, const std::string& data);

  template <std::same_as<bool> Flag>
  static void LogData(const std::string& strType, const std::string& url, Flag data) {
    LogData(strType, url, data ? "true" : "false");
  }

  std::vector<std::pair<std::string, std::string>> requestHeader = {{"Content-Type", Protocol::contentType},
                                                                    {"Accept", Protocol::contentType}};

 private:
  Task<std::string> Send(WebRequest request);
  Task<WebResponse> Attempt(WebRequest request);
};
