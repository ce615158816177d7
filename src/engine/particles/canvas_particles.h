#pragma once

#include "engine/canvas/graphic.h"

class ParticleSystem;

/// Draws the particle system of its object on the canvas instead of in the world; its settings are then in
/// canvas units. It takes no presses.
class CanvasParticles : public Graphic {
 public:
  CanvasParticles() { raycastTarget = false; }

  /// The object's particle system, which is added when it has none.
  ParticleSystem& System() const;

  void Play();
  void Stop();

  void Paint(Painter& painter) override;

 protected:
  void OnStart() override;
};
