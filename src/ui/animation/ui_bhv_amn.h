#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/tween/tween.h"

enum class E_ActionType { Move, Scale, Rotate, Alpha };

/// After all steps before it, or together with the one before it.
enum class E_UIBhvAmn { Append, Join };

struct UIBhvAmnItem {
  E_ActionType actionType = E_ActionType::Move;
  bool isWorld = false;
  /// An alpha is the z. A rotation turns by `to`, starting at `from`.
  Vec3 from;
  Vec3 to;
  E_UIBhvAmn joinType = E_UIBhvAmn::Join;
  /// Not applied.
  Ease ease = Ease::Linear;
  float runTime = 0;
  /// Lower goes first.
  int priority = 1;
};

/// Plays a list of steps on its own object. The start values of all steps show as soon as a run begins.
class UIBhvAmn : public Component {
 public:
  std::vector<UIBhvAmnItem> bhvItemArr;

  void Run(Callback<> ac = {}) { Act(std::move(ac)); }

  /// Gives the duration of the longest step, not that of the whole run.
  float Act(Callback<> inCallback = {});

  /// Puts every step's `to` on the object.
  void Reset();

 private:
  void Pose(const UIBhvAmnItem& step, Vec3 value);
  Tween Play(const UIBhvAmnItem& step);

  Callback<> callback;
};
