#pragma once

#include "engine/animation/clip_player.h"

/// Conducts a win screen. The clip on its own object cues "AmnItem", "TweenItem" and "Close".
class UIGameWinAmn : public Component {
 public:
  /// Their objects also carry a `TweenPlayer`.
  Ref<ClipPlayer> amnWx;
  Ref<ClipPlayer> amnRB;

  /// Plays the own clip, with the two items at their first frames.
  void Open();
  void AmnItem();
  void TweenItem();
  void Close();

 protected:
  bool OnMessage(const Message& message) override;
};
