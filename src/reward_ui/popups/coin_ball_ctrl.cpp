/*
 * Counts down seconds and dropped balls; once both have run out the flag goes up, and the clock
 * stands still until the flag is set to false.
 */
#include "reward_ui/popups/coin_ball_ctrl.h"

#include "engine/core/clock.h"
#include "sdk/ads/game_ad.h"

void CoinBallCtrl::SetIsGenerateCoinBall(bool value) {
  _isGenerateCoinBall = value;
  if (value) return;
  _timeCount = _timeCountLimit;
  _dropBallNum = _dropBallNumLimit;
}

void CoinBallCtrl::DropBall() {
  if (_dropBallNum > 0) --_dropBallNum;
}

void CoinBallCtrl::Check() {
  if (!GameAd::EarningSwitch() || _isGenerateCoinBall) return;
  if (_timeCount > 0) _timeCount -= Clock::Delta();
  _isGenerateCoinBall = _timeCount <= 0 && _dropBallNum <= 0;
}
