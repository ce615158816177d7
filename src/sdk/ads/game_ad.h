#pragma once

#include "engine/async/task.h"

/// How the game asks for ads. Main thread only.
class GameAd {
 public:
  /// Plays a rewarded video, and resolves once: to true when it was watched, else to false with a toast. With
  /// `isReward` and the earning switch on it pays coins, and their answer is then the controller's
  /// `m_RewardResponseData`. While a video is showing for a pending request, another is refused; once the
  /// plug-in is free again, a new request ends the pending one with false and takes its place.
  static Task<bool> ShowAd(bool isReward, bool isDoubleBtnAd);

  /// Counts a declined reward; every second one plays an interstitial.
  static void ShowInterAd(bool isReward, bool isDoubleBtnAd);

  static bool EarningSwitch();
  static void AddGameAdEndListener();

  static Task<> ShowBannerAd();
  static void DestroyBanner();
  static void ShowOpenAd() {}

 private:
  enum class Outcome { watched, failed, endedUntold };

  static Task<Outcome> RequestVideo(bool isReward, bool isDoubleBtnAd);
  /// Nothing when the player stopped waiting: the loading overlay gave up first.
  static Task<std::optional<bool>> AwaitTokenUnderLoading();

  static inline std::optional<Completion<bool>> adSource;
  static inline bool isListener = false;
};
