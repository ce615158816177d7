#pragma once

#include "engine/scene/component.h"

/// Covers the game while an answer or an ad is awaited.
class UIAdLoadingTip : public Component {
 public:
  static inline bool isOpen = false;
  /// How often one has given up by itself.
  static inline int timesGivenUp = 0;

  /// Does nothing while one is open. With `isAutoClose` it gives up after half a minute, with a toast.
  void Open(bool isAutoClose);
  void Close();

 protected:
  void OnUpdate() override;

 private:
  bool _isAutoClose = false;
  float time = 0;
};

/// Made as a wait behind the overlay begins. Once the overlay has given up, the player has been told to stop
/// waiting, and an answer that comes later opens nothing by itself.
class LoadingWatch {
 public:
  bool HasGivenUp() const { return UIAdLoadingTip::timesGivenUp != start; }

 private:
  int start = UIAdLoadingTip::timesGivenUp;
};
