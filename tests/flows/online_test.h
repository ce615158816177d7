#pragma once

#include <fstream>

#include "flows/flow_test.h"
#include "playtest/screen_view.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/record/os_data_manager.h"
#include "support/server/test_reward_server.h"

/// A flow test against a reward server whose answers it can bend, with ads of half a second.
class OnlineTest : public FlowTest {
 protected:
  OnlineTest() {
    setup.settings = server.Settings();
    Plugin()["seconds"] = 0.5;
  }

  Json& Plugin() { return setup.settings["adPlugin"]; }

  static OSGameManager& Rewards() { return *OSGameManager::I; }
  static OSDataManager& Record() { return *OSDataManager::I(); }
  static Json Code(const char* code) { return Json::Object({{"code", code}}); }

  static bool Shows(const std::string& piece) {
    return testing::Value(playtest::ShownTexts(), testing::Contains(testing::HasSubstr(piece)));
  }

  /// What the analytics sink has been given so far, as its lines.
  std::vector<Json> Reported(const std::string& type = "track") const {
    std::vector<Json> lines;
    std::ifstream file(folder / "analytics.jsonl");
    for (std::string text; std::getline(file, text);) {
      if (const Json line = Json::Parse(text); line["type"] == Json(type)) lines.push_back(line);
    }
    return lines;
  }

  /// The properties of each event, or user property, of that name, as JSON texts.
  std::vector<std::string> Properties(const std::string& name, const std::string& type = "track") const {
    std::vector<std::string> found;
    for (const Json& line : Reported(type)) {
      if (line["name"] == Json(name)) found.push_back(line["properties"].Text());
    }
    return found;
  }

  TestRewardServer server;
};
