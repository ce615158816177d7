/*
 * Supplies `ImageBurst` with coins from a stock of clones and ends their flights. On waking it
 * hides the template, notes its scale and fills the stock; the burst takes coins through `Get`,
 * and `OnLanded` reports each one before putting it back.
 */
#include "reward_ui/flight/ui_rb_fly_item.h"

#include "engine/canvas/canvas.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float timeToSpread = 0.3f;
constexpr float shrinkTime = 0.3f;

}  // namespace

Ref<SceneObject> UIRBFlyItem::Get() {
  const auto coin = SceneObjectPool::Get();
  // A coin that has flown before was shrunk to 0, so the scale is set at each take.
  if (coin) coin->SetLocalScale(originScale * Canvas::ScaleFactor());
  return coin;
}

void UIRBFlyItem::Put(Ref<SceneObject> coin) {
  if (!coin) return;
  if (isPool) return SceneObjectPool::Put(coin);
  stack.clear();
  Object().Destroy();
}

void UIRBFlyItem::OnWake() {
  parent = Object();
  FindTemplate();
  cloneObject->SetActive(false);
  originScale = cloneObject->LocalScale();
  // A template with five coins beside it makes 6 children, more than 5, so no more are added.
  if (!isPool || Object().ChildCount() > initCacheSize) return;
  for (int i = 0; i < initCacheSize; ++i) {
    SceneObject& coin = cloneObject->Instantiate(Object());
    DropCloneSuffix(coin);
    stack.emplace_back(coin);
  }
}

void UIRBFlyItem::EndWay(const Sequence& way, SceneObject& coin, float seconds) {
  // Shrinking starts on arrival: with a delay of 0.2 and a flight of 1 second, it runs from 1.5 to
  // 1.8 seconds.
  way.Insert(timeToSpread + moveDelayTime + seconds, Tweens::Scale(coin, 0, shrinkTime));
}

void UIRBFlyItem::OnLanded(SceneObject& coin, bool isLastOfBurst) {
  onActEnd(coin);
  if (isLastOfBurst) onAllActEnd(coin);
  Put(coin);
}
