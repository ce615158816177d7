/*
 * Splits an address into scheme, host and port with curl's own parser, so that servers can be
 * compared and loopback recognised.
 */
#include "engine/web/web_address.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace {

std::string Piece(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  // The default port is filled in, so an http address without a port equals the same one with port
  // 80.
  if (curl_url_get(url, which, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return "";
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
  return text;
}

}  // namespace

std::optional<WebAddress> WebAddress::Parse(const std::string& text) {
  // The parser of the library that connects, so that no address means one host here and another there.
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  // `c_str()` would end at a null character, and only the part before it would be checked.
  if (text.find('\0') != text.npos || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  const std::string scheme = Piece(url.get(), CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return std::nullopt;
  return WebAddress{scheme == "https", Piece(url.get(), CURLUPART_HOST), Piece(url.get(), CURLUPART_PORT)};
}

bool WebAddress::IsLoopback() const {
  in_addr number{};
  if (inet_pton(AF_INET, host.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}
