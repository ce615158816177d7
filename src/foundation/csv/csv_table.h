#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace OrvixUtils::EasyCSV {

struct CsvTableCoords {
  int row = 0;
  int column = 0;

  void Set(int newRow, int newColumn) { *this = {newRow, newColumn}; }
  bool operator==(const CsvTableCoords&) const = default;
};

/// Rows of text cells, which may differ in length. A cell that is not there reads as the empty text, and an
/// edit of a row or column that is not there does nothing.
class CsvTable {
 public:
  enum class LineBreak { None, CRLF, LF, CR };
  using Row = std::vector<std::string>;

  /// The room set aside in a new table and in a row that a write makes; neither is a limit.
  static constexpr int DEFAULT_ROW_COUNT = 999;
  static constexpr int DEFAULT_COLUMN_COUNT = 50;

  /// Sets the separator of every table.
  static void Init(char separator) { s_Separator = separator; }
  static std::string GetLinkBreak(LineBreak kind);

  /// The text as one cell: in quotes when it holds the separator, a quote or a line break.
  static std::string Escape(const std::string& text, std::string_view separator);

  /// With `resolveColumnName`, row 0 names the columns; with `firstColumnIsID`, column 0 names the rows. Of
  /// two with one name, the later is found, or the row just inserted or written.
  CsvTable(std::string name, std::string_view text, bool resolveColumnName = true,
           bool firstColumnIsID = true);

  const std::string& Name() const { return m_Name; }
  int RowCount() const { return static_cast<int>(m_RawDataList.size()); }
  const std::vector<Row>& RawDataList() const { return m_RawDataList; }

  void Append(std::string_view text) { InsertData(RowCount(), text); }
  void InsertData(int row, std::string_view text);

  /// -1 when there is none.
  int GetRowByID(const std::string& id) const;
  int GetColumnByColumnName(const std::string& name) const;

  int RowIndex(int row) const { return row; }
  int RowIndex(const std::string& id) const { return GetRowByID(id); }

  /// A row is given by its index or ID, a column by its index or name.
  std::string Read(const auto& row, const auto& column) const {
    return ReadCell({RowIndex(row), ColumnIndex(column)});
  }

  /// A value that is not empty makes the rows and cells it needs.
  void Write(const auto& row, const auto& column, const std::string& value) {
    WriteCell({RowIndex(row), ColumnIndex(column)}, value);
  }

  /// Later cells of the row move left.
  void RemoveValue(int row, const auto& column) { RemoveCell({row, ColumnIndex(column)}); }
  void RemoveRow(int row);
  void RemoveColumn(int column);
  void RemoveColumn(const std::string& columnName) { RemoveColumn(ColumnIndex(columnName)); }

  /// The first such cell in reading order from `start`, or (-1, -1).
  CsvTableCoords FindValue(const std::string& value, CsvTableCoords start = {}) const;

  /// Every row padded to the longest and ended by `lineBreak`, else the kind that was read, else CRLF.
  std::string GetData(LineBreak lineBreak = LineBreak::None, char separator = s_Separator) const;

 private:
  int ColumnIndex(int column) const { return column; }
  int ColumnIndex(const std::string& name) const { return GetColumnByColumnName(name); }

  bool HasCell(CsvTableCoords at) const;
  std::string ReadCell(CsvTableCoords at) const;
  void WriteCell(CsvTableCoords at, const std::string& value);
  void RemoveCell(CsvTableCoords at);

  std::vector<Row> GetDataList(std::string_view text);
  void ResolveColumnName();
  void ResolveRowID(int row);
  void ResolveRowIDs();

  static inline char s_Separator = ',';

  std::string m_Name;
  bool m_ResolveColumnName;
  bool m_FirstColumnIsID;
  LineBreak m_LineBreak = LineBreak::None;
  std::vector<Row> m_RawDataList;
  std::map<std::string, int> columnNameDict;
  std::map<std::string, int> rowIdDict;
};

}  // namespace OrvixUtils::EasyCSV
