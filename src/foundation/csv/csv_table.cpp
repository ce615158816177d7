/*
 * Parses separated text into rows of cells and keeps two indices beside them, from column name to
 * column and from row ID to row. The constructor's text and later insertions take the same path
 * through the parser. The indices store positions, so an edit that moves rows or columns or
 * changes an ID has to bring them up to date, or lookups land on the wrong cell. Row IDs are
 * indexed even when the first column is not meant to hold them; only the lookup checks that flag.
 */
#include "foundation/csv/csv_table.h"

#include <algorithm>
#include <utility>

#include "foundation/text/strings.h"

namespace OrvixUtils::EasyCSV {
namespace {

using enum CsvTable::LineBreak;

CsvTable::LineBreak DetectLineBreak(std::string_view text) {
  // CRLF must be tried first, because such text also contains a CR and an LF.
  for (const auto kind : {CRLF, CR, LF}) {
    if (text.find(CsvTable::GetLinkBreak(kind)) != text.npos) return kind;
  }
  return None;
}

int IndexOf(const std::map<std::string, int>& indices, const std::string& name) {
  const auto found = indices.find(name);
  return found == indices.end() ? -1 : found->second;
}

}  // namespace

std::string CsvTable::GetLinkBreak(LineBreak kind) {
  static const std::map<LineBreak, std::string> lineBreakDict = {
      {None, ""}, {CRLF, "\r\n"}, {LF, "\n"}, {CR, "\r"}};
  return lineBreakDict.at(kind);
}

std::string CsvTable::Escape(const std::string& text, std::string_view separator) {
  if (text.find(separator) == text.npos && text.find_first_of("\"\r\n") == text.npos) return text;
  // Doubles the quotes inside, so a"b is written as "a""b".
  return '"' + Strings::ReplaceAll(text, "\"", "\"\"") + '"';
}

CsvTable::CsvTable(std::string name, std::string_view text, bool resolveColumnName, bool firstColumnIsID)
    : m_Name(std::move(name)), m_ResolveColumnName(resolveColumnName), m_FirstColumnIsID(firstColumnIsID) {
  m_RawDataList.reserve(DEFAULT_ROW_COUNT);
  Append(text);
  ResolveColumnName();
}

void CsvTable::InsertData(int row, std::string_view text) {
  const std::vector<Row> rows = GetDataList(text);
  const int first = std::clamp(row, 0, RowCount());
  m_RawDataList.insert(m_RawDataList.begin() + first, rows.begin(), rows.end());
  ResolveRowIDs();
  // The rebuild gives a duplicate ID to the last row that has it; going over the new rows again
  // gives it to them. With "x" in row 3, inserting an "x" row at 1 makes the lookup give 1, not 4.
  for (int i = 0; i < std::ssize(rows); ++i) ResolveRowID(first + i);
}

int CsvTable::GetRowByID(const std::string& id) const {
  return m_FirstColumnIsID ? IndexOf(rowIdDict, id) : -1;
}

int CsvTable::GetColumnByColumnName(const std::string& name) const { return IndexOf(columnNameDict, name); }

bool CsvTable::HasCell(CsvTableCoords at) const {
  return at.row >= 0 && at.row < RowCount() && at.column >= 0 &&
         at.column < std::ssize(m_RawDataList[at.row]);
}

std::string CsvTable::ReadCell(CsvTableCoords at) const {
  return HasCell(at) ? m_RawDataList[at.row][at.column] : "";
}

void CsvTable::WriteCell(CsvTableCoords at, const std::string& value) {
  // An unknown name arrives here as -1 and stops the write. An empty value does not grow the
  // table, as a missing cell already reads as empty.
  if (at.row < 0 || at.column < 0 || (value.empty() && !HasCell(at))) return;
  while (RowCount() <= at.row) m_RawDataList.emplace_back().reserve(DEFAULT_COLUMN_COUNT);
  Row& cells = m_RawDataList[at.row];
  cells.resize(std::max<std::size_t>(cells.size(), at.column + 1));
  const std::string old = std::exchange(cells[at.column], value);
  // A replaced ID must leave the index, and another row with the same ID becomes findable again;
  // an empty one was never entered.
  if (at.column == 0 && !old.empty()) ResolveRowIDs();
  ResolveRowID(at.row);
}

void CsvTable::RemoveCell(CsvTableCoords at) {
  if (!HasCell(at)) return;
  Row& cells = m_RawDataList[at.row];
  cells.erase(cells.begin() + at.column);
  if (at.column == 0) ResolveRowIDs();
}

void CsvTable::RemoveRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  m_RawDataList.erase(m_RawDataList.begin() + row);
  ResolveRowIDs();
}

void CsvTable::RemoveColumn(int column) {
  if (column < 0) return;
  for (Row& cells : m_RawDataList) {
    if (column < std::ssize(cells)) cells.erase(cells.begin() + column);
  }
  std::erase_if(columnNameDict, [column](const auto& entry) { return entry.second == column; });
  // With a, b and c at 0, 1 and 2, removing column 1 leaves a at 0 and c at 1.
  for (auto& [name, index] : columnNameDict) {
    if (index > column) --index;
  }
  ResolveRowIDs();
}

CsvTableCoords CsvTable::FindValue(const std::string& value, CsvTableCoords start) const {
  // The start column counts only for the first row searched; later rows are searched from 0.
  for (CsvTableCoords at{std::max(start.row, 0), std::max(start.column, 0)}; at.row < RowCount();
       at.Set(at.row + 1, 0)) {
    for (; HasCell(at); ++at.column) {
      if (m_RawDataList[at.row][at.column] == value) return at;
    }
  }
  return {-1, -1};
}

std::string CsvTable::GetData(LineBreak lineBreak, char separator) const {
  if (lineBreak == None) lineBreak = m_LineBreak == None ? CRLF : m_LineBreak;
  std::size_t columns = 0;
  for (const Row& cells : m_RawDataList) columns = std::max(columns, cells.size());

  const std::string between(1, separator);
  std::string text;
  // A copy of each row is padded and escaped, so the table itself keeps its uneven rows.
  for (Row cells : m_RawDataList) {
    cells.resize(columns);
    for (std::string& cell : cells) cell = Escape(cell, between);
    text += Strings::Join(cells, between) + GetLinkBreak(lineBreak);
  }
  return text;
}

std::vector<CsvTable::Row> CsvTable::GetDataList(std::string_view text) {
  if (m_LineBreak == None) m_LineBreak = DetectLineBreak(text);
  std::vector<Row> rows;
  Row row(1);
  std::size_t quotes = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char byte = text[at];
    // An odd count of quotes means the byte is inside quotes. A quote right after a closing one
    // reopens the cell and stands for itself, so "a""b" reads as a"b.
    const bool quoted = quotes % 2 == 1;
    if (byte == '"') {
      if (!quoted && quotes > 0) row.back() += byte;
      ++quotes;
    } else if (!quoted && byte == s_Separator) {
      row.emplace_back();
      quotes = 0;
    } else if (!quoted && (byte == '\r' || byte == '\n')) {
      if (text.substr(at).starts_with("\r\n")) ++at;
      rows.push_back(std::exchange(row, Row(1)));
      quotes = 0;
    } else {
      row.back() += byte;
    }
  }
  // A line break at the end of the text starts no extra row, but a quoted empty cell there still
  // makes one.
  if (row != Row(1) || quotes > 0) rows.push_back(std::move(row));
  return rows;
}

void CsvTable::ResolveColumnName() {
  if (!m_ResolveColumnName) return;
  for (int column = 0; HasCell({0, column}); ++column) {
    if (const std::string name = Read(0, column); !name.empty()) columnNameDict[name] = column;
  }
}

void CsvTable::ResolveRowID(int row) {
  if (const std::string id = Read(row, 0); !id.empty()) rowIdDict[id] = row;
}

void CsvTable::ResolveRowIDs() {
  rowIdDict.clear();
  for (int row = 0; row < RowCount(); ++row) ResolveRowID(row);
}

}  // namespace OrvixUtils::EasyCSV
