#pragma once

#include "foundation/singleton/singleton.h"

/// Says when a coin ball is due: after enough time and enough dropped balls.
class CoinBallCtrl : public OrvixUtils::Singleton<CoinBallCtrl> {
 public:
  bool isGenerateCoinBall() const { return _isGenerateCoinBall; }

  /// False starts both counts anew.
  void SetIsGenerateCoinBall(bool value);

  void DropBall();

  /// Once a frame. Time counts only while the earning switch is on.
  void Check();

 private:
  static constexpr float _timeCountLimit = 10;
  static constexpr int _dropBallNumLimit = 3;

  float _timeCount = _timeCountLimit;
  int _dropBallNum = _dropBallNumLimit;
  bool _isGenerateCoinBall = false;
};
