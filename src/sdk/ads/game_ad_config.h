/*
 * Holds the ad settings as plain data, with defaults that leave each switch off.
 */
#pragma once

/// Switches and intervals of the ads in play.
struct GameAdConfig {
  bool gaming_state = false;
  int gaming_num = 0;
  bool passLv_state = false;
  int passLv_interval = 9999;
  bool passLv_close_interstitial_state = false;
  bool passLv_interstitial_state = false;
  // ShowPassLvInterstitial compares its count with this, so by default it stays false until 9999
  // have been counted.
  int passLv_interstitial_interval = 9999;
  int result_noWatchAd_continue_type = 0;
  bool passLv_video_intertitial_mutex_state = false;
  bool banner_state = false;
  bool withdrawLayer_interstitial_state = false;

  static constexpr const char* resourcePath = "AdConfig/GameAdConfig";
};
