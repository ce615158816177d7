#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>

#include "engine/core/log.h"
#include "engine/data/record.h"
#include "foundation/csv/csv_field.h"
#include "foundation/csv/csv_table.h"

/// Tables by name, and records filled from them by column name. Wherever a `table` is asked for, the name of
/// a registered one serves too; a name that is not registered counts as an empty table. Main thread only.
namespace OrvixUtils::EasyCSV::CsvHelper {

/// Converts a cell for a field of a type unknown here. `field` holds a pointer to the field.
inline std::function<void(std::string_view fieldName, std::any field, const std::string& text)>
    onConvertFieldValue;

inline void Init(char separator) { CsvTable::Init(separator); }

/// Replaces any table of that name.
std::shared_ptr<CsvTable> Create(const std::string& name, std::string_view text,
                                 bool resolveColumnName = true, bool firstColumnIsID = true);
std::shared_ptr<CsvTable> Get(const std::string& name);
inline bool Contains(const std::string& name) { return Get(name) != nullptr; }
void Clear();

namespace detail {
inline const CsvTable& Table(std::reference_wrapper<const CsvTable> table) { return table; }
const CsvTable& Table(const std::string& name);
std::string Line(CsvTable::Row cells, std::string_view separator);
bool IsValid(const CsvTable::Row& fieldNames, const std::string& text, std::string& reason);

template <Record T>
void ForEachWritable(const T& record, auto visit) {
  ForEachField(record, [&]<class Field>(const char* name, const Field& field) {
    if constexpr (!csvTypeName<Field>.empty()) visit(name, csvTypeName<Field>, CellText(field));
  });
}
}  // namespace detail

/// Throws when a number does not parse.
template <class Field>
void ConvertFieldValue(std::string_view fieldName, Field& field, const std::string& text) {
  if constexpr (requires { ReadCell(text, field); }) {
    ReadCell(text, field);
  } else if (onConvertFieldValue) {
    onConvertFieldValue(fieldName, &field, text);
  }
}

/// The record of a row, given by index or ID. An empty or bad cell leaves its field at the default.
template <Record T>
T PaddingData(const auto& table, const auto& rowOrId) {
  const CsvTable& source = detail::Table(table);
  const int row = source.RowIndex(rowOrId);
  T record{};
  ForEachField(record, [&](const char* name, auto& field) {
    try {
      if (const auto cell = source.Read(row, name); !cell.empty()) ConvertFieldValue(name, field, cell);
    } catch (const std::exception& error) {
      Log::Error("Csv padding data error! {} At {}, row:{}", error.what(), source.Name(), row);
    }
  });
  return record;
}

/// Rows with an empty first cell are skipped.
template <Record T>
std::vector<T> ConvertToList(const auto& table, int startRow = 1) {
  const CsvTable& source = detail::Table(table);
  std::vector<T> records;
  for (int row = startRow; row < source.RowCount(); ++row) {
    if (!source.Read(row, 0).empty()) records.push_back(PaddingData<T>(source, row));
  }
  return records;
}

/// Keyed by the first cell; of two rows with one key, the later counts.
template <Record T>
std::map<std::string, T> ConvertToDictionary(const auto& table, int startRow = 1) {
  const CsvTable& source = detail::Table(table);
  std::map<std::string, T> records;
  for (int row = startRow; row < source.RowCount(); ++row) {
    if (const auto id = source.Read(row, 0); !id.empty()) records[id] = PaddingData<T>(source, row);
  }
  return records;
}

/// Fills each field from the column "value" of the row whose ID is the field's name. A field without a row
/// keeps its value.
template <Record T>
void ConvertToObject(const auto& table, T& record, [[maybe_unused]] int startRow = 1) {
  const CsvTable& source = detail::Table(table);
  ForEachField(record, [&](const char* name, auto& field) {
    if (source.GetRowByID(name) < 0) return;
    const std::string cell = source.Read(name, "value");
    try {
      ConvertFieldValue(name, field, cell);
    } catch (const std::exception& error) {
      Log::Error("Filed Error:{} param:{}", name, cell);
      Log::Error("Csv padding data error! {}", error.what());
    }
  });
}

/// A line of names, a line of types and a line for each record. Fields without a `csvTypeName` are left out.
template <Record T>
std::string ConvertToCsvString(const std::vector<T>& records, std::string_view separator = ",",
                               const std::vector<std::string>& excluded = {}) {
  if (records.empty()) return {};
  const auto line = [&](const T& record, auto pick) {
    CsvTable::Row cells;
    detail::ForEachWritable(record, [&](const char* name, std::string_view type, const std::string& text) {
      if (std::count(excluded.begin(), excluded.end(), name) == 0) cells.emplace_back(pick(name, type, text));
    });
    return detail::Line(std::move(cells), separator);
  };
  std::vector<std::string> lines = {line(records[0], [](auto name, auto, auto) { return name; }),
                                    line(records[0], [](auto, auto type, auto) { return type; })};
  for (const T& record : records) lines.push_back(line(record, [](auto, auto, auto text) { return text; }));
  return Strings::Join(lines, "\r\n");
}

/// Whether the text has three lines and names every field that `ConvertToCsvString` would write.
template <Record T>
bool IsCsvStringValid(const std::string& text, std::string& reason) {
  CsvTable::Row names;
  detail::ForEachWritable(T{}, [&](const char* name, auto, auto) { names.emplace_back(name); });
  return detail::IsValid(names, text, reason);
}

}  // namespace OrvixUtils::EasyCSV::CsvHelper
