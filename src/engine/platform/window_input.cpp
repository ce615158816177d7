/*
 * Turns SDL events into `InputEvent`s, with positions passed through `Letterbox::ToGame`. Mouse
 * and wheel positions are first made shares of the window, while fingers already arrive as shares.
 * A press on the bars beside the game is dropped, but a release there still goes through, so a
 * drag that began in the game can end outside it. Finger ids are state shared between calls, held
 * from press to lift.
 */
#include "engine/platform/window_input.h"

#include <SDL.h>

#include <map>

#include "engine/core/forever.h"
#include "engine/input/input.h"

namespace {

using Kind = InputEvent::Kind;

/// The system's ids for fingers are arbitrary; the game's count from 0.
struct Fingers {
  std::map<SDL_FingerID, int> ids;

  // Gives the lowest number not in use: with 0 and 2 held down, the next finger gets 1.
  int Press(SDL_FingerID finger) {
    int id = 0;
    while (std::ranges::any_of(ids, [id](const auto& other) { return other.second == id; })) ++id;
    return ids[finger] = id;
  }
};

Key KeyOf(SDL_Keycode code) {
  static const std::map<SDL_Keycode, Key> keys = {{SDLK_BACKSPACE, Key::Backspace},
                                                  {SDLK_DELETE, Key::Delete},
                                                  {SDLK_LEFT, Key::Left},
                                                  {SDLK_RIGHT, Key::Right},
                                                  {SDLK_HOME, Key::Home},
                                                  {SDLK_END, Key::End},
                                                  {SDLK_RETURN, Key::Enter},
                                                  {SDLK_KP_ENTER, Key::Enter},
                                                  {SDLK_ESCAPE, Key::Escape},
                                                  {SDLK_a, Key::A},
                                                  {SDLK_c, Key::C},
                                                  {SDLK_v, Key::V},
                                                  {SDLK_x, Key::X}};
  const auto found = keys.find(code);
  return found == keys.end() ? Key::None : found->second;
}

void ForwardKey(const SDL_Keysym& pressed) {
  // On a layout with no Latin letters, shortcuts go by where the key lies.
  const bool isForeignLetter =
      pressed.sym > 0x7f && pressed.scancode >= SDL_SCANCODE_A && pressed.scancode <= SDL_SCANCODE_Z;
  // A Cyrillic letter on the key where C lies has a code above 0x7f, so it becomes SDLK_a + 2,
  // which is SDLK_c. Arrow keys also have codes above 0x7f, but their scancodes are outside A to
  // Z, so they keep their own.
  const Key key = KeyOf(isForeignLetter ? SDLK_a + (pressed.scancode - SDL_SCANCODE_A) : pressed.sym);
  if (key == Key::None) return;
  Input::Push({.kind = Kind::Key,
               .key = key,
               .control = (pressed.mod & KMOD_CTRL) != 0,
               .shift = (pressed.mod & KMOD_SHIFT) != 0});
}

bool IsOnBar(Vec2 point, const Letterbox& gameArea) { return !Rect{{}, gameArea.size}.Contains(point); }

void ForwardButton(const SDL_MouseButtonEvent& event, Vec2 point, const Letterbox& gameArea) {
  const bool isPress = event.state == SDL_PRESSED;
  // SDL numbers left, middle and right as 1, 2 and 3. Higher buttons must stop here, or they would
  // index past the end of the table below, which follows that order.
  if (event.button > SDL_BUTTON_RIGHT || (isPress && IsOnBar(point, gameArea))) return;
  constexpr PointerButton buttons[] = {PointerButton::Primary, PointerButton::Middle,
                                       PointerButton::Secondary};
  Input::Push({.kind = isPress ? Kind::PointerDown : Kind::PointerUp,
               .position = point,
               .button = buttons[event.button - SDL_BUTTON_LEFT]});
}

void ForwardFinger(const SDL_TouchFingerEvent& event, const Letterbox& gameArea) {
  Fingers& fingers = Forever<Fingers>();
  const Vec2 point = gameArea.ToGame({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) {
    // With no id stored, the later moves and the lift of this finger find no entry and are dropped
    // too, even if it slides into the game.
    if (IsOnBar(point, gameArea)) return;
    Input::Push({.kind = Kind::PointerDown, .position = point, .pointerId = fingers.Press(event.fingerId)});
  } else if (const auto finger = fingers.ids.find(event.fingerId); finger != fingers.ids.end()) {
    const bool lifted = event.type == SDL_FINGERUP;
    Input::Push({.kind = lifted ? Kind::PointerUp : Kind::PointerMove,
                 .position = point,
                 .pointerId = finger->second});
    // Frees the number for the next finger. This has to come after the push, which still reads the
    // entry.
    if (lifted) fingers.ids.erase(finger);
  }
}

}  // namespace

void ForwardToInput(const SDL_Event& event, SDL_Window& window, const Letterbox& gameArea) {
  // The mouse is measured in the desktop's units, which on a dense display are larger than pixels.
  const auto pointAt = [&](int x, int y) {
    glm::ivec2 size;
    SDL_GetWindowSize(&window, &size.x, &size.y);
    // The half aims at the middle of a unit. In a window 500 units and 1000 pixels wide, x = 10
    // gives 10.5 / 500 = 0.021, which is pixel 21 before the corner is taken off.
    return gameArea.ToGame((Vec2(x, y) + 0.5f) / Vec2(size));
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return Input::Push({.kind = Kind::PointerMove, .position = pointAt(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return ForwardButton(event.button, pointAt(event.button.x, event.button.y), gameArea);
    case SDL_MOUSEWHEEL:
      return Input::Push({.kind = Kind::Wheel,
                          .position = pointAt(event.wheel.mouseX, event.wheel.mouseY),
                          .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return ForwardFinger(event.tfinger, gameArea);
    // SDL repeats this event while a key is held, and each repeat is pushed as well.
    case SDL_KEYDOWN:
      return ForwardKey(event.key.keysym);
    case SDL_TEXTINPUT:
      return Input::Push({.kind = Kind::Text, .text = event.text.text});
    default:
      return;
  }
}
