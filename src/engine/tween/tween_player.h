#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transient.h"
#include "engine/tween/tween.h"

/// A tween that is described on a template and played on demand.
class TweenPlayer : public Component {
 public:
  /// Starts the tween. Clones share it, so it captures no object.
  std::function<Tween(SceneObject&)> start;

  /// Does nothing while the tween plays.
  void Play() {
    if (start && !playing->IsPlaying()) playing = start(Object());
  }

 private:
  Transient<Tween> playing;
};
