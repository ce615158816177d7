/*
 * Turns described structs into JSON and back, and checks the resulting text, values and messages.
 * BOOST_DESCRIBE_STRUCT names the bases and fields that take part, and the structs' initialisers
 * supply what a text leaves out. ErrorOf reads the same text strictly or leniently, so one table
 * shows where the two differ.
 */
#include "engine/data/record.h"

#include <gtest/gtest.h>

namespace {

enum class Size { Small, Large };

struct Row {
  std::string name = "none";
  float share = 0;
};
BOOST_DESCRIBE_STRUCT(Row, (), (name, share))

struct Base {
  int count = 7;
  std::optional<std::string> token;
};
BOOST_DESCRIBE_STRUCT(Base, (), (count, token))

struct Table : Base {
  bool on = false;
  Size size = Size::Large;
  std::optional<Row> head;
  std::vector<Row> rows;
};
// Naming Base here is what brings count and token into the text, ahead of the table's own fields.
BOOST_DESCRIBE_STRUCT(Table, (Base), (on, size, head, rows))

struct Hooked {
  int live = 0;
  // Mutable because BeforeWrite is const yet has to fill it.
  mutable int kept = 0;
  void BeforeWrite() const { kept = live; }
  void AfterRead() { live = kept; }
};
// live is left out of the list, so its value travels through kept alone: copied in before writing
// and back after reading.
BOOST_DESCRIBE_STRUCT(Hooked, (), (kept))

std::string ErrorOf(const char* text, Reading reading) {
  try {
    FromJson<Table>(text, reading);
    return "";
  } catch (const JsonError& error) {
    return error.what();
  }
}

TEST(Record, WritesBaseFieldsFirstAndDefaultsForWhatIsAbsent) {
  // An absent token is written as an empty text and an absent head as a default Row, and the enum
  // as its number.
  EXPECT_EQ(ToJson(Table()),
            R"({"count":7,"token":"","on":false,"size":1,"head":{"name":"none","share":0},"rows":[]})");
}

TEST(Record, KeepsWhatTheTextLeavesOut) {
  // The default reading passes over the unknown key, and null leaves the optional token empty.
  auto table = FromJson<Table>(R"({"other":1,"token":null,"size":0,"rows":[{"share":0.15},{"name":"b"}]})");
  EXPECT_FALSE(table.token || table.head);
  EXPECT_EQ(ToJson(table.rows), R"([{"name":"none","share":0.15},{"name":"b","share":0}])");

  table.head = Row{"top", 1};
  // An overlay goes into head and changes share alone, so the name "top" stays, but a list is
  // replaced as a whole: two rows become none.
  OverlayJson(Json::Parse(R"({"head":{"share":2},"rows":[]})"), table);
  EXPECT_EQ(ToJson(table),
            R"({"count":7,"token":"","on":false,"size":0,"head":{"name":"top","share":2},"rows":[]})");
}

TEST(Record, ErrorsNameTheKey) {
  const struct {
    const char* text;
    const char* error;
    bool onlyWhenStrict = false;
  } cases[] = {
      {"[]", "expected an object"},
      {"null", "expected a value, not null"},
      {R"({"rows":[{},{"name":3}]})", R"("rows[1].name": expected a text)"},
      {R"({"rows":{}})", R"("rows": expected a list)"},
      {R"({"on":1})", R"("on": expected true or false)"},
      {R"({"count":2147483648})", R"("count": the number is out of range)"},
      {R"({"count":1e30})", R"("count": the number is out of range)"},
      {R"({"head":{"share":1e39}})", R"("head.share": the number is out of range)"},
      {R"({"head":{"nmae":""}})", R"("head.nmae": unknown key)", true},
      {R"({"count":1.5})", R"("count": expected a whole number)", true},
      {R"({"count":null})", R"("count": expected a number)", true},
  };
  for (const auto& [text, error, onlyWhenStrict] : cases) {
    EXPECT_EQ(ErrorOf(text, Reading::Strict), error);
    // Lenient reading accepts the unknown key, the fraction and the null, but a wrong kind or a
    // number out of range fails in both. 2147483648 is one more than a 32-bit int holds, and 1e39
    // exceeds the largest float.
    EXPECT_EQ(ErrorOf(text, Reading::Lenient), onlyWhenStrict ? "" : error);
  }
}

TEST(Record, RunsHooksOfNestedRecords) {
  const std::string text = ToJson(std::vector<Hooked>{{.live = 4}});
  EXPECT_EQ(FromJson<std::vector<Hooked>>(text).at(0).live, 4);
}

}  // namespace
