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
  OSDataSave& Data() { return mData; }

  int st() const { return mData.st; }
  void SetSt(int value) { Edit().st = value; }

  float udAmount() const { return mData.udAmount; }
  void SetUdAmount(float value) { Edit().udAmount = value; }

  int udCoin() const { return mData.udCoin; }
  void SetUdCoin(int value) { Edit().udCoin = value; }

  int PassLvNotShowADNum() const { return mData.passLvNotShowADNum; }
  void SetPassLvNotShowADNum(int value) { Edit().passLvNotShowADNum = value; }

  int FailNum_Ad() const { return mData.failNum_Ad; }
  void SetFailNum_Ad(int value) { Edit().failNum_Ad = value; }

  int ResetNum_Ad() const { return mData.resetNum_Ad; }
  void SetResetNum_Ad(int value) { Edit().resetNum_Ad = value; }

  int TenjinConnectCount() const { return mData.tenjinConnectCount; }
  void SetTenjinConnectCount(int value) { Edit().tenjinConnectCount = value; }

  bool IsRate() const { return mData.isRate; }
  void SetIsRate(bool value) { Edit().isRate = value; }

  bool IsLogin() const { return mData.isLogin; }
  void SetIsLogin(bool value) { Edit().isLogin = value; }

  bool IsFistLookAd() const { return mData.isFistLookAd; }
  void SetIsFistLookAd(bool value) { Edit().isFistLookAd = value; }

  bool LoginRecordStrategy() const { return mData.loginRecordStrategy; }
  void SetLoginRecordStrategy(bool value) { Edit().loginRecordStrategy = value; }

  bool IsTutorial_WithDraw() const { return mData.isTutorial_WithDraw; }
  void SetIsTutorial_WithDraw(bool value) { Edit().isTutorial_WithDraw = value; }

  const std::string& MaxAppKey() const { return mData.maxAppKey; }
  void SetMaxAppKey(std::string value) { Edit().maxAppKey = std::move(value); }

  const std::string& TopOnAppKey() const { return mData.topOnAppKey; }
  void SetTopOnAppKey(std::string value) { Edit().topOnAppKey = std::move(value); }

  const std::optional<std::string>& access_token() const { return mData.access_token; }
  void SetAccessToken(std::optional<std::string> value) { Edit().access_token = std::move(value); }

  const std::optional<::ADStrategyResponseData>& ADStrategyResponseData() const {
    return mData.aDStrategyResponseData;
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
