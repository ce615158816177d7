#pragma once

#include "engine/data/record.h"

/// The device and the installed application, as the ad plug-in reports them. Every request carries it.
struct DeviceInfo {
  int h = 0;
  int w = 0;
  float dpi = 0;
  std::string bundle;
  int vc = 0;
  std::string vn;
  std::string language;
  std::string os;
  std::string osv;
  std::string locale;
  std::string contype;
  std::string androidId;
  std::string brand;
  std::string vendor;
  std::string model;
  std::string mac;
  bool adb = false;
  bool root = false;
  bool vpn = false;
  std::string mcc;
  std::string tz;
  std::string ifa;
  std::int64_t st = 0;
  std::int64_t ts = 0;
  std::string referrer;
  bool emulator = false;
  std::string channel;
  std::string userSrc;
  int ue = 0;
  std::string tedid;
  std::string vs;
  std::string imei;
  std::string imeimd5;
  bool a11y = false;
  std::string insteller;
  std::string op;

  /// Stamps the record with the time, the ids and its signature, and gives its encrypted, URL-safe text.
  static std::string AesEncrypt(DeviceInfo& deviceInfo, const std::string& signKey);

  /// An empty text or key gives the empty text. Both throw `CryptoError`.
  static std::string AesEncrypt(const std::string& str, const std::string& aesKey, bool isurl_safe_base64);
  static std::string AesDecrypt(const std::string& str, const std::string& aesKey);

  static std::string GetMD5_32(const std::string& input);

  /// Unix time in milliseconds.
  static std::int64_t GetTS();

  /// Bytes to URL-safe base64.
  static std::optional<std::string> UrlEncode(const std::string& str);

  /// URL-safe base64 to standard base64, not to bytes.
  static std::optional<std::string> UrlDecode(const std::string& str);
};
BOOST_DESCRIBE_STRUCT(DeviceInfo, (),
                      (h, w, dpi, bundle, vc, vn, language, os, osv, locale, contype, androidId, brand,
                       vendor, model, mac, adb, root, vpn, mcc, tz, ifa, st, ts, referrer, emulator, channel,
                       userSrc, ue, tedid, vs, imei, imeimd5, a11y, insteller, op))
