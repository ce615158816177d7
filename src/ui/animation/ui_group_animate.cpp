/*
 * Gives each child its own tweens, staggered by a delay that moves one offset for each child with
 * something to animate. Entering records a child's rest state, puts the child in its starting pose
 * and tweens it back to rest. Leaving tweens from wherever the child is now, so the recorded state
 * is what lets a later entrance find the way back.
 */
#include "ui/animation/ui_group_animate.h"

#include "engine/canvas/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/canvas_tweens.h"

namespace {

using enum UIGroupAnimate::AnimateType;

constexpr Vec3 below{0, -400, 0};

// An image is preferred to a text; the result is empty if the child has neither.
Ref<Graphic> FadedPart(const SceneObject& child) {
  if (const auto image = child.Get<Image>()) return image;
  return child.Get<Text>();
}

}  // namespace

void UIGroupAnimate::PopStart() {
  Object().SetActive(true);
  int turn = 0;
  for (const auto& child : Object().Children()) {
    const auto rest =
        _cacheDic
            ->try_emplace(std::to_string(child->InstanceId()),
                          CacheState{child->LocalPosition(), child->LocalEuler(), child->LocalScale()})
            .first;
    // Hidden first, so that whatever a child does as it is shown starts afresh.
    child->SetActive(false);
    child->SetActive(true);
    const auto tweens = Enter(*child, rest->second);
    for (const Tween& tween : tweens) tween.Eased(easePopIn).Delayed(delayTime + turn * offsetDelayTime);
    // A child without a graphic takes no turn in a fade. With an offset of 0.1, if the second of
    // three has none, the others start at 0 and 0.1 seconds.
    if (!tweens.empty()) ++turn;
  }
}

void UIGroupAnimate::PopEnd() {
  // Counts down, so the last child leaves first. Three children with an offset of 0.1 wait 0.3,
  // 0.2 and 0.1 seconds on top of `delayTime`.
  int turn = Object().ChildCount();
  for (const auto& child : Object().Children()) {
    const auto tweens = Leave(*child);
    for (const Tween& tween : tweens) tween.Eased(easePopOut).Delayed(delayTime + turn * offsetDelayTime);
    if (!tweens.empty()) --turn;
  }
}

void UIGroupAnimate::OnStart() {
  if (isAutoStartAnimate) PopStart();
}

std::vector<Tween> UIGroupAnimate::Enter(SceneObject& child, const CacheState& rest) const {
  const float amount = easeValuePopIn;
  if (animateType == Fade) {
    const auto graphic = FadedPart(child);
    if (!graphic) return {};
    // An amount of 1 starts transparent, and 0.4 starts at an alpha of 0.6.
    graphic->color.a = 1 - amount;
    return {Tweens::Fade(graphic, 1, speedPopIn)};
  }
  if (animateType == Scale) {
    child.SetLocalScale(1 - Clamp01(amount));
    return {Tweens::Scale(child, rest.localScale, speedPopIn)};
  }
  const Tween move = Tweens::LocalMove(child, rest.localPosition, speedPopIn);
  if (animateType == MoveBottomToTop) {
    // The group fades the child with all it contains, so this type needs no graphic on the child.
    CanvasGroup& group = child.GetOrAdd<CanvasGroup>();
    group.alpha = 0;
    child.SetLocalPosition(rest.localPosition + below * amount);
    return {move, Tweens::Fade(group, 1, speedPopIn)};
  }
  // A row closes in from the sides, while a column opens out from the middle.
  child.SetLocalPosition(rest.localPosition +
                         Outward(child) * (animateType == MoveCenterVertical ? -amount : amount));
  return {move};
}

std::vector<Tween> UIGroupAnimate::Leave(SceneObject& child) const {
  const float amount = easeValuePopOut;
  if (animateType == Fade) {
    const auto graphic = FadedPart(child);
    if (!graphic) return {};
    return {Tweens::Fade(graphic, 0, speedPopOut)};
  }
  if (animateType == Scale) return {Tweens::Scale(child, 1 - Clamp01(amount), speedPopOut)};
  const bool sinks = animateType == MoveBottomToTop;
  const Tween move = Tweens::LocalMove(
      child, child.LocalPosition() + (sinks ? below : Outward(child)) * amount, speedPopOut);
  if (!sinks) return {move};
  child.SetActive(true);
  return {move, Tweens::Fade(child.GetOrAdd<CanvasGroup>(), 0, speedPopOut)};
}

Vec3 UIGroupAnimate::Outward(const SceneObject& child) const {
  const int axis = animateType == MoveCenterHorizontal ? 0 : 1;
  Vec3 way;
  // A child 100 wide to the left of the group's position gives -100 on x. One exactly at that
  // position counts as right or upper.
  way[axis] = child.Size()[axis] * (child.Position()[axis] < Object().Position()[axis] ? -1 : 1);
  return way;
}
