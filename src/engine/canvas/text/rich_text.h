#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/canvas/text/font.h"

struct StyledCharacter {
  char32_t code = 0;
  FontStyle style = FontStyle::Normal;
  /// The label's own, unless a tag names one.
  std::optional<float> size;
  std::optional<Color> color;
};

namespace RichText {

/// Applies and removes `<b>`, `<i>`, `<size=40>` and `<color=#rrggbb>` (also #rgb, #rrggbbaa and a few
/// names). A tag that is malformed, or lacks its partner, stays in the text as it is.
std::vector<StyledCharacter> Parse(std::string_view text);

/// Every character as it is.
std::vector<StyledCharacter> Plain(std::string_view text);

}  // namespace RichText
