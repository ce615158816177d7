#pragma once

#include <chrono>
#include <optional>

#include "engine/scene/component.h"
#include "sdk/ads/game_config_param.h"

/// Paces videos by the ad facade's `GameConfigParam`.
class GameConfigManager : public Component {
 public:
  static inline Ref<GameConfigManager> I;

  bool isOpenBoxTime = false;
  std::chrono::system_clock::time_point lastVideoTime = LastMidnight();

  const std::optional<::GameConfigParam>& GameConfigParam() const;

  /// Despite its name, true when there is one.
  bool GameConfigParamIsNull() const { return GameConfigParam().has_value(); }

  /// Whether the last video is long enough ago. Whole days do not count.
  bool ShowPassLvPopUp() const;
  void ResetTime() { lastVideoTime = std::chrono::system_clock::now(); }

  int GetGameHbNum() const {
    return GameConfigParam() ? GameConfigParam()->game_video_synthesisTimes_limit : 1;
  }
  bool IsShowFullScree_gameRedPacket() const {
    return GameConfigParam() && GameConfigParam()->isShowFullScree_gameRedPacket;
  }

 protected:
  void OnWake() override { I = this; }

 private:
  static std::chrono::system_clock::time_point LastMidnight();
};
