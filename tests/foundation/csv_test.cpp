/*
 * Checks CSV text at two levels: CsvTable, which turns text into rows of cells and edits them, and
 * CsvHelper, which fills described structs from such a table and writes them back. Item has a
 * default for each field, so a cell that was bad or absent can be told from one that was read.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "foundation/csv/csv_helper.h"
#include "support/log_capture.h"

namespace {

using namespace OrvixUtils::EasyCSV;
using Rows = std::vector<CsvTable::Row>;

enum class Kind { Plain, Rare, Epic };
BOOST_DESCRIBE_ENUM(Kind, Plain, Rare, Epic)

struct Item {
  int id = -1;
  std::string name;
  std::vector<float> sizes;
  bool sold = false;
  Kind kind = Kind::Plain;

  bool operator==(const Item&) const = default;
};
BOOST_DESCRIBE_STRUCT(Item, (), (id, name, sizes, sold, kind))

TEST(CsvTable, Parses) {
  // CR LF, a lone CR and a lone LF each end a row, and a final line break adds none. A blank line
  // inside the text is still a row with one empty cell.
  const std::pair<const char*, Rows> cases[] = {
      {R"(a,"b,c","d""e")", {{"a", "b,c", "d\"e"}}},
      {"x\r\ny\rz\n", {{"x"}, {"y"}, {"z"}}},
      {"\"a\r\nb\", c\n\nd", {{"a\r\nb", " c"}, {""}, {"d"}}},
      {"a,b,", {{"a", "b", ""}}},
      {"a\n\"\"", {{"a"}, {""}}},
      {"", {}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(CsvTable("t", text).RawDataList(), rows) << text;
}

TEST(CsvTable, AnyBytesParseAndReadBackAsWritten) {
  RandomStream random(7);
  for (int round = 0; round < 3000; ++round) {
    std::string text(random.Next(40), ' ');
    // About half the bytes are quotes, commas and line breaks, so that the short texts often hit
    // the quoting rules.
    for (char& byte : text) byte = random.Next(2) ? "\",\r\n"[random.Next(4)] : char(random.Next(256));
    const CsvTable table("t", text);

    Rows padded = table.RawDataList();
    std::size_t width = 0;
    for (const auto& row : padded) width = std::max(width, row.size());
    // GetData writes rows at the width of the widest one: "a\nb,c" reads back as {a, ""} and {b,
    // c}. The expected rows are padded likewise.
    for (auto& row : padded) row.resize(width);
    ASSERT_EQ(CsvTable("t", table.GetData()).RawDataList(), padded) << testing::PrintToString(text);
  }
}

TEST(CsvTable, NamesFollowTheirCellsThroughEdits) {
  CsvTable table("t", "id,a,b\nx,1,2\ny,3,4\n");
  table.InsertData(1, "w,5,6");
  EXPECT_EQ(table.Read("y", "b"), "4");
  table.RemoveRow(2);
  table.RemoveColumn("a");
  EXPECT_EQ(table.Read("y", "b"), "4");
  EXPECT_EQ(table.GetRowByID("x"), -1);
  EXPECT_EQ(table.Read("y", "a"), "");

  // An unknown ID drops the write, and an empty value beyond the edge does not enlarge the table.
  // Writing "v" at row 4, column 2 does, giving five rows of three cells.
  table.Write("nobody", "b", "lost");
  table.Write(9, 0, "");
  table.Write(4, 2, "v");
  EXPECT_EQ(table.GetData(), "id,b,\nw,6,\ny,4,\n,,\n,,v\n");
  EXPECT_EQ(table.FindValue("v", {1, 5}), (CsvTableCoords{4, 2}));
  EXPECT_EQ(table.FindValue("v", {99, 0}), (CsvTableCoords{-1, -1}));

  table.InsertData(1, "y,7");
  EXPECT_EQ(table.Read("y", "b"), "7") << "an inserted row takes over its ID";
  // Renaming the newer "y" row gives the ID back to the older one, whose b is 4.
  table.Write(1, 0, "z");
  EXPECT_EQ(table.Read("y", "b"), "4");
}

TEST(CsvHelper, FillsRecordsAndLogsBadCells) {
  LogCapture log;
  // Row 2 has an empty first cell and yields no record. In row 3 "oops" is no number, so id stays
  // -1, while 2 selects Epic by its value.
  CsvHelper::Create("items", "id,name,sizes,sold,kind\n1,Axe,\"1.5,x\",true,RARE\n,skipped\noops,,,0,2\n");
  EXPECT_EQ(CsvHelper::ConvertToList<Item>("items"),
            (std::vector<Item>{{1, "Axe", {1.5f, 0}, true, Kind::Rare}, {.kind = Kind::Epic}}));
  EXPECT_TRUE(log.Has("At items, row:3"));
  EXPECT_EQ(CsvHelper::ConvertToDictionary<Item>("items").at("1").name, "Axe");
  EXPECT_EQ(CsvHelper::PaddingData<Item>("unknown", 1), Item{});

  Item item{.sizes = {1}, .sold = true};
  // Here each row names a field. The empty cell resets sold to false, whereas sizes has no row and
  // keeps its value.
  CsvHelper::ConvertToObject(CsvTable("t", "key,value\nid,?\nname,Saw\nsold,"), item);
  EXPECT_EQ(item, (Item{.name = "Saw", .sizes = {1}}));
  EXPECT_TRUE(log.Has("Filed Error:id param:?"));
}

TEST(CsvHelper, WrittenRecordsReadBack) {
  const std::vector<Item> items = {{1, "say \"hi\",\r\nthen go", {0.5f, 2}}, {2}};
  const std::string text = CsvHelper::ConvertToCsvString(items);
  EXPECT_EQ(CsvHelper::ConvertToList<Item>(CsvTable("t", text), 2), items);

  std::string reason;
  EXPECT_TRUE(CsvHelper::IsCsvStringValid<Item>(text, reason));
  EXPECT_FALSE(
      CsvHelper::IsCsvStringValid<Item>(CsvHelper::ConvertToCsvString(items, ",", {"name"}), reason));
  EXPECT_EQ(reason, "缺少字段name");
}

}  // namespace
