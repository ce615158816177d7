#pragma once

#include <memory>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text/text_layout.h"

/// A label. Text that is too long runs out of the rectangle; it is never cut off.
class Text : public Graphic {
 public:
  std::string text;
  /// Null for the game's typeface.
  std::shared_ptr<Font> font;
  int fontSize = 40;
  FontStyle fontStyle = FontStyle::Normal;
  Anchor alignment = Anchor::Center;
  float lineSpacing = 1;
  bool wrap = true;
  /// Switch it off for text that the player or a server wrote.
  bool richText = true;

  /// Takes the largest size between these two at which the text fits. A maximum of 0 stands for `fontSize`.
  bool bestFit = false;
  int minFontSize = 10;
  int maxFontSize = 0;

  /// In canvas units at the full size; it shrinks with the text, and fades with `color`.
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};

  /// The glyphs as they are shown now; valid until the next call.
  const TextLayout& Glyphs();

  /// The text as the player reads it, without its tags.
  std::string ShownText() const;

  /// The width with each paragraph on one line, and the height at the present width.
  float PreferredSize(int axis) override;
  void Paint(Painter& painter) override;

 private:
  struct Cache {
    std::string text;
    std::shared_ptr<Font> font;
    std::optional<TextLayout::Settings> settings;
    TextLayout layout;
  };

  TextLayout::Settings FullSizeSettings(Vec2 box) const;
  const TextLayout& Refresh(Cache& cache, const TextLayout::Settings& settings) const;

  Cache shownLayout;
  Cache preferredLayouts[2];
};

/// Beside a `Text`: moves its glyphs just before they are drawn.
class TextEffect : public Component {
 public:
  virtual void MoveGlyphs(const Text& label, std::vector<PlacedGlyph>& glyphs) = 0;
};
