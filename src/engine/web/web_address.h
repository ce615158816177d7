#pragma once

#include <optional>
#include <string>

/// The server that an http or https address leads to.
struct WebAddress {
  bool secure = false;
  std::string host;
  std::string port;

  /// Nothing for any other scheme or a malformed address.
  static std::optional<WebAddress> Parse(const std::string& text);

  bool IsLoopback() const;
  bool operator==(const WebAddress&) const = default;
};
