#pragma once

#include "engine/scene/component.h"

namespace OrvixUI {

/// Lets three dots come and go behind the text that its object's label starts with.
class UILoadingDot : public Component {
 protected:
  void OnStart() override;
};

}  // namespace OrvixUI
