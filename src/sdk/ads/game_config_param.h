/*
 * Holds the limits that pace videos and red packets, with defaults for a fresh record.
 */
#pragma once

/// Intervals are in seconds.
struct GameConfigParam {
  int hall_redPacket_interval = 30;
  int game_video_time_limit = 30;
  int game_video_synthesisTimes_limit = 1;
  bool isShowFullScreen = false;
  int passLv_video_time_limit = 1;
  bool isShowFullScree_gameRedPacket = true;
};
