/*
 * Sends text commands to a running game and checks the JSON that comes back, for good lines and
 * for lines that cannot be carried out.
 */
#include "playtest/commands.h"

#include "flows/flow_test.h"

namespace {

using Commands = FlowTest;

TEST_F(Commands, ABadLineIsAnsweredWithItsReasonAndTheGameGoesOn) {
  setup.preferences["greeting"] = "good day";
  StartAtLevel(1);
  for (const char* line : {"", "dance", "wait", "wait soon", "tap 1", "press nothing", "until UINobody 0.1",
                           "type 7 x", "press-text Nowhere", "shot /no/such/folder/picture.png"}) {
    const Json answer = RunCommand(*game, line);
    EXPECT_TRUE(answer["ok"] == false && answer["error"].IsString()) << line;
  }
  EXPECT_EQ(RunCommand(*game, "pref greeting").Text(), R"({"ok":true,"value":"good day"})");
  EXPECT_EQ(RunCommand(*game, "pref absent").Text(), R"({"ok":true,"value":null})");
  EXPECT_EQ(RunCommand(*game, "state")["screws"].Size(), 6u);
  // Winning after the bad lines shows that none of them disturbed the level.
  EXPECT_EQ(RunCommand(*game, "autoplay").Text(), R"({"ok":true,"result":"won"})");
}

// A window wires its buttons a moment after it opens.
TEST_F(Commands, AControlIsReachedOnlyOnceItsPressWouldBeHeard) {
  StartAtLevel(2);
  // The until line bridges the time between the window's opening and its button being wired;
  // pressing at once would come too early.
  for (const char* line :
       {"press settingBtn", "until UISetting/closeBtn", "press UISetting/closeBtn", "wait 1"})
    ASSERT_EQ(RunCommand(*game, line)["ok"], true) << line;
  EXPECT_THAT(RunCommand(*game, "state")["windows"].Text(), testing::Not(testing::HasSubstr("UISetting")));
}

}  // namespace
