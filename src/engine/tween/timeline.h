#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/event.h"
#include "engine/tween/tween.h"

/// What stands behind a tween or a sequence. For the engine's own use.
class Timeline {
 public:
  /// Puts the target where it is at a share of the way, which an easing may carry past 0 or 1.
  using Poser = std::function<void(float)>;

  /// A timeline that plays from the next tween step on.
  static std::shared_ptr<Timeline> Start();

  static void AdvanceAll(float seconds);
  static void KillAll(const TweenId& id);
  static int PlayingCount();

  /// Takes `child` off the list of those that play by themselves.
  void Nest(float time, std::shared_ptr<Timeline> child);

  Owner target;
  /// Reads the start value; called once.
  std::function<Poser()> begin;
  std::function<float(float)> easing = [](float time) { return Evaluate(Ease::OutQuad, time); };
  float duration = 0;
  float delay = 0;
  int passes = 1;
  Repetition repetition = Repetition::Restart;
  TweenId id;
  Callback<> onUpdate;
  Callback<> onComplete;
  float lastAppendTime = 0;
  bool isOver = false;

 private:
  struct Nested {
    double time;
    std::shared_ptr<Timeline> timeline;
  };

  /// Moves forward to `time`, with callbacks. False when the playing must end early.
  bool Seek(double time, const Timeline& root);
  bool PlayPass(double position, const Timeline& root);

  /// Shows an earlier moment again, without callbacks.
  void Show(double position) const;
  void Rewind();

  double Length() const { return delay + static_cast<double>(duration) * std::max(passes, 1); }
  bool IsBackward() const { return repetition == Repetition::BackAndForth && pass % 2 == 1; }

  std::vector<Nested> nested;
  Poser poser;
  double elapsed = 0;
  int pass = 0;
  bool hasBegun = false;
  bool isNested = false;
};
