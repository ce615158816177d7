#pragma once

#include <vector>

#include "engine/scene/component.h"

class ScrewItem;

/// A hole in a bar.
class MaskObject : public Component {
 public:
  /// Their mesh renderers draw the hole's edge.
  std::vector<Ref<SceneObject>> maskObj;

  Ref<ScrewItem> screwItem;
  bool isHasScrew = false;
  bool isHasScrewShuffe = false;

 protected:
  void OnStart() override;
};
