#pragma once

#include <string_view>

namespace playtest {

class Driver;

enum class Outcome { Won, Lost, Stuck };

std::string_view NameOf(Outcome outcome);

/// Plays the level on the table, or the one about to be laid out, to its end, without props. The bot goes by
/// the open boxes, the outlines of the bars and the screws that a tap can reach; it never sees a hidden screw
/// or a waiting box.
Outcome Autoplay(Driver& game);

}  // namespace playtest
