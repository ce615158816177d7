#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/record.h"
#include "foundation/text/string_tool.h"
#include "foundation/text/text_format.h"

namespace OrvixUtils::SerializeTool {

template <class T>
using ConvertToObjectDelegate = std::function<T(const std::string&)>;
template <class T>
using ConvertToStringDelegate = std::function<std::string(const T&)>;

/// Copies each field that `output` has under the same name and can take.
template <Record TIn, Record TOut>
void CopyObjectFields(const TIn& input, TOut& output) {
  ForEachField(output, [&](std::string_view name, auto& to) {
    ForEachField(input, [&](std::string_view fromName, const auto& from) {
      if constexpr (std::is_convertible_v<decltype(from), std::remove_reference_t<decltype(to)>>) {
        if (fromName == name) to = from;
      }
    });
  });
}

template <Record TIn, Record TOut>
TOut CloneObject(const TIn& tIn) {
  TOut clone{};
  CopyObjectFields(tIn, clone);
  return clone;
}

/// Cells at `split0`, rows at `split1`. Without a converter every cell is `T{}`.
template <class T>
std::vector<std::vector<T>> Load2DFromString(std::string_view text,
                                             const ConvertToObjectDelegate<T>& converter, char split0 = ',',
                                             char split1 = ';') {
  std::vector<std::vector<T>> rows;
  for (const auto& cells : StringExtensions::Split2DArray(text, split0, split1)) {
    auto& row = rows.emplace_back();
    for (const std::string& cell : cells) row.push_back(converter ? converter(cell) : T{});
  }
  return rows;
}

/// Without a converter a text or number is written in its default form; other cells need one.
template <class T>
std::string Save2DToString(const std::vector<std::vector<T>>& rows, ConvertToStringDelegate<T> converter = {},
                           char split0 = ',', char split1 = ';') {
  if constexpr (std::constructible_from<FormatArgument, T>) {
    if (!converter) converter = [](const T& cell) { return FormatText("{0}", {cell}); };
  }
  std::string text;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (row > 0) text += split1;
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      if (column > 0) text += split0;
      text += converter(rows[row][column]);
    }
  }
  return text;
}

}  // namespace OrvixUtils::SerializeTool
