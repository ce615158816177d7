/*
 * Declares ready-made tweens that take the alpha, colour or fill amount of canvas parts to a given
 * end value.
 */
#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/tween/tweens.h"

namespace Tweens {

Tween Fade(Ref<Graphic> graphic, float alpha, float duration);
Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
Tween Tint(Ref<Graphic> graphic, Color color, float duration);
Tween Fill(Ref<Image> image, float amount, float duration);

}  // namespace Tweens
