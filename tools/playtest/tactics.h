#pragma once

#include <vector>

#include "playtest/board_view.h"

namespace playtest {

/// What a careful player makes of the bars in sight. Hidden screws are guessed wherever a bar runs
/// under another, never looked up, and a bar that is wholly hidden does not count.
class Tactics {
 public:
  /// `free` are the screws that a tap can reach.
  Tactics(const std::vector<BoardView::Bar>& outlines, const std::vector<BoardView::Screw>& free);

  /// About how many hidden screws each screw taken from that bar brings nearer.
  float WorthOfLoosening(std::uint64_t id) const;

 private:
  struct Judged {
    BoardView::Bar outline;
    float screwsInSight = 0;
    float screwsGuessed = 0;
    /// The guessed screws that it hides.
    float hides = 0;
  };

  void GuessAt(Judged& bar, Vec2 place, float likelihood);

  std::vector<Judged> bars;
};

}  // namespace playtest
