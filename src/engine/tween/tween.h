#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/ref.h"
#include "engine/tween/easing.h"

class Timeline;

/// What tweens are killed by: an object, a component or a name.
struct TweenId {
  TweenId() = default;
  TweenId(const char* name) : name(name) {}
  TweenId(const Referable& owner) : owner(owner) {}
  TweenId(const Referable* owner) : owner(owner) {}

  template <class T>
  TweenId(const Ref<T>& owner) : owner(owner) {}

  bool operator==(const TweenId&) const = default;

  Owner owner;
  std::string name;
};

enum class Repetition { Restart, BackAndForth };

/// A handle to a tween, which plays by itself whether the handle is kept or not. It reads its start value
/// when it begins and ends silently when its target is gone. Once it is over, every call does nothing.
/// Main thread only.
class Tween {
 public:
  static constexpr int endless = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

  /// `Ease::OutQuad` unless set. A sequence has no easing of its own.
  Tween Eased(Ease ease) const;
  Tween Eased(Curve curve) const;

  /// Waits once, before the first pass.
  Tween Delayed(float seconds) const;
  Tween Loops(int passes, Repetition repetition = Repetition::Restart) const;
  Tween Id(TweenId id) const;

  /// The actions are skipped once their owner is gone.
  Tween OnUpdate(Owner owner, std::function<void()> action) const;
  Tween OnComplete(Owner owner, std::function<void()> action) const;

  bool IsPlaying() const;

  /// Ends it where it stands, without completing.
  void Kill() const;

 protected:
  friend class Sequence;

  std::weak_ptr<Timeline> timeline;
};

/// Tweens and callbacks on one line of time. Set up a tween before handing it in; its delay counts as part
/// of it. The whole sequence ends silently when the target of a tween that it has yet to finish is gone.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  /// After all that is in so far.
  Sequence Append(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Owner owner, std::function<void()> action) const;

  /// Together with what was appended last.
  Sequence Join(const Tween& tween) const;

  Sequence Insert(float time, const Tween& tween) const;
};
