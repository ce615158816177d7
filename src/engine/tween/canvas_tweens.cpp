/*
 * Builds tweens of canvas parts by pointing `Property` at one field of the target. `OfField` turns
 * a field accessor into the getter and setter that `Property` takes.
 */
#include "engine/tween/canvas_tweens.h"

namespace Tweens {
namespace {

/// `field` gives a reference to the value within the target.
template <class T, class Field, class Value>
Tween OfField(Ref<T> target, Field field, Value to, float duration) {
  // The target must exist at this call. Both lambdas copy the reference and the accessor, because
  // they outlive it.
  return Property(*target, std::function<Value()>([=] { return field(*target); }),
                  std::function<void(Value)>([=](Value value) { field(*target) = value; }), to, duration);
}

}  // namespace

Tween Fade(Ref<Graphic> graphic, float alpha, float duration) {
  // A member pointer cannot reach `a` inside `color`, hence the lambda.
  return OfField(graphic, [](Graphic& target) -> float& { return target.color.a; }, alpha, duration);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration) {
  return OfField(group, std::mem_fn(&CanvasGroup::alpha), alpha, duration);
}

Tween Tint(Ref<Graphic> graphic, Color color, float duration) {
  return OfField(graphic, std::mem_fn(&Graphic::color), color, duration);
}

Tween Fill(Ref<Image> image, float amount, float duration) {
  return OfField(image, std::mem_fn(&Image::fillAmount), amount, duration);
}

}  // namespace Tweens
