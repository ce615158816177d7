/*
 * Plays a balance change: the particles first, then the flying tip with the amount.
 */
#include "reward_ui/top_bar/balance_block.h"

#include "reward_ui/top_bar/rb_bhv_particle.h"
#include "reward_ui/top_bar/ui_fly_tip_root.h"

void BalanceBlock::EffectGainRedBag(double dirtyValue) {
  goMoneyBomb->Get<RBBhvParticle>()->Play("");
  goFlyTipRoot->Get<UIFlyTipRoot>()->Fly(dirtyValue);
}
