#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/anchor.h"
#include "engine/canvas/text/font.h"
#include "foundation/i18n/language_code.h"

namespace OrvixUtils::I18n {

/// How labels look in one language. Each value counts only while the switch before it is on.
struct I18NFonts {
  LanguageCode lang = LanguageCode::EN;

  /// Null keeps the label's own.
  std::shared_ptr<Font> font;

  bool customLineSpacing = false;
  float lineSpacing = 1;

  bool customFontSizeOffset = false;
  int fontSizeOffsetPercent = 0;

  /// The offset also applies to the largest size of a best-fit label.
  bool fontMaxSizeOffset = false;

  bool customAlignment = false;
  Anchor alignment = Anchor::TopLeft;

  bool customFontStyle = false;
  FontStyle fontStyle = FontStyle::Normal;
};

/// The first record for the language, or null.
inline const I18NFonts* FindFonts(const std::vector<I18NFonts>& records, LanguageCode language) {
  for (const I18NFonts& record : records) {
    if (record.lang == language) return &record;
  }
  return nullptr;
}

}  // namespace OrvixUtils::I18n
