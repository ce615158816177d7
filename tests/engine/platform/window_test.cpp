/*
 * Checks how the window fits the game's picture, translates SDL events, passes on pauses and
 * quitting, and filters links. Events are put into SDL's own queue and pumped, so they take the
 * path of real ones. The windows that open are offscreen, and the one case that asks for a visible
 * window expects an error.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"
#include "support/frames.h"
#include "support/near.h"

namespace {

TEST(Letterbox, KeepsTheGameBetweenItsTwoShapes) {
  const struct {
    glm::ivec2 window, corner, size;
  } cases[] = {{{486, 1080}, {0, 0}, {486, 1080}},
               {{1000, 800}, {275, 0}, {450, 800}},
               {{360, 1000}, {0, 80}, {360, 840}},
               {{0, 0}, {0, 0}, {1, 1}}};
  // A window of 1000 by 800 is too wide: at 9:16 the picture is 450 wide, with (1000 - 450) / 2 =
  // 275 on each side. One of 360 by 1000 is too tall: at 9:21 it is 840 high, with 80 above and
  // below. An empty window still gives one pixel.
  for (const auto& c : cases) {
    EXPECT_EQ(Letterbox::Fit(c.window).corner, c.corner) << c.window.x;
    EXPECT_EQ(Letterbox::Fit(c.window).size, c.size) << c.window.x;
  }
}

TEST(Window, HandsOnEventsInGamePixels) {
  Window window({.size = glm::ivec2(400, 320), .offscreen = true});
  EXPECT_EQ(Screen::Size(), Vec2(180, 320));
  const auto send = [&](SDL_Event event) {
    SDL_PushEvent(&event);
    window.PumpEvents();
    // What was pumped becomes visible to Input with the next frame.
    Input::BeginFrame();
  };
  const auto press = [&](int x, int y) {
    send({.button = {
              .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}});
  };

  // The picture is 180 wide in a window of 400, so each bar takes 110 and x = 109 is the last
  // pixel of the left one.
  press(109, 20);
  EXPECT_FALSE(Input::WentDown()) << "a press on a bar";
  press(120, 20);
  EXPECT_TRUE(Input::WentDown());
  // Taken at the pixel's centre and from the bottom left: 120 - 110 + 0.5 = 10.5 and 320 - 20 -
  // 0.5 = 299.5.
  EXPECT_THAT(Input::PointerPosition(), Near(Vec2(10.5f, 299.5f)));

  send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.5f, .y = 0.75f}});
  ASSERT_EQ(Input::Touches().size(), 1u);
  // SDL's finger ids can be any number, so the game counts its own from 0.
  EXPECT_EQ(Input::Touches()[0].fingerId, 0);
  // Finger positions are fractions of the whole window: 0.5 * 400 - 110 = 90 and 320 - 0.75 * 320
  // = 80.
  EXPECT_THAT(Input::Touches()[0].position, Near(Vec2(90, 80)));

  // Ctrl+V on a Cyrillic layout.
  send(
      {.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_V, .sym = U'м', .mod = KMOD_LCTRL}}});
  // The key comes from its place on the keyboard, as the symbol here is a Cyrillic letter.
  EXPECT_EQ(Input::Events().at(0).key, Key::V);
  EXPECT_TRUE(Input::Events().at(0).control);

  send({.type = SDL_QUIT});
  EXPECT_TRUE(Application::IsQuitting());
}

struct PauseProbe : Component {
  std::vector<bool> heard;
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

TEST(Window, HidingItPausesTheRunningComponentsOnce) {
  Window window({.size = glm::ivec2(400, 320), .offscreen = true});
  auto& running = SceneObject::Create("running").Add<PauseProbe>();
  auto& disabled = SceneObject::Create("disabled").Add<PauseProbe>();
  RunFrames();
  disabled.SetEnabled(false);
  for (const auto change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
    SDL_PushEvent(&event);
    window.PumpEvents();
  }
  // The second minimising changes nothing and is not passed on.
  EXPECT_EQ(running.heard, (std::vector<bool>{true, false}));
  EXPECT_TRUE(disabled.heard.empty());
}

TEST(Window, NeverOpensUnseenForWantOfADisplay) {
  // With these unset, SDL is neither told which driver to use nor shown a display, so opening a
  // visible window has to fail.
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
  EXPECT_THAT([] { Window window({}); },
              testing::ThrowsMessage<FatalError>(testing::HasSubstr("no display")));
}

TEST(Links, OnlyWebAndStoreAddressesOpen) {
  std::vector<std::string> opened;
  Application::SetHost({.openLink = [&](const std::string& address) { opened.push_back(address); }});
  const std::vector<std::string> good{"http://example.com", "HTTPS://example.com", "market://details?id=a"};
  for (const char* address : {"file:///etc/passwd", "--help", "/usr/bin/yes", ""})
    Application::OpenLink(address);
  for (const auto& address : good) Application::OpenLink(address);
  // Refused addresses do not reach the host, and a scheme in capitals counts as the same scheme.
  EXPECT_EQ(opened, good);
}

}  // namespace
