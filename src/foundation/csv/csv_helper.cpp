/*
 * Keeps the registry of tables by name and does the text work behind the record templates. Tables
 * are shared, so replacing or clearing an entry leaves those that a caller still holds alive.
 */
#include "foundation/csv/csv_helper.h"

namespace OrvixUtils::EasyCSV::CsvHelper {
namespace {

std::map<std::string, std::shared_ptr<CsvTable>> tableDict;

}  // namespace

std::shared_ptr<CsvTable> Create(const std::string& name, std::string_view text, bool resolveColumnName,
                                 bool firstColumnIsID) {
  return tableDict[name] = std::make_shared<CsvTable>(name, text, resolveColumnName, firstColumnIsID);
}

std::shared_ptr<CsvTable> Get(const std::string& name) {
  const auto found = tableDict.find(name);
  return found == tableDict.end() ? nullptr : found->second;
}

void Clear() { tableDict.clear(); }

// The local pointer ends with the call, so the reference lasts only while the registry or another
// holder keeps the table. The empty one is static and can be returned for every unknown name.
const CsvTable& detail::Table(const std::string& name) {
  static const CsvTable empty("", "");
  const auto table = Get(name);
  return table ? *table : empty;
}

std::string detail::Line(CsvTable::Row cells, std::string_view separator) {
  // The last line has no line break, so a lone empty cell would vanish without its quotes.
  if (cells == CsvTable::Row(1)) return "\"\"";
  for (std::string& cell : cells) cell = CsvTable::Escape(cell, separator);
  return Strings::Join(cells, separator);
}

bool detail::IsValid(const CsvTable::Row& fieldNames, const std::string& text, std::string& reason) {
  // Splitting at the carriage return fits the CRLF that `ConvertToCsvString` writes; text with
  // bare line feeds counts as one line.
  const auto lines = Strings::Split(text, '\r');
  reason = lines.size() < 3 ? "数据数量不够" : "";
  for (const std::string& name : fieldNames) {
    if (reason.empty() && lines[0].find(name) == std::string::npos) reason = "缺少字段" + name;
  }
  return reason.empty();
}

}  // namespace OrvixUtils::EasyCSV::CsvHelper
