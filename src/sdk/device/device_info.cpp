#include "sdk/device/device_info.h"

#include "engine/core/log.h"
#include "engine/data/crypto.h"
#include "sdk/client/redaction.h"
#include "sdk/config/date_time_extend.h"
#include "sdk/config/os_ad_config_manager.h"
#include "sdk/config/server_config.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/wire/protocol.h"

std::string DeviceInfo::AesEncrypt(DeviceInfo& deviceInfo, const std::string& signKey) {
  deviceInfo.ts = GetTS();
  deviceInfo.referrer.clear();
  deviceInfo.tedid = OSAdConfigManager::I()->TaAppcode() + "@" + deviceInfo.androidId;
  if (OSGameManager::I) deviceInfo.st = OSGameManager::I->st;
  Log::Info("Server time: {}", deviceInfo.st);
  deviceInfo.ifa = OSGameManager::GetAdvertisingId();
  deviceInfo.vs = Protocol::Signature(deviceInfo, ServerConfig::InUse().signSalt);
  deviceInfo.vendor = deviceInfo.brand;
  deviceInfo.ue = deviceInfo.emulator ? 1 : 0;
  return AesEncrypt(ToJson(deviceInfo), signKey, true);
}

std::string DeviceInfo::AesEncrypt(const std::string& str, const std::string& aesKey,
                                   bool isurl_safe_base64) {
  std::string sealed = Protocol::Seal(str, aesKey);
  if (isurl_safe_base64) sealed = Protocol::ToUrlSafe(sealed);
  if (!sealed.empty()) Log::Info("Encrypted: {}", CipherTrace(sealed));
  return sealed;
}

std::string DeviceInfo::AesDecrypt(const std::string& str, const std::string& aesKey) {
  return Protocol::Unseal(str, aesKey);
}

std::string DeviceInfo::GetMD5_32(const std::string& input) {
  std::string digest = Crypto::Md5Hex(input);
  Log::Info("MD5: {}", digest);
  return digest;
}

std::int64_t DeviceInfo::GetTS() { return DateTimeExtend::UnixMilliseconds(); }

std::optional<std::string> DeviceInfo::UrlEncode(const std::string& str) {
  if (str.empty()) return std::nullopt;
  return Protocol::ToUrlSafe(Crypto::ToBase64(str));
}

std::optional<std::string> DeviceInfo::UrlDecode(const std::string& str) {
  if (str.empty()) return std::nullopt;
  return Protocol::FromUrlSafe(str);
}
