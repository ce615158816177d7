#include "sdk/wire/protocol.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/crypto.h"
#include "sdk/device/device_info.h"

namespace Protocol {

std::string Seal(std::string_view text, std::string_view key) {
  if (text.empty() || key.empty()) return "";
  return Crypto::ToBase64(Crypto::EncryptAesEcb(text, key));
}

std::string Unseal(std::string_view text, std::string_view key) {
  if (text.empty() || key.empty()) return "";
  return Crypto::DecryptAesEcb(Crypto::FromBase64(text), key);
}

std::string ToUrlSafe(std::string base64) {
  std::erase(base64, '=');
  std::ranges::replace(base64, '+', '-');
  std::ranges::replace(base64, '/', '_');
  return base64;
}

std::string FromUrlSafe(std::string text) {
  std::ranges::replace(text, '-', '+');
  std::ranges::replace(text, '_', '/');
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::string Signature(const DeviceInfo& device, std::string_view salt) {
  return Crypto::Md5Hex(fmt::format("{}{}{}{}{}", device.bundle, version, device.vn, device.ts, salt));
}

std::string Query(std::string_view packageName, std::string_view info) {
  return fmt::format("?svn={}&bundle={}&info={}", version, packageName, info);
}

}  // namespace Protocol
