#pragma once

#include <string>

#include "engine/canvas/canvas_fixture.h"
#include "support/near.h"

/// Helpers for widgets on the half-scale canvas.
class UiFixture : public CanvasFixture {
 protected:
  /// A child of the canvas with `count` boxes named "0", "1" and so on, side by side.
  SceneObject& Row(int count) {
    SceneObject& row = root.AddChild("row");
    for (int i = 0; i < count; ++i) Box(row, {100, 100}, {100 * i, 0}).name = std::to_string(i);
    return row;
  }

  /// The children's own active flags, such as "110".
  static std::string Shown(const SceneObject& parent) {
    std::string flags;
    for (const auto& child : parent.Children()) flags += child->IsActive() ? '1' : '0';
    return flags;
  }

  static std::shared_ptr<Sprite> Square(int side, std::string name = {}) {
    const std::string size = std::to_string(side);
    return Sprite::FromSvg("<svg width=\"" + size + "\" height=\"" + size + "\"></svg>", std::move(name));
  }
};
