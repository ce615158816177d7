#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "foundation/text/number_text.h"
#include "foundation/text/string_tool.h"
#include "foundation/text/text_format.h"
#include "support/log_capture.h"

namespace {

using namespace OrvixUtils;
using NumberText::Format;
using NumberText::TryParse;
using Cases = std::initializer_list<std::pair<std::string, const char*>>;

void ExpectAll(Cases cases) {
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(NumberText, Formats) {
  ExpectAll({{Format(0.15f), "0.15"},
             {Format(0.1f + 0.2f), "0.3"},
             {Format(3.0f), "3"},
             {Format(-0.00025f), "-0.00025"},
             {Format(2e7f), "20000000"},
             {Format(0.0), "0"},
             {Format(1.005f, "F2"), "1.01"},
             {Format(999.96, "F1"), "1000.0"},
             {Format(-0.004, "F2"), "0.00"},
             {Format(0.0009, "F2"), "0.00"},
             {Format(0.5, "0"), "1"},
             {Format(INT64_MIN, "N0"), "-9,223,372,036,854,775,808"},
             {Format(9.96e19, "E1"), "1.0E+020"},
             {Format(7, "D2"), "07"},
             {Format(1234567.891, NumberText::coinFormat), "1,234,567.89"},
             {Format(100.5f, NumberText::coinFormat), "100.5"},
             {Format(0, NumberText::coinFormat), "0"},
             {Format(2, "00.0#"), "02.0"}});
  EXPECT_THROW(Format(1, "Q"), std::invalid_argument);
}

TEST(NumberText, ParsesOnlyWholeTextsThatFit) {
  EXPECT_EQ(TryParse<int>(" +12 "), 12);
  EXPECT_EQ(TryParse<float>("-1.5e2"), -150);
  for (const char* bad : {"", "12x", "1.5", "+-1", "2147483648", "1 2"})
    EXPECT_FALSE(TryParse<int>(bad)) << bad;
  for (const char* bad : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(TryParse<float>(bad)) << bad;
}

TEST(FormatText, FillsPlaceholdersAndShowsABadFormatAsItStands) {
  EXPECT_EQ(FormatText("{1} {{{0:0}%}} {2}", {49.6f, "{0}", 3}), "{0} {50%} 3");
  LogCapture log;
  for (const char* bad : {"a{1}", "a{", "a}", "a{x}", "a{0:Q}"}) EXPECT_EQ(FormatText(bad, {1}), bad);
  EXPECT_EQ(log.Count("Bad placeholder at byte 1"), 5);
}

TEST(StringTool, AbbreviatesNumbersAndTimes) {
  using namespace StringTool;
  using enum VALUE_TYPE;
  ExpectAll({{FormatKMBT(9998, "F1", true), "+9998"},
             {FormatKMBT(9999, "F1"), "10.0K"},
             {FormatKMBT(-2.5e9, "F2", true), "-2.50B"},
             {FormatKMBT(1e20), "1.0E20"},
             {FormatKMBT(1.5e105), "1.5E105"},
             {FormatKMBT(DBL_MAX), "MAX"},
             {StringTool::Format(2.5f, INTEGER), "2"},
             {StringTool::Format(0, PERCENTAGE, true), "+0%"},
             {StringTool::Format(-20000, KMBT_FIXED2), "-20000"},
             {StringTool::Format(12345678, THOUSAND_SEPARATOR), "12,345,678"},
             {StringTool::Format(3723, TIMER), "62:03"},
             {StringTool::Format(3723, TIMER_FULL), "1:02:03"}});
}

TEST(StringTool, WritesNaNAndInfinityAloneInEveryFormat) {
  using namespace StringTool;
  using enum VALUE_TYPE;
  for (const auto& [value, text] :
       {std::pair{NAN, "NaN"}, {INFINITY, "Infinity"}, {-INFINITY, "-Infinity"}}) {
    for (const auto type :
         {INTEGER, FIXED_2, TIMER, TIMER_FULL, PERCENTAGE, KMBT_FIXED2, THOUSAND_SEPARATOR, FIXED_1})
      EXPECT_EQ(StringTool::Format(value, type), text) << static_cast<int>(type);
    EXPECT_EQ(FormatKMBT(value), text);
    EXPECT_EQ(ShortScale(value, "F1"), text);
    EXPECT_EQ(ParseTimer(value, true), text);
    EXPECT_EQ(Format(value, "N0"), text);
  }
  EXPECT_EQ(StringTool::Format(NAN, CUSTOMER), "");
}

TEST(StringTool, WritesANegativeZeroAsZeroInEveryFormat) {
  using namespace StringTool;
  using enum VALUE_TYPE;
  for (const auto type :
       {INTEGER, FIXED_2, TIMER, TIMER_FULL, PERCENTAGE, KMBT_FIXED2, THOUSAND_SEPARATOR, FIXED_1}) {
    EXPECT_EQ(StringTool::Format(-0.0f, type, true), StringTool::Format(0.0f, type, true))
        << static_cast<int>(type);
  }
}

TEST(StringTool, CutsByCharacterAndDropsNone) {
  using Texts = std::vector<std::string>;
  EXPECT_EQ(StringTool::CapLength("Привет, мир", 6), "При...");
  EXPECT_EQ(StringTool::SplitArray("ab中defg", 3), (Texts{"ab中", "def", "g"}));
  EXPECT_EQ(StringTool::SplitArray("ab", 0), (Texts{"a", "b"}));
  EXPECT_EQ(StringExtensions::SplitTwice("1,2;;3", ';', ','), (std::vector<Texts>{{"1", "2"}, {""}, {"3"}}));
}

}  // namespace
