#include "engine/input/input.h"

#include <array>
#include <deque>

#include "engine/core/forever.h"

namespace Input {
namespace {

using Kind = InputEvent::Kind;

struct ButtonState {
  bool wentDown = false;
  bool held = false;
  bool wentUp = false;
};

struct State {
  std::deque<InputEvent> queue;
  std::vector<InputEvent> events;
  std::array<ButtonState, 3> buttons;
  std::vector<Touch> touches;
  int leadingFinger = mousePointerId;
  Vec2 pointer;
  Vec2 press;
  Vec2 wheel;
  Vec3 acceleration;
};

State& state() { return Forever<State>(); }

ButtonState& StateOf(PointerButton button) { return state().buttons[static_cast<int>(button)]; }

bool IsOver(const Touch& touch) {
  return touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Canceled;
}

void TrackFinger(const InputEvent& event) {
  auto& touches = state().touches;
  if (event.kind == Kind::PointerDown) {
    if (std::ranges::all_of(touches, IsOver)) state().leadingFinger = event.pointerId;
    touches.push_back({event.pointerId, event.position});
    return;
  }
  for (Touch& touch : touches) {
    if (touch.fingerId != event.pointerId || IsOver(touch)) continue;
    touch.position = event.position;
    if (event.kind == Kind::PointerUp) touch.phase = Touch::Phase::Ended;
    if (event.kind == Kind::PointerCancel) touch.phase = Touch::Phase::Canceled;
    if (touch.phase == Touch::Phase::Stationary) touch.phase = Touch::Phase::Moved;
  }
}

void TrackPointer(const InputEvent& event) {
  if (event.pointerId != mousePointerId) {
    TrackFinger(event);
    if (event.pointerId != state().leadingFinger) return;
  }
  state().pointer = event.position;
  ButtonState& button = StateOf(event.button);
  if (event.kind == Kind::PointerDown) {
    button.wentDown = button.held = true;
    if (event.button == PointerButton::Primary) state().press = event.position;
  } else if (event.kind != Kind::PointerMove && button.held) {
    button.held = false;
    button.wentUp = true;
  }
}

void Apply(const InputEvent& event) {
  if (event.kind == Kind::Wheel) {
    state().wheel += event.wheel;
  } else if (event.kind == Kind::Acceleration) {
    state().acceleration = event.acceleration;
  } else if (event.kind != Kind::Key && event.kind != Kind::Text) {
    TrackPointer(event);
  }
}

void ForgetLastFrame() {
  state().events.clear();
  state().wheel = {};
  for (ButtonState& button : state().buttons) button.wentDown = button.wentUp = false;
  std::erase_if(state().touches, IsOver);
  for (Touch& touch : state().touches) touch.phase = Touch::Phase::Stationary;
}

}  // namespace

void Push(InputEvent event) { state().queue.push_back(std::move(event)); }

void BeginFrame() {
  ForgetLastFrame();
  auto& queue = state().queue;
  for (bool pressed = false; !queue.empty(); queue.pop_front()) {
    const bool isPress = queue.front().kind == Kind::PointerDown;
    if (isPress && pressed) break;
    pressed |= isPress;
    Apply(state().events.emplace_back(std::move(queue.front())));
  }
}

const std::vector<InputEvent>& Events() { return state().events; }

Vec2 PointerPosition() { return state().pointer; }

Vec2 PressPosition() { return state().press; }

bool WentDown(PointerButton button) { return StateOf(button).wentDown; }

bool IsHeld(PointerButton button) { return StateOf(button).held; }

bool WentUp(PointerButton button) { return StateOf(button).wentUp; }

Vec2 Wheel() { return state().wheel; }

const std::vector<Touch>& Touches() { return state().touches; }

Vec3 Acceleration() { return state().acceleration; }

}  // namespace Input
