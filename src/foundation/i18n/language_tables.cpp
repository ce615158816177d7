/*
 * Parses three text formats into one map of texts per language. Word and list tables share
 * `ForEachText`, which finds the language columns and visits their cells; paragraphs are read line
 * by line. Faults are logged and reading goes on with what remains usable.
 */
#include "foundation/i18n/language_tables.h"

#include "foundation/csv/csv_helper.h"

namespace OrvixUtils::I18n {
namespace {

using EasyCSV::CsvTable;

// Both CSV formats keep rows 0 and 1 for headers, even though word tables use only the first.
constexpr int firstDataRow = 2;

void ReportMalformed(const std::string& file, int row, std::string_view fault) {
  // Rows are counted from 0 in the code and from 1 in the log, so index 2 is reported as row 3.
  Log::Error("{}, row {}: {}", file, row + 1, fault);
}

std::optional<LanguageCode> ReadLanguage(const std::string& name, const std::string& file, int row) {
  const auto language = EnumFromName<LanguageCode>(name);
  if (!language) ReportMalformed(file, row, fmt::format("\"{}\" is not a language code", name));
  return language;
}

// Calls `visit(row, column, language)` for each cell below a language named in `languageRow`.
void ForEachText(const CsvTable& table, int languageRow, int firstColumn, auto visit) {
  if (table.RowCount() <= languageRow)
    return ReportMalformed(table.Name(), languageRow, "the languages are missing");
  const auto& rows = table.RawDataList();
  std::map<int, LanguageCode> languages;
  for (int column = firstColumn; column < std::ssize(rows[languageRow]); ++column) {
    const std::string& name = rows[languageRow][column];
    // A column without a language name is left out silently, while an unknown name is logged and
    // then left out.
    if (name.empty()) continue;
    if (const auto language = ReadLanguage(name, table.Name(), languageRow)) languages[column] = *language;
  }
  for (int row = firstDataRow; row < table.RowCount(); ++row) {
    // A row of a single empty cell is passed over before the width check, which would otherwise
    // report it.
    if (rows[row] == CsvTable::Row(1)) continue;
    if (rows[row].size() != rows[0].size()) {
      ReportMalformed(table.Name(), row,
                      fmt::format("{} cells for {} columns", rows[row].size(), rows[0].size()));
    }
    // A row of the wrong width is reported but still read as far as it goes: with 3 cells for 5
    // columns, only columns below 3 are visited.
    for (const auto [column, language] : languages) {
      if (column < std::ssize(rows[row])) visit(row, column, language);
    }
  }
}

}  // namespace

void LanguageTables::AddWords(const TextAsset& file) {
  // Creates the tables up front, so that `Has` is true for every language afterwards, even for one
  // without a column.
  ForEachEnumerator<LanguageCode>(
      [this](const char*, LanguageCode language) { tables.try_emplace(language); });
  const auto table = EasyCSV::CsvHelper::Create(file.name, file.text);
  ForEachText(*table, 0, 1, [&](int row, int column, LanguageCode language) {
    tables[language].try_emplace(table->Read(row, 0), table->Read(row, column));
  });
}

void LanguageTables::AddParagraphs(const TextAsset& file) {
  // "\r\n" must be replaced first; otherwise it would turn into two line breaks and shift the row
  // numbers in the log.
  const auto lines =
      Strings::Split(Strings::ReplaceAll(Strings::ReplaceAll(file.text, "\r\n", "\n"), "\r", "\n"), '\n');
  std::string key;
  for (int row = 0; row < std::ssize(lines); ++row) {
    if (lines[row].empty()) continue;
    const auto parts = Strings::Split(lines[row], '\t');
    if (lines[row].starts_with('^')) {
      key = lines[row];
    } else if (parts.size() < 2) {
      ReportMalformed(file.name, row, "no tab follows the language");
    } else if (!parts[0].empty() && !parts[1].empty()) {
      if (const auto language = ReadLanguage(parts[0], file.name, row)) tables[*language][key] = parts[1];
    }
  }
}

void LanguageTables::AddList(const TextAsset& file) {
  const auto table = EasyCSV::CsvHelper::Create(file.name, file.text);
  ForEachText(*table, 1, 0, [&](int row, int column, LanguageCode language) {
    // A row can be found by either name: in file "item", id "5" and key "sword" store the same
    // cell as "item.5.name" and "item.sword.name". If both names are equal, the second meets the
    // first and is logged as a duplicate.
    for (const std::string& rowName : {table->Read(row, "id"), table->Read(row, "key")}) {
      if (rowName.empty()) continue;
      const std::string key = fmt::format("{}.{}.{}", file.name, rowName, table->Read(0, column));
      if (!tables[language].try_emplace(key, table->Read(row, column)).second)
        Log::Warning("{} 重复添加", key);
    }
  });
}

// The pointer leads into the map, so it must not be kept across a rebuild of the tables.
const std::string* LanguageTables::Find(LanguageCode language, const std::string& key) const {
  if (!Has(language)) return nullptr;
  const auto& texts = tables.at(language);
  const auto found = texts.find(key);
  return found == texts.end() ? nullptr : &found->second;
}

}  // namespace OrvixUtils::I18n
