#pragma once

#include "content/theme.h"
#include "engine/canvas/text/text.h"
#include "engine/render/sprite.h"

namespace kit {

/// What a label says. A bare string is a key of the word table, and the label follows the language.
struct Words {
  Words(const char* key = "") : text(key), isKey(!text.empty()) {}

  std::string text;
  bool isKey;
};

/// The same in every language, or a start for a label that a script fills.
Words Plain(std::string text = "");

struct LabelStyle {
  /// The text shrinks to fit. A height of 0 is that of one line; a width of 0 follows the text.
  Vec2 size{theme::ui::dialogRoom, 0};
  int fontSize = theme::ui::bodyText;
  Color color = theme::ui::ink;
  Anchor alignment = Anchor::Center;
  std::optional<Color> outline;
  /// Never for text that a server or the player wrote.
  bool rich = false;
};

Text& Label(SceneObject& parent, std::string name, Words words = {}, LabelStyle style = {});

/// Wraps at its width, and grows in height instead of shrinking.
Text& Paragraph(SceneObject& parent, std::string name, Words words = {}, LabelStyle style = {});

/// White outlined text that fills the face of a glossy parent, but for `margin`.
Text& Caption(SceneObject& face, Words words, int fontSize, const theme::ui::Hue& hue, Insets margin);

/// A small disc for a count. Gives its label, which is its first child.
Text& Badge(SceneObject& parent, std::string name, const theme::ui::Hue& hue = theme::ui::red);

}  // namespace kit
