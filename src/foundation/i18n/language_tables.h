#pragma once

#include <map>
#include <string>

#include "engine/core/text_asset.h"
#include "foundation/i18n/language_code.h"

namespace OrvixUtils::I18n {

/// The texts of every language by key. Malformed data is logged with its place and skipped.
class LanguageTables {
 public:
  /// CSV. Row 0 names each column's language, row 1 is not read, and later rows start with their key. The
  /// first row of a key wins. Gives every language a table, be it an empty one.
  void AddWords(const TextAsset& file);

  /// A line that starts with "^" is a key, caret included; each line after it is a language, a tab and the
  /// text. Replaces earlier texts.
  void AddParagraphs(const TextAsset& file);

  /// CSV. Row 0 names each column's property and row 1 its language. A text's key is "table.row.property",
  /// for the row's cell in column "id" and for that in column "key". Keeps earlier texts.
  void AddList(const TextAsset& file);

  bool Has(LanguageCode language) const { return tables.contains(language); }

  /// Null when that language has no such key.
  const std::string* Find(LanguageCode language, const std::string& key) const;

 private:
  std::map<LanguageCode, std::map<std::string, std::string>> tables;
};

}  // namespace OrvixUtils::I18n
