#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Text;

/// The number that rises from a balance when it changes.
class UIFlyTipRoot : public Component {
 public:
  Ref<Text> txtInfo;
  bool isLocalMove = true;

  void Fly(double value);

 protected:
  void OnWake() override;

 private:
  Vec3 posInit;
};
