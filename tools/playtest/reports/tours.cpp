#include "playtest/reports/tours.h"

namespace playtest {
namespace {

void WalkBoard(Driver& game, const Shoot& shoot) {
  game.UntilPlayable();
  shoot("board");
}

}  // namespace

std::vector<Tour> AllTours() {
  return {
      {[](Setup& setup) { setup.level = 1; }, WalkBoard},
  };
}

}  // namespace playtest
