#pragma once

#include <memory>

#include "foundation/singleton/singleton.h"
#include "sdk/ads/game_ad_config.h"

/// The counters and settings that pace ads. Main thread only.
class AdConfig : public OrvixUtils::Singleton<AdConfig> {
 public:
  std::shared_ptr<GameAdConfig> Config;
  int m_PassLvNum = 0;
  int m_PassLvInterstitialNum = 0;
  bool NotShowPassLvInterstitial = false;
  /// Failures and resets count only above this level.
  int m_ADLockNum = 5;
  bool PassLvShowRBAD = true;
  bool FailNeedShowAD = true;
  bool ResetNeedShowAD = true;
  int ShowPassLvNeedFailNum = 1;
  int m_NowPassLvNeedFailNum = 0;

  /// Loads `Config`, if there is one.
  void Init();

  /// Rewards declined since the last interstitial or claimed reward. The reward record keeps it.
  int PassLvNotShowADNum() const;
  void SetPassLvNotShowADNum(int count);
  bool PassLvNeedShowRBAD() const { return PassLvNotShowADNum() >= 2 && PassLvShowRBAD; }

  int FailNum() const;
  void SetFailNum(int count);
  bool FailNumNeedShowAD() const { return FailNum() >= 3 && FailNeedShowAD; }

  int ResetNum() const;
  void SetResetNum(int count);
  bool ResetNumNeedShowAD() const { return ResetNum() >= 3 && ResetNeedShowAD; }

  void AddPassLvNum() { ++m_PassLvNum; }
  void ClearPassLvNum() { m_PassLvNum = 0; }
  void AddPassLvInterstitialNum() { ++m_PassLvInterstitialNum; }
  void ClearPassLvInterstitialNum() { m_PassLvInterstitialNum = 0; }
  bool ShowPassLvInterstitial() const { return m_PassLvInterstitialNum >= m_passLv_interstitial_interval(); }
  bool IsCanShowPassLv() const;

  // The fields of `Config`, or their defaults without it.
  bool m_gaming_state() const { return Values().gaming_state; }
  int m_gaming_num() const { return Values().gaming_num; }
  bool m_passLv_state() const { return Values().passLv_state; }
  int m_passLv_interval() const { return Values().passLv_interval; }
  bool m_passLv_close_interstitial_state() const { return Values().passLv_close_interstitial_state; }
  bool m_passLv_interstitial_state() const { return Values().passLv_interstitial_state; }
  int m_passLv_interstitial_interval() const { return Values().passLv_interstitial_interval; }
  int m_result_noWatchAd_continue_type() const { return Values().result_noWatchAd_continue_type; }
  bool m_passLv_video_intertitial_mutex_state() const {
    return Values().passLv_video_intertitial_mutex_state;
  }
  bool m_banner_state() const { return Values().banner_state; }
  bool m_withdrawLayer_interstitial_state() const { return Values().withdrawLayer_interstitial_state; }

 private:
  GameAdConfig Values() const { return Config ? *Config : GameAdConfig{}; }
};
