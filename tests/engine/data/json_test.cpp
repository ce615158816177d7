/*
 * Builds, parses, merges and writes JSON values, comparing compact text or single fields. Key
 * order, exact integers and errors that keep the input to themselves are what the cases pin down.
 */
#include "engine/data/json.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Json, WritesCompactTextInTheOrderItWasBuilt) {
  Json json = Json::Object({{"z", true}, {"a", std::vector<std::string>{"x\n\"", "я"}}});
  json["numbers"] = Json::Array({0.1f, 12.5, 3.0f, 1700000000123, NAN});
  json["more"]["rows"].Add(std::optional<int>());
  // Setting a key again keeps its first place, and the cut two-byte character is written as one
  // replacement character.
  json["z"] = "cut \xD1";
  EXPECT_EQ(
      json.Text(),
      R"({"z":"cut �","a":["x\n\"","я"],"numbers":[0.1,12.5,3,1700000000123,null],"more":{"rows":[null]}})");
}

TEST(Json, ReadsWhatIsThereAndNullForWhatIsNot) {
  const Json json = Json::Parse(R"( {"a": 1, "b": [{"c": "\u044f"}], "a": 9007199254740993} )");
  // The later of two equal keys wins. The number is 2^53 + 1, which a double cannot hold, so it
  // must be kept as an integer.
  EXPECT_EQ(json["a"].AsLong(), 9007199254740993);
  EXPECT_EQ(json["b"][0]["c"], "я");
  // A missing element reads as null, which can be indexed again.
  EXPECT_TRUE(json["b"][1]["c"].IsNull());
  EXPECT_THROW(json["a"].AsInt(), JsonError);
  EXPECT_THROW(json["b"].AsString(), JsonError);
}

TEST(Json, RefusesBadTextWithoutQuotingIt) {
  // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string text :
       {"", "{", "[1,]", "1 2", "1e999", "\"\xFF\"", "{\"a\":\"secret", deep.c_str()}) {
    try {
      Json::Parse(text);
      ADD_FAILURE() << text.substr(0, 20);
    } catch (const JsonError& error) {
      EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos);
    }
  }
}

TEST(Json, MergesObjectsAtAnyDepthAndReplacesTheRest) {
  Json json = Json::Parse(R"({"a":{"b":1,"c":[1,2]},"d":2})");
  json.Merge(Json::Parse(R"({"a":{"c":[3]},"e":4})"));
  EXPECT_EQ(json.Text(), R"({"a":{"b":1,"c":[3]},"d":2,"e":4})");
}
