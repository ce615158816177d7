#pragma once

#include "engine/scene/component.h"

/// Covers the game while an answer or an ad is awaited.
class UIAdLoadingTip : public Component {
 public:
  static inline bool isOpen = false;

  /// Does nothing while one is open. With `isAutoClose` it gives up after half a minute, with a toast.
  void Open(bool isAutoClose);
  void Close();

 protected:
  void OnUpdate() override;

 private:
  bool _isAutoClose = false;
  float time = 0;
};
