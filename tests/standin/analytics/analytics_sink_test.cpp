/*
 * Sends the sink more events than it may keep, then reads its two files back, the older first, to
 * show that each stays within the limit and that the newest events survive without a gap.
 */
#include "standin/analytics/analytics_sink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/temporary_folder.h"
#include "sdk/analytics/analytics_sdk.h"

namespace {

/// With a folder in the old file's place or not.
struct AnalyticsSink : testing::TestWithParam<bool> {};

TEST_P(AnalyticsSink, StaysBoundedAndKeepsTheLatestLinesWhole) {
  const TemporaryFolder folder;
  if (GetParam()) std::filesystem::create_directory(folder / "analytics.old.jsonl");
  // The leading :: picks the sink itself, because the plain name means the fixture here.
  const ::AnalyticsSink sink(folder.Path());
  // Each line takes more than a tenth of the limit, so at most nine fit in a file and 41 events
  // overflow both.
  const std::string padding(::AnalyticsSink::largestFile / 10, 'x');
  constexpr int last = 40;
  for (int number = 0; number <= last; ++number) {
    AnalyticsSdk::Track("event", Json::Object({{"number", number}, {"padding", padding}}));
  }

  std::vector<int> numbers;
  for (const char* name : {"analytics.old.jsonl", "analytics.jsonl"}) {
    EXPECT_LE(std::filesystem::file_size(folder / name), ::AnalyticsSink::largestFile);
    std::ifstream file(folder / name);
    for (std::string line; std::getline(file, line);)
      numbers.push_back(Json::Parse(line)["properties"]["number"].AsInt());
  }
  EXPECT_EQ(numbers.back(), last);
  // Holds only for an unbroken run: numbers 25 to 40 are 16 lines, and 25 + 16 = 41. A lost line
  // in between would make the sum too small.
  EXPECT_EQ(numbers.front() + std::ssize(numbers), last + 1);
}

INSTANTIATE_TEST_SUITE_P(Old, AnalyticsSink, testing::Bool(),
                         [](const auto& info) { return info.param ? "FolderInTheWay" : "Free"; });

}  // namespace
