#pragma once

#include <string>
#include <string_view>

struct DeviceInfo;

/// How texts are wrapped and signed between the game and the reward server. Any thread.
namespace Protocol {

inline constexpr const char* version = "1.0.0";
inline constexpr const char* tokenHeader = "access_token";
inline constexpr const char* contentType = "application/json;charset=utf-8";

/// Plain text to cipher text in standard base64, and back. An empty text or key gives the empty text.
/// Both throw `CryptoError`.
std::string Seal(std::string_view text, std::string_view key);
std::string Unseal(std::string_view text, std::string_view key);

/// Standard base64 to the form that stands in an address, and back.
std::string ToUrlSafe(std::string base64);
std::string FromUrlSafe(std::string text);

/// What the record's `vs` must be.
std::string Signature(const DeviceInfo& device, std::string_view salt);

/// What follows the path in every address. `info` is the sealed, URL-safe device record.
std::string Query(std::string_view packageName, std::string_view info);

}  // namespace Protocol
