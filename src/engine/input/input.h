#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

enum class PointerButton { Primary, Secondary, Middle };

enum class Key { None, Backspace, Delete, Left, Right, Home, End, Enter, Escape, A, C, V, X };

/// Fingers have ids from 0.
inline constexpr int mousePointerId = -1;

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, Key, Text, Acceleration };

  Kind kind = Kind::PointerMove;

  /// Screen pixels from the bottom left, for pointer and wheel events.
  Vec2 position;
  int pointerId = mousePointerId;
  PointerButton button = PointerButton::Primary;

  /// Notches; y is positive away from the user.
  Vec2 wheel;

  Key key = Key::None;
  bool control = false;
  bool shift = false;
  std::string text;
  Vec3 acceleration;
};

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Canceled };

  int fingerId = 0;
  Vec2 position;
  Phase phase = Phase::Began;
};

/// What the player does, as of this frame. The first finger counts as the primary button. Main thread only.
namespace Input {

/// From the window or a test driver; it takes effect in the next frame.
void Push(InputEvent event);

/// For the frame loop. A frame takes at most one press, so that no quick tap is lost in another.
void BeginFrame();

/// This frame's events, in order.
const std::vector<InputEvent>& Events();

Vec2 PointerPosition();

/// Where the primary button last went down.
Vec2 PressPosition();

bool WentDown(PointerButton button = PointerButton::Primary);
bool IsHeld(PointerButton button = PointerButton::Primary);
bool WentUp(PointerButton button = PointerButton::Primary);

/// Notches turned in this frame.
Vec2 Wheel();

/// Oldest first. A touch that ended in this frame is still listed.
const std::vector<Touch>& Touches();

Vec3 Acceleration();

}  // namespace Input
