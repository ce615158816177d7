#pragma once

#include "foundation/records/record_service.h"
#include "foundation/singleton/singleton.h"
#include "sdk/device/device_info.h"
#include "sdk/device/url_info_data.h"
#include "sdk/record/os_data_save.h"

/// Owns the reward record. Every setter marks it dirty, and `CheckSave` writes it. Main thread only.
class OSDataManager : public OrvixUtils::Singleton<OSDataManager>, public RecordService<OSDataSave> {
 public:
  OSDataManager() : RecordService("OS") {}

  /// A change made through this does not mark the record dirty.
  OSDataSave& Data() { return data; }

  int st() const { return data.st; }
  void SetSt(int value) { Edit().st = value; }

  float udAmount() const { return data.udAmount; }
  void SetUdAmount(float value) { Edit().udAmount = value; }

  int udCoin() const { return data.udCoin; }
  void SetUdCoin(int value) { Edit().udCoin = value; }

  int PassLvNotShowADNum() const { return data.passLvNotShowADNum; }
  void SetPassLvNotShowADNum(int value) { Edit().passLvNotShowADNum = value; }

  int FailNum_Ad() const { return data.failNum_Ad; }
  void SetFailNum_Ad(int value) { Edit().failNum_Ad = value; }

  int ResetNum_Ad() const { return data.resetNum_Ad; }
  void SetResetNum_Ad(int value) { Edit().resetNum_Ad = value; }

  int TenjinConnectCount() const { return data.tenjinConnectCount; }
  void SetTenjinConnectCount(int value) { Edit().tenjinConnectCount = value; }

  bool IsRate() const { return data.isRate; }
  void SetIsRate(bool value) { Edit().isRate = value; }

  bool IsLogin() const { return data.isLogin; }
  void SetIsLogin(bool value) { Edit().isLogin = value; }

  bool IsFistLookAd() const { return data.isFistLookAd; }
  void SetIsFistLookAd(bool value) { Edit().isFistLookAd = value; }

  bool LoginRecordStrategy() const { return data.loginRecordStrategy; }
  void SetLoginRecordStrategy(bool value) { Edit().loginRecordStrategy = value; }

  bool IsTutorial_WithDraw() const { return data.isTutorial_WithDraw; }
  void SetIsTutorial_WithDraw(bool value) { Edit().isTutorial_WithDraw = value; }

  const std::string& MaxAppKey() const { return data.maxAppKey; }
  void SetMaxAppKey(std::string value) { Edit().maxAppKey = std::move(value); }

  const std::string& TopOnAppKey() const { return data.topOnAppKey; }
  void SetTopOnAppKey(std::string value) { Edit().topOnAppKey = std::move(value); }

  const std::optional<std::string>& access_token() const { return data.access_token; }
  void SetAccessToken(std::optional<std::string> value) { Edit().access_token = std::move(value); }

  const std::optional<::ADStrategyResponseData>& ADStrategyResponseData() const {
    return data.aDStrategyResponseData;
  }
  void SetADStrategyResponseData(std::optional<::ADStrategyResponseData> value) {
    Edit().aDStrategyResponseData = std::move(value);
  }

  /// The client id. Made on the first read, and saved only along with some later change.
  const std::string& cid();
  static std::string GetCid(const std::string& userName);

  /// Absent until the ad plug-in has delivered it. Never saved.
  std::optional<DeviceInfo> deviceInfo;
  std::optional<URLInfoData> uRLInfoData;
};
