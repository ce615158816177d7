#include "playtest/monkey.h"

#include "engine/input/screen.h"
#include "playtest/board_view.h"
#include "playtest/driver.h"
#include "playtest/screen_view.h"

namespace playtest {
namespace {

const std::vector<std::string> texts = {"",
                                        "0",
                                        "-3",
                                        "2",
                                        "7",
                                        "95",
                                        "2147483647",
                                        "99999999999",
                                        "1.5",
                                        "player@example.com",
                                        "12345678901",
                                        "Иван Петров",
                                        "螺丝",
                                        "<color=red>x",
                                        "\"\\{0}%s",
                                        "\xff\xfe",
                                        std::string(300, 'W')};

template <class T>
const T& AnyOf(const std::vector<T>& choices, RandomStream& chance) {
  return choices[chance.Next(static_cast<int>(choices.size()))];
}

}  // namespace

Monkey::Monkey(Driver& game, Pace pace) : game(game), pace(pace) {
  game.afterFrame = [this] { watchdog.Look(); };
}

Monkey::~Monkey() { game.afterFrame = nullptr; }

void Monkey::Act() {
  const auto anywhere = [this] { return Vec2{chance.Value(), chance.Value()} * Screen::Size(); };
  const int percent = chance.Next(100);
  if (percent < 60) {
    TapScrew();
  } else if (percent < 82) {
    PressControl();
  } else if (percent < 88) {
    TypeText();
  } else if (percent < 98) {
    Tap(anywhere());
  } else {
    const Vec2 from = anywhere();
    game.Drag(from, anywhere());
  }
  Pause();
  // What happens to the storage row behind the lose window is all the game's own doing.
  while (watchdog.IsWatching()) game.Step();
  watchdog.Check();
}

// Half of the time one that fits, so that boxes fill and levels are won too.
void Monkey::TapScrew() {
  BoardView board = BoardView::Look();
  const bool picksWell = chance.Next(2) == 0;
  std::erase_if(board.screws, [&](const BoardView::Screw& screw) {
    return !screw.free ||
           (picksWell && std::ranges::count(board.boxes, screw.color, &BoardView::Box::color) == 0);
  });
  if (!board.screws.empty()) return Tap(AnyOf(board.screws, chance).point);
  if (!picksWell) PressControl();
}

void Monkey::PressControl() {
  if (const auto control = AnyControl()) Tap(*control);
}

void Monkey::TypeText() {
  const auto fields = static_cast<int>(ReachableInputFields().size());
  if (fields == 0) return;
  const int field = chance.Next(fields);
  game.Type(field, AnyOf(texts, chance));
}

// Mostly too short for any animation to end, since that is where faults hide.
void Monkey::Pause() {
  if (pace == Pace::Hasty) return game.Wait((1 + chance.Next(5)) * Driver::frameSeconds);
  const float longest = chance.Next(6) == 0 ? 1.5f : 0.2f;
  game.Wait(chance.Value() * longest);
}

// The second is mostly a screw, now and then a control such as a prop, and else the same point again.
void Monkey::Tap(Vec2 point) {
  if (pace == Pace::Plain) return game.Tap(point);
  const int percent = chance.Next(100);
  const auto second = percent < 70 ? AnyFreeScrew() : percent < 85 ? AnyControl() : std::nullopt;
  game.TapTogether({point, second.value_or(point)});
}

std::optional<Vec2> Monkey::AnyFreeScrew() {
  auto screws = BoardView::Look().screws;
  std::erase_if(screws, [](const BoardView::Screw& screw) { return !screw.free; });
  if (screws.empty()) return std::nullopt;
  return AnyOf(screws, chance).point;
}

std::optional<Vec2> Monkey::AnyControl() {
  const auto controls = ReachableControls();
  if (controls.empty()) return std::nullopt;
  return AnyOf(controls, chance).point;
}

}  // namespace playtest
