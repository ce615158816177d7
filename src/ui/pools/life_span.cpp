/*
 * Frame-driven timers that recycle, hide or destroy their object, built on the shared countdown in
 * `RunsOut`.
 */
#include "ui/pools/life_span.h"

#include "engine/core/clock.h"
#include "ui/pools/bhv_easy_pool.h"

namespace OrvixBehaviour {

bool LifeSpan::RunsOut() {
  // Tested before the subtraction: 0.01 s left in a 0.02 s frame gives -0.01, and the next frame
  // reports the end.
  const bool isOver = lifeTime < 0;
  lifeTime = isOver ? lifeTimeMax : lifeTime - Clock::Delta();
  return isOver;
}

void BhvEasyRecycle::ResetLifeTime(float timer) {
  if (timer != -1) lifeTimeMax = timer;
  lifeTime = lifeTimeMax;
}

void BhvEasyRecycle::CheckRecovery() {
  ResetLifeTime();
  const auto pool = Object().GetAbove<BhvEasyPool>();
  pool ? pool->Put(Object()) : Object().Destroy();
}

void BhvEasyRecycle::OnUpdate() {
  if (lifeTimeMax != 0 && RunsOut()) CheckRecovery();
}

void BhvLifeTime::OnUpdate() {
  if (!RunsOut()) return;
  onLifeTimeEnd.Raise();
  destoryMode == DestoryMode::Hide ? Object().SetActive(false) : Object().Destroy();
}

}  // namespace OrvixBehaviour
