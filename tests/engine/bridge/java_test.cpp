/*
 * Defines classes and objects whose methods are C++ lambdas, calls them by name and checks which
 * mismatches throw JavaError. A second test follows the count of calls under way across threads.
 */
#include "engine/bridge/java.h"

#include <gtest/gtest.h>

#include <thread>

TEST(Java, CallsGoByNameAndAreCheckedByType) {
  JavaRef bound;
  const auto plugIn = std::make_shared<JavaObject>("example.PlugIn");
  plugIn->Define("bind", [&](JavaRef listener) { bound = listener; });
  plugIn->Define("isReady",
                 [](const std::string& kind, std::int64_t level) { return kind == "Video" && level > 1; });
  plugIn->Define("name", [] { return JavaRef(); });
  Java::RegisterClass("example.PlugIn").Define("getInstance", [&] { return plugIn; });

  const auto found = Java::Class("example.PlugIn").Call<JavaRef>("getInstance");
  EXPECT_TRUE(found->Call<bool>("isReady", "Video", std::int64_t{2}));
  // A null reference reads as an empty string, but asking for it as an int throws.
  EXPECT_EQ(found->Call<std::string>("name"), "");
  found->Call("bind", std::make_shared<JavaObject>("example.Listener"));
  EXPECT_EQ(bound->ClassName(), "example.Listener");

  EXPECT_THROW(Java::Class("example.Other"), JavaError);
  EXPECT_THROW(found->Call("play"), JavaError);
  EXPECT_THROW(found->Call("isReady", "Video"), JavaError);
  // The plain 2 is an int where the method takes a std::int64_t, and integers are not converted.
  EXPECT_THROW(found->Call("isReady", "Video", 2), JavaError);
  EXPECT_THROW(found->Call<int>("name"), JavaError);
}

TEST(Java, ACallIsUnderWayUntilItsThreadLetsGo) {
  auto call = Java::BeginCall();
  int seen = 0;
  // The move leaves the thread as the sole holder of the call, so the count falls once it has
  // ended.
  std::thread([&seen, call = std::move(call)] { seen = Java::CallsUnderWay(); }).join();
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(Java::CallsUnderWay(), 0);
}
