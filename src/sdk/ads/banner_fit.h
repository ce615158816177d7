#pragma once

#include "engine/scene/component.h"

/// Keeps a strip at the bottom of the screen free for a banner.
class BannerFit : public Component {
 public:
  void Open();
};
