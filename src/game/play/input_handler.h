#pragma once

#include "engine/physics/physics.h"
#include "game/play/game_component.h"

class ScrewItem;

/// Turns a press on the board into the move of a screw.
class InputHandler : public GameComponent {
 public:
  static inline Ref<InputHandler> Instance;

  /// The sphere that is cast under the finger, and the layers it meets.
  float _radius = 0;
  LayerMask _mask = allLayers;

  /// False while boxes change. It is only a sign: the lock that counts is `GameManager::cantClick`.
  bool canClick = true;

  void SetClickability(bool state) { canClick = state; }

  /// Handles the latest press.
  void Clicked();

  /// The screw that a tap at this screen point picks; empty when something else is nearer, or nothing there.
  Ref<ScrewItem> ScrewAt(Vec2 point) const;

 protected:
  void OnWake() override { BecomeTheInstance(*this); }
  void OnUpdate() override;
};
