#pragma once

#include "engine/scene/scene_object.h"

class Text;
class Toggle;

/// An amount to choose, on an object with a toggle.
class AmountTile : public Component {
 public:
  Ref<Text> txtValue;

  /// "#rrggbb" in either case; any other text gives grey.
  static Color htmlToColor(const std::string& hex);

  /// The first child of `parent` whose toggle is on; empty when there is none.
  static Ref<SceneObject> ChosenIn(const SceneObject& parent);

  Toggle& GetToggle() const;

  /// A grey tile cannot be chosen.
  void GrayState(bool isGray);

  /// Follows the toggle.
  void RefrshColor();
};
