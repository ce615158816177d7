#pragma once

#include "engine/scene/component.h"
#include "game/puzzle/type_color.h"

/// One slot of a box. Its local z points at the viewer.
class HoleBox : public Component {
 public:
  TypeFace _typeFaceBox = TypeFace::CIRCLE;

  /// From the moment a screw sets out for it.
  bool IsHasScrew() const { return _isHasScrew; }
  void SetIsHasScrew(bool value) { _isHasScrew = value; }

 private:
  bool _isHasScrew = false;
};
