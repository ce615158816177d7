#pragma once

#include "engine/scene/scene_object.h"

class Text;

/// What the top bar's two balances share.
class BalanceBlock : public Component {
 public:
  /// Where its coins fly to.
  Ref<SceneObject> trsFRedBagRoot;
  /// The amount.
  Ref<Text> txtFRB;
  Ref<Text> txtWithdrawTip;

  /// These carry an `RBBhvParticle`, a `UIFlyTipRoot` and, where there is a hint, `WithdrawTips`.
  Ref<SceneObject> goMoneyBomb;
  Ref<SceneObject> goFlyTipRoot;
  Ref<SceneObject> goWithdrawTip;

  /// The burst and the rising number of a change.
  void EffectGainRedBag(double dirtyValue);

 protected:
  /// Seconds to the hint's next switch, and how often it has switched.
  float time = 0;
  int index = 0;
};
