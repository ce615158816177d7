#pragma once

#include <array>

#include "engine/core/math.h"

/// Every colour and size of the game.
namespace theme {

// The board. Sizes are in world units.
namespace board {

/// Red, purple, green, blue, yellow. They differ in lightness too, for players who confuse the hues.
inline constexpr std::array colors = {Color::Hex(0xee3540), Color::Hex(0x8336dc), Color::Hex(0x48c94f),
                                      Color::Hex(0x2a93f7), Color::Hex(0xffcf24)};

inline constexpr float viewHeight = 24;
inline constexpr Color stageTop = Color::Hex(0x3b4a8e);
inline constexpr Color stageBottom = Color::Hex(0x222856);
/// Laid over the stage's gradient.
inline constexpr Color panel = Color::Hex(0xb8c6ff, 0.075f);
inline constexpr Rect panelArea{{-5.0f, -8.45f}, {5.0f, 4.3f}};
inline constexpr float panelRadius = 0.6f;

/// From the back layer to the front one; light and dark alternate.
inline constexpr std::array woods = {Color::Hex(0xd39557), Color::Hex(0xf7d79c), Color::Hex(0x8fd3d0),
                                     Color::Hex(0xfff1d8), Color::Hex(0xe89a80), Color::Hex(0xcfe3a0),
                                     Color::Hex(0xb9a5dc), Color::Hex(0xf9c673)};
inline constexpr float layerSpacing = 0.8f;
inline constexpr float barWidth = 1.1f;
inline constexpr float barThickness = 0.3f;
/// How much of a bar's side shows below its face.
inline constexpr float barLip = 0.12f;
inline constexpr float holeRadius = 0.24f;
inline constexpr Color holeWall = Color::Hex(0x9a6a3c);

inline constexpr float headRadius = 0.4f;
inline constexpr float shankRadius = 0.17f;

inline constexpr Vec2 boxSize{4.14f, 1.8f};
inline constexpr float boxRadius = 0.5f;
inline constexpr float boxLip = 0.18f;
/// A box is paler than its screws, so that they stand out on it.
inline constexpr float boxLightening = 0.13f;
inline constexpr float slotSpacing = 1.3f;
inline constexpr float socketRadius = 0.36f;

inline constexpr Color storage = Color::Hex(0x252c5b);
inline constexpr Color storageSocket = Color::Hex(0x2d3674);
inline constexpr float storageSpacing = 1;
inline constexpr float storageHeight = 1.24f;

struct Shadow {
  Color color;
  Vec2 offset;
  float blur = 0;
};

inline constexpr Shadow barShadow{Color::Hex(0x120e2a, 0.46f), {0.11f, -0.24f}, 0.17f};
inline constexpr Shadow screwShadow{Color::Hex(0x1c0e14, 0.55f), {0.035f, -0.065f}, 0.07f};
inline constexpr Shadow boxShadow{Color::Hex(0x0c0f2c, 0.45f), {0.08f, -0.26f}, 0.2f};
inline constexpr Shadow lidShadow{Color::Hex(0x0c0f2c, 0.3f), {0.03f, -0.14f}, 0.1f};

inline constexpr Color sparkle = Color::Hex(0xffe680);

}  // namespace board

}  // namespace theme
