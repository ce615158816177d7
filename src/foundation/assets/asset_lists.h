#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

class SceneObject;
class Sprite;

// Settings assets that hold one list each.

struct ColorArray {
  /// Puts the colours on the clipboard, as the source text of an array named TeamColors.
  void GenerateColorCode() const;

  std::vector<Color> colors;
};

struct PositionArray {
  std::vector<Vec3> positions;
};

struct AssetObjectList {
  /// The first of that name; empty when there is none.
  Ref<SceneObject> GetByName(std::string_view name) const;

  std::vector<Ref<SceneObject>> objectList;
};

struct AssetSpriteList {
  std::vector<std::shared_ptr<Sprite>> sprites;
};
