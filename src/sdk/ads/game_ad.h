#pragma once

#include <list>

#include "engine/async/task.h"

/// How the game asks for ads. Main thread only.
class GameAd {
 public:
  /// Plays a rewarded video, and resolves once: to true when it was watched, else to false with a toast. With
  /// `isReward` and the earning switch on it pays coins, and their answer is then the controller's
  /// `m_RewardResponseData`. While a video is showing for a pending request, another is refused. Each result
  /// goes to the request whose video it ends; a request whose result can no longer come, since a later
  /// video's result has come first, resolves to false without a toast.
  static Task<bool> ShowAd(bool isReward, bool isDoubleBtnAd);

  /// Counts a declined reward; every second one plays an interstitial.
  static void ShowInterAd(bool isReward, bool isDoubleBtnAd);

  static bool EarningSwitch();
  static void AddGameAdEndListener();

  /// The plug-in has begun to show a rewarded video: it is that of the oldest request whose video had not
  /// begun, and `atid`, its impression id, names it from now on.
  static void OnVideoShown(const std::string& atid);

  /// While a result of the plug-in is handled, the completions go to the request that its `atid` names.
  /// Without an id known to a request, they go to the oldest request whose video has not begun, else the
  /// oldest.
  class ResultAtHand {
   public:
    explicit ResultAtHand(std::string atid) { resultAtid = std::move(atid); }
    ~ResultAtHand() { resultAtid.clear(); }
    ResultAtHand(const ResultAtHand&) = delete;
    ResultAtHand& operator=(const ResultAtHand&) = delete;
  };

  static Task<> ShowBannerAd();
  static void DestroyBanner();
  static void ShowOpenAd() {}

 private:
  enum class Outcome { watched, failed, endedUntold };

  struct Request {
    Completion<Outcome> source;
    /// Set once its video has begun.
    std::optional<std::string> atid;
  };

  static Task<Outcome> RequestVideo(bool isReward, bool isDoubleBtnAd);
  /// Whether a token came; nothing when the loading overlay gave up first, and told the player so.
  static Task<std::optional<bool>> AwaitTokenUnderLoading();
  static void Resolve(bool result);
  static std::list<Request>::iterator FirstUnshown();

  /// Those whose results are still to come, in the order in which their videos were asked for.
  static inline std::list<Request> adSources;
  static inline std::string resultAtid;
  static inline bool isListener = false;
};
