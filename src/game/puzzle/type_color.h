#pragma once

#include <array>
#include <string_view>

/// The colour of screws and boxes.
enum class TypeColor { NONE = -1, RED, PURPLE, GREEN, BLUE, YEALLOW };

/// By `TypeColor`, as level files spell them.
inline constexpr std::array<std::string_view, 5> colorNames = {"RED", "PURPLE", "GREEN", "BLUE", "YEALLOW"};

/// The face of screws and slots. No rule looks at it.
enum class TypeFace { NONE = -1, STAR, CIRCLE };
