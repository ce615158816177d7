#include "content/windows/logo.h"

#include "content/kit/idle_motion.h"
#include "content/kit/kit.h"

namespace content {

SceneObject& Logo(SceneObject& parent, float side) {
  // As drawn in the logo's file; the place counts from its middle.
  constexpr float drawnSide = 960;
  constexpr float slotSide = 170;
  constexpr Vec2 slotPlace{-92, 228};

  const float scale = side / drawnSide;
  auto& logo = kit::Icon(parent, "boot/logo", side).Object();
  auto& slot = kit::Icon(logo, "boot/screw_slot", slotSide * scale).Object();
  kit::Pin(slot, Anchor::Center, slotPlace * scale).Add<kit::IdleMotion>().degreesPerSecond = 120;
  return logo;
}

}  // namespace content
