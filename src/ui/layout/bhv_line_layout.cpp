/*
 * Shows the first `_count` children and spaces them by `gridSize` along a world direction; three
 * children with a pivot of 0.5 stand at steps -1, 0 and 1.
 */
#include "ui/layout/bhv_line_layout.h"

#include "engine/scene/heading.h"
#include "ui/layout/children.h"

namespace OrvixBehaviour {

void BhvLineLayout::SetCount(int count) {
  _count = std::clamp(count, 0, Object().ChildCount());
  UpdateLayout();
}

void BhvLineLayout::UpdateLayout() {
  // Must come before the loop, which places only shown children.
  Children::ShowFirst(Object(), _count);
  float steps = (_count % 2 == 0 ? pivot / 2 : 0) - std::floor(pivot * _count);
  for (const auto& child : Children::Shown(Object())) {
    child->SetPosition(Object().Position() + Heading::Unit(direction) * gridSize * steps++);
  }
}

}  // namespace OrvixBehaviour
