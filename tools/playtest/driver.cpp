/*
 * Boots the game in this process and plays it by pushing input events and then running frames of a
 * fixed length. The waits, taps and drags all come down to `Step`, where the two hooks are called.
 * Presses by name or label first ask the screen view for a point and then tap it, so they fail
 * when nothing reachable is there. The constructor stores the saved state, seeds the randomness
 * and sets the screen size and the host before it makes the session.
 */
#include "playtest/driver.h"

#include <fstream>

#include "app/display.h"
#include "app/session.h"
#include "engine/async/job.h"
#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/data/preferences.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/loop/engine.h"
#include "engine/loop/outside.h"
#include "engine/render/picture.h"
#include "engine/scene/scenes.h"
#include "engine/tween/timeline.h"
#include "foundation/text/number_text.h"
#include "game/record/data_manager.h"
#include "playtest/board_view.h"
#include "playtest/screen_view.h"

namespace playtest {
namespace {

using Kind = InputEvent::Kind;

constexpr glm::ivec2 defaultSize{486, 1080};
constexpr int dragFrames = 30;

// Rounds to the nearest frame: 0.5 seconds give 30, and less than half a frame gives none. The cap
// of a million seconds, which is 60 million frames, keeps a huge wait within `int`.
int FramesIn(double seconds) {
  return static_cast<int>(std::lround(std::min(seconds, 1e6) / Driver::frameSeconds));
}

// Callers count y from the top, while the events take it the other way up.
void PushPointer(Kind kind, Vec2 point) { Input::Push({.kind = kind, .position = FlipY(point)}); }

// Opens and closes the preferences by itself before there is a session, so that the boot finds
// these entries as if an earlier run had left them.
void StoreFirst(const Setup& setup, const std::string& dataDir) {
  Preferences::Open(dataDir);
  for (const auto& [key, text] : setup.preferences) {
    const auto number = NumberText::TryParse<int>(text);
    number ? Preferences::SetInt(key, *number) : Preferences::SetString(key, text);
  }
  if (setup.level) {
    DataManager record;
    record.Load();
    record.SetLv(*setup.level);
    if (*setup.level > 1) record.SetFirstGame();
    record.Save();
  }
  Preferences::Close();
}

void AddBoard(Json& state) {
  const BoardView board = BoardView::Look();
  // `NONE` never reaches the table. Any other colour is an index into `colorNames`, so the enum
  // and the names must keep the same order.
  const auto nameOf = [](TypeColor color) {
    return color == TypeColor::NONE ? Json() : Json(colorNames.at(static_cast<int>(color)));
  };
  state["boxes"] = state["storage"] = state["screws"] = Json::Array();
  for (const auto& box : board.boxes) {
    state["boxes"].Add(
        Json::Object({{"colour", nameOf(box.color)}, {"filled", box.filled}, {"packed", box.packed}}));
  }
  state["boxesLeft"] = board.boxesLeft;
  for (const TypeColor color : board.storage) state["storage"].Add(nameOf(color));
  for (const auto& screw : board.screws) {
    const glm::ivec2 pixel(screw.point);
    state["screws"].Add(Json::Object(
        {{"colour", nameOf(screw.color)}, {"x", pixel.x}, {"y", pixel.y}, {"free", screw.free}}));
  }
}

}  // namespace

Driver::Driver(const Setup& setup) : size(setup.size.value_or(defaultSize)), dataDir(setup.dataDir) {
  Settings settings = LoadSettings(setup.configFile);
  OverlayJson(setup.settings, settings, Reading::Strict);
  // `ownFolder` is declared ahead of `lock` and `session`, and members are destroyed in reverse,
  // so the folder outlives both.
  if (dataDir.empty()) dataDir = ownFolder.emplace().Path();
  lock.emplace(dataDir);
  StoreFirst(setup, dataDir);
  Random::Seed(setup.seed);
  Screen::SetSize(Letterbox::Fit(size).size);
  Application::SetHost({.openLink = [this](const std::string& address) { openedLinks.push_back(address); }});
  session = std::make_unique<Session>(settings, dataDir);
  // Runs before a caller can set `runFrame` or `afterFrame`, so neither hook sees this frame.
  Step();
}

// The session ends while the host can still take its calls. The host is replaced after that, since
// its callback holds `this`.
Driver::~Driver() {
  session.reset();
  Application::SetHost({});
}

void Driver::Step() {
  HoldForTheOutside(frameSeconds);
  runFrame ? runFrame() : Engine::Step(frameSeconds);
  if (afterFrame) afterFrame();
}

void Driver::Wait(double seconds) {
  for (int left = FramesIn(seconds); left > 0; --left) Step();
}

// The condition is tested before each step and once more after the last, so zero seconds still ask
// once, and a condition that already holds costs no frame. The default patience allows 1200 steps.
bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Until(const std::string& name, double seconds) {
  if (!WaitFor([&] { return IsWindowOpen(name) || FindControl(name); }, seconds)) {
    throw std::runtime_error(name + " did not appear");
  }
}

void Driver::UntilPlayable() {
  if (!WaitFor([] { return BoardView::HasLevel() && !BoardView::IsLocked(); })) {
    throw std::runtime_error("no level became playable");
  }
  // Casts find the new screws from the next physics step on.
  Step();
}

void Driver::Press(const std::string& name) {
  const auto control = FindControl(name);
  if (!control) throw std::runtime_error(name + " is missing, hidden, covered or disabled");
  Tap(control->point);
}

void Driver::PressText(const std::string& text) {
  const auto point = FindLabel(text);
  if (!point) throw std::runtime_error("no uncovered label reads \"" + text + "\"");
  Tap(*point);
}

void Driver::Tap(Vec2 point) {
  for (const Kind kind : {Kind::PointerDown, Kind::PointerUp}) {
    PushPointer(kind, point);
    Step();
  }
}

void Driver::TapTogether(const std::vector<Vec2>& points) {
  for (const Vec2 point : points) {
    for (const Kind kind : {Kind::PointerDown, Kind::PointerUp}) PushPointer(kind, point);
  }
  // One frame for each point. `FramesIn` rounds, so the product with the frame length cannot lose
  // a frame to floating point error.
  Wait(static_cast<double>(points.size()) * frameSeconds);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  PushPointer(Kind::PointerDown, from);
  // Stepping before each move gives the press a frame of its own. Move 15 of 30 lies halfway, and
  // move 30 lands on `to` and shares the last frame with the release, so a drag takes 31 frames.
  for (int frame = 1; frame <= dragFrames; ++frame) {
    Step();
    PushPointer(Kind::PointerMove, glm::mix(from, to, static_cast<float>(frame) / dragFrames));
  }
  PushPointer(Kind::PointerUp, to);
  Step();
}

void Driver::Type(int index, const std::string& text) {
  const auto fields = ReachableInputFields();
  // `std::ssize` is signed, which keeps the comparison with an `int` right.
  if (index < 0 || index >= std::ssize(fields))
    throw std::runtime_error("there is no input field " + std::to_string(index));
  Tap(fields[index].point);
  // The tap above comes first to put the focus in the field. These events then go into one frame
  // and work in order: select all, delete, enter the new text.
  Input::Push({.kind = Kind::Key, .key = Key::A, .control = true});
  Input::Push({.kind = Kind::Key, .key = Key::Backspace});
  Input::Push({.kind = Kind::Text, .text = text});
  Step();
}

Json Driver::State() const {
  Json state = Json::Object({{"scene", Scenes::CurrentName()},
                             {"level", DataManager::I()->Lv()},
                             {"locked", BoardView::IsLocked()},
                             {"windows", OpenWindows()},
                             {"controls", ReachableControlNames()},
                             {"texts", ShownTexts()}});
  AddBoard(state);
  state["opened"] = openedLinks;
  state["quit"] = Application::IsQuitting();
  state["relaunch"] = Application::IsRelaunching();
  state["objects"] = SceneObject::LiveCount();
  state["tweens"] = Timeline::PlayingCount();
  state["tasks"] = Job::WaitingCount();
  state["uncaught"] = Errors::UncaughtCount();
  return state;
}

Texture Driver::Picture() {
  Display& target = GetDisplay();
  Texture picture;
  // Calls the engine directly and not through `Step`, so neither hook runs for this frame, though
  // the game still moves on by it. The capture is made inside the callback, straight after the
  // drawing it is to show.
  Engine::Step(frameSeconds, [&] {
    target.Draw();
    picture = target.renderer.Capture();
  });
  return picture;
}

void Driver::Shot(const std::string& file) { WritePng(Picture(), file); }

Display& Driver::GetDisplay() {
  // Takes the full size, while the game's `Screen` was given the part that `Letterbox::Fit`
  // leaves.
  if (!display) display = std::make_unique<Display>(Window::Options{.size = size, .offscreen = true});
  return *display;
}

void WritePng(const Texture& picture, const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  // The flush is part of the test because a write may fail only when the buffer is emptied, and
  // the destructor of the stream would not report that. A file that did not open fails here too.
  if (!(out << Picture::EncodePng(picture) << std::flush)) throw std::runtime_error("cannot write " + file);
}

}  // namespace playtest
