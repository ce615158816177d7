/*
 * Holds the wire format to fixed texts: the cipher and its URL-safe form, the signature, the
 * rounding of time stamps, and the keys of sent records with their order. Each test calls plain
 * functions on values of its own, so the tests need no server and no order among themselves.
 */
#include "sdk/wire/protocol.h"

#include <gtest/gtest.h>

#include "engine/data/crypto.h"
#include "sdk/config/date_time_extend.h"
#include "sdk/device/device_info.h"
#include "sdk/wire/push_records.h"
#include "sdk/wire/strategy_records.h"
#include "sdk/wire/withdrawal_records.h"

namespace {

// The 24 characters are themselves the bytes of the AES-192 key; the text is not decoded from
// base64 first.
const std::string key = "dGVzdC1rZXktMTIzNDU2Nw==";

// Made by: printf %s TEXT | openssl enc -aes-192-ecb -K HEX_OF_THE_KEY_TEXT -base64
TEST(Protocol, CipherAgreesWithOpenSsl) {
  // Sixteen characters fill a block exactly, so padding adds a second one: 32 bytes, or 44
  // characters of base64. Empty text is a case apart and stays empty instead of becoming a block
  // of padding.
  const struct {
    const char* plain;
    const char* sealed;
    const char* urlSafe;
  } cases[] = {
      {"a", "aoCPi4mlBMW2RyXsoMiC+w==", "aoCPi4mlBMW2RyXsoMiC-w"},
      {"0123456789abcdef",
       "KzHkejvWU4Jd3Ef3FiUWA3qvFA6Z46+DVF/1sqF7dFE=", "KzHkejvWU4Jd3Ef3FiUWA3qvFA6Z46-DVF_1sqF7dFE"},
      {"Привет, 世界",
       "Mi6U6zVVFbVzZEdow8uyfJs/yHK3vkK+C+P4mAVYZZo=", "Mi6U6zVVFbVzZEdow8uyfJs_yHK3vkK-C-P4mAVYZZo"},
      {"", "", ""},
  };
  for (const auto& [plain, sealed, urlSafe] : cases) {
    EXPECT_EQ(DeviceInfo::AesEncrypt(plain, key, false), sealed);
    EXPECT_EQ(DeviceInfo::AesEncrypt(plain, key, true), urlSafe);
    EXPECT_EQ(DeviceInfo::AesDecrypt(sealed, key), plain);
    // The way back turns - and _ into + and / and restores the padding: 22 characters get two
    // equals signs to make 24. For empty text, no value and an empty value both pass.
    EXPECT_EQ(DeviceInfo::UrlDecode(urlSafe).value_or(""), sealed);
  }
  // Line breaks within the base64 text are skipped.
  EXPECT_EQ(DeviceInfo::AesDecrypt("aoCPi4mlBMW2\r\nRyXsoMiC+w==\n", key), "a");
  // Refused are missing padding, padding in the middle or alone, the URL-safe letters, and text
  // after the padding. URL-safe text therefore has to go through UrlDecode first.
  for (const char* text : {"YQ", "Y=Q=", "====", "YQ-_", "YWJj----", "YQ==YQ=="}) {
    EXPECT_THROW(Crypto::FromBase64(text), CryptoError) << text;
  }
}

// Made by: printf a1.0.0b5test_salt_123456 | openssl md5
TEST(Protocol, SignatureAgreesWithOpenSsl) {
  // The parts are joined without separators: bundle a, version 1.0.0, vn b, ts 5, then the salt.
  EXPECT_EQ(Protocol::Signature({.bundle = "a", .vn = "b", .ts = 5}, "test_salt_123456"),
            "4ba667980770ee615ba07738b2ba2fb7");
}

TEST(Protocol, TimeStampsRoundToTheNearestAndTiesToEven) {
  // 1.5 and 2.5 milliseconds both give 2; rounding halves up would turn the last into 3.
  for (const auto [microseconds, milliseconds] : {std::pair{400, 0}, {600, 1}, {1500, 2}, {2500, 2}}) {
    const std::chrono::system_clock::time_point time{std::chrono::microseconds(microseconds)};
    EXPECT_EQ(DateTimeExtend::ConvertToUtc_13(time), milliseconds);
  }
}

// Both ends of our own tests share these records, so only fixed text can show a renamed or moved key.
TEST(Protocol, SentRecordsKeepTheirKeysInOrder) {
  EXPECT_EQ(
      ToJson(DeviceInfo()),
      R"({"h":0,"w":0,"dpi":0,"bundle":"","vc":0,"vn":"","language":"","os":"","osv":"","locale":"",)"
      R"("contype":"","androidId":"","brand":"","vendor":"","model":"","mac":"","adb":false,"root":false,)"
      R"("vpn":false,"mcc":"","tz":"","ifa":"","st":0,"ts":0,"referrer":"","emulator":false,"channel":"",)"
      R"("userSrc":"","ue":0,"tedid":"","vs":"","imei":"","imeimd5":"","a11y":false,"insteller":"","op":""})");
  EXPECT_EQ(ToJson(ADStrategyRequestData{"START"}),
            R"({"scene":"START","ipInfo":{"ip":"","city":"","region":"","country":"","loc":"","org":"",)"
            R"("postal":"","timezone":""}})");
  EXPECT_EQ(
      ToJson(WithdrawalRequestData()),
      R"({"withdrawalType":0,"accountNo":"","email":"","fullName":"","documentType":"","documentId":"",)"
      R"("customWithdrawalAmount":0,"paymentProviderId":0,"paymentProviderItemId":0})");
  EXPECT_EQ(AD_SHOWRequestData().Body(),
            R"({"ts":"","type":"","data":{"arid":"","atid":"","adplatform":"","adNetwork":"","adFormat":"",)"
            R"("ecpm":"","auid":""}})");
}

}  // namespace
