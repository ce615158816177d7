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

struct Wood {
  const char* name;
  Color color;
};

/// The stains that level files name. All are paler or duller than the screws, which must stand out on them.
inline constexpr std::array woods = {
    Wood{"pine", Color::Hex(0xf7dca8)},   Wood{"oak", Color::Hex(0xd99b5c)},
    Wood{"walnut", Color::Hex(0x9c6c4c)}, Wood{"birch", Color::Hex(0xfff6e6)},
    Wood{"amber", Color::Hex(0xffc45e)},  Wood{"cherry", Color::Hex(0xf5917e)},
    Wood{"moss", Color::Hex(0xaedb8c)},   Wood{"teal", Color::Hex(0x8fd9d8)},
    Wood{"plum", Color::Hex(0xc4aeea)},   Wood{"slate", Color::Hex(0x8c99c9)}};
/// Each layer behind the front one is this much darker.
inline constexpr float layerShade = 0.03f;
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

// The windows. Sizes are in canvas units, of which the screen is 1080 wide and 1920 to 2520 high.
namespace ui {

/// A glossy face runs from `light` down to `base`; `dark` is its lip, and outlines the text on it.
struct Hue {
  Color light, base, dark;
};

inline constexpr Hue green{Color::Hex(0x8fe66c), Color::Hex(0x3cb84a), Color::Hex(0x1e7c34)};
inline constexpr Hue blue{Color::Hex(0x7cc6ff), Color::Hex(0x2b8cf0), Color::Hex(0x1859b4)};
inline constexpr Hue yellow{Color::Hex(0xffe270), Color::Hex(0xffb616), Color::Hex(0xb86e00)};
inline constexpr Hue purple{Color::Hex(0xcf9dff), Color::Hex(0x974fe6), Color::Hex(0x5f27ab)};
inline constexpr Hue red{Color::Hex(0xff8d84), Color::Hex(0xee3b44), Color::Hex(0xa51c2b)};
inline constexpr Hue slate{Color::Hex(0xc3cadf), Color::Hex(0x949dbd), Color::Hex(0x5f688c)};

inline constexpr Color white;
inline constexpr Color clear = white.WithAlpha(0);
inline constexpr Color ink = Color::Hex(0x38305f);
inline constexpr Color mutedInk = Color::Hex(0x66708a);
inline constexpr Color faintInk = Color::Hex(0xa9abb8);
/// For text on the stage or on the dimming.
inline constexpr Color paleInk = Color::Hex(0xb9c3f7);
inline constexpr Color gold = Color::Hex(0xffe27a);
inline constexpr Color night = Color::Hex(0x1a1f4a);
inline constexpr Color dimming = Color::Hex(0x0d1030, 0.8f);
/// Behind a window that has no panel of its own.
inline constexpr Color deepDimming = dimming.WithAlpha(0.92f);
inline constexpr Color cream = Color::Hex(0xfff5e3);
inline constexpr Color creamLip = Color::Hex(0xdcc39a);
inline constexpr Color creamLine = Color::Hex(0xeadcc2);
/// A pill or a chosen row on a white card.
inline constexpr Color mist = Color::Hex(0xebeefb);
/// Tints a white tile or field that cannot be used.
inline constexpr Color usedUp = Color::Hex(0xf0ece2);

inline constexpr int hugeText = 104;
inline constexpr int titleText = 68;
inline constexpr int buttonText = 62;
inline constexpr int bodyText = 46;
inline constexpr int smallText = 36;
inline constexpr int leastText = 18;
/// A share of the font size.
inline constexpr float textOutline = 0.085f;

inline constexpr float margin = 48;
inline constexpr float gap = 32;
inline constexpr float lip = 12;
inline constexpr float cardRadius = 32;
inline constexpr float dialogRadius = 72;
inline constexpr float dialogWidth = 900;
/// What a dialog and a page leave for their content.
inline constexpr float dialogRoom = 780;
inline constexpr float pageRoom = 1080 - 2 * margin;
/// The strip at the top of a page that holds its title and buttons.
inline constexpr float pageBarHeight = 230;
inline constexpr float fieldHeight = 116;
inline constexpr Vec2 buttonSize{600, 168};
inline constexpr Vec2 iconButtonSize{112, 118};
inline constexpr Vec2 ribbonSize{660, 156};
inline constexpr Vec2 switchSize{176, 92};

inline constexpr float propSide = 190;
inline constexpr float propSpacing = 246;
/// World heights, between the board's parts.
inline constexpr float levelTitleHeight = 9.3f;
inline constexpr float propBarHeight = -10.2f;

/// Sorting orders of what lies above the game's own canvas and its touch blocker.
inline constexpr int consoleOrder = 32000;
inline constexpr int adOrder = 32001;

inline constexpr float popInSeconds = 0.3f;
inline constexpr float popOutSeconds = 0.16f;

}  // namespace ui

}  // namespace theme
