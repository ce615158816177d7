#pragma once

#include "engine/particles/canvas_particles.h"

/// A trail of particles that follows the pointer while it is held.
class UITouchPS : public Component {
 public:
  /// On another object, which is hidden between touches.
  Ref<CanvasParticles> uIParticle;

 protected:
  void OnStart() override { Hide(); }
  void OnUpdate() override;

 private:
  static constexpr float lingerSeconds = 0.5f;

  void Hide();

  bool _isClickDown = false;
  float _delayHide = lingerSeconds;
};
