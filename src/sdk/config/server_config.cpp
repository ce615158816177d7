/*
 * Validates a server configuration key by key, and looks up the one kept among the resources. The
 * helpers throw at the first value that fails, so Check reports one key at a time, in the order of
 * its calls.
 */
#include "sdk/config/server_config.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/core/resources.h"
#include "engine/web/web_address.h"

namespace {

constexpr std::size_t keyLength = 24;
constexpr std::size_t saltLength = 16;

void Require(bool holds, const char* key, const char* expected) {
  if (!holds) throw JsonError(fmt::format("\"{}\": expected {}", key, expected));
}

void CheckAddress(const char* key, const std::string& text) {
  // Empty is accepted here, which lets CheckRoot accept it too.
  if (text.empty()) return;
  const auto address = WebAddress::Parse(text);
  Require(address && (address->secure || address->IsLoopback()), key,
          "an https address (http only on loopback)");
}

// The address test comes first, so a malformed address is reported as such. A path ending in /api
// passes, while /api/ and /api?x=1 throw.
void CheckRoot(const char* key, const std::string& text) {
  CheckAddress(key, text);
  Require(!text.ends_with('/') && text.find_first_of("?#") == text.npos, key,
          "a root address without a query or a trailing slash");
}

bool IsSevenBit(unsigned char c) { return c < 0x80; }
bool IsWordCharacter(unsigned char c) { return IsSevenBit(c) && (std::isalnum(c) || c == '_'); }

}  // namespace

const ServerConfig& ServerConfig::InUse() { return *Resources::Require<ServerConfig>(resourcePath); }

void ServerConfig::Check() const {
  CheckRoot("baseUrl", baseUrl);
  CheckRoot("pushUrl", pushUrl);
  CheckAddress("ipInfoUrl", ipInfoUrl);
  // The size counts bytes; only together with the ASCII test does it count characters.
  Require(aesKey.size() == keyLength && std::ranges::all_of(aesKey, IsSevenBit), "aesKey",
          "24 ASCII characters");
  Require(signSalt.size() == saltLength && std::ranges::all_of(signSalt, IsWordCharacter), "signSalt",
          "16 letters, digits or underscores");
}
