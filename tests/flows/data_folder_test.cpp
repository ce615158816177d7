/*
 * Checks how the game, the reward server and the playtest program treat the folder that keeps
 * their files: who may enter it, what happens to links and unfit entries, and who may use it at
 * one time. A test prepares the folder or its surroundings, runs the game from the test or as a
 * separate program, and then looks at the files past the game. Where nothing may be written,
 * snapshots from before and after are compared.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/canvas/text/text.h"
#include "engine/data/database.h"
#include "engine/scene/scenes.h"
#include "flows/online_test.h"
#include "playtest/screen_view.h"
#include "reward_ui/top_bar/rp_info_root.h"
#include "support/log_capture.h"
#include "support/running_program.h"
#include "support/their_file.h"

namespace {

namespace fs = std::filesystem;

using playtest::FindControl;
using testing::ElementsAre;
using testing::HasSubstr;

/// What the game, its store and the stand-ins keep.
constexpr const char* keptFiles[] = {"preferences.db", "reward-server.db", "analytics.jsonl",
                                     "device-ids.json"};

constexpr uid_t nobody = 65534;
/// No display and no sound, so that a game that does start ends at once.
const std::vector<std::string> headless{"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=x11",
                                        "SDL_AUDIODRIVER=none"};

// An empty file and one that cannot be opened both give an empty text.
std::string Read(const fs::path& file) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

/// Each name in the folder with its content, rights and time of change, to see that nothing was written.
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    struct stat info;
    // Describes a link itself and not its target. The mode holds type and rights in one number: a
    // regular file with 0600 gives 33152.
    lstat(entry.path().c_str(), &info);
    contents[entry.path().filename()] = std::to_string(info.st_mode) + " " +
                                        std::to_string(info.st_mtim.tv_sec) + "." +
                                        std::to_string(info.st_mtim.tv_nsec) + " " + Read(entry.path());
  }
  return contents;
}

/// The level in the stored player record, read past the game.
int StoredLevel(const std::string& folder) {
  Database store(folder + "/preferences.db");
  const Json::List rows = store.Run("SELECT value FROM entries WHERE key = 'GAMEDataSave'");
  // 0 stands for a store without a record. The stored value is itself JSON text, so it is parsed
  // once more.
  return rows.empty() ? 0 : Json::Parse(rows.at(0)["value"].AsString())["lv"].AsInt();
}

/// Expects a program that was refused: one line that names `what`, and a failure.
void ExpectRefused(RunningProgram& program, const std::string& what) {
  // A program that did start is ended, as it would otherwise run on.
  if (!program.Ask("").empty()) program.Kill();
  EXPECT_EQ(program.Wait(), EXIT_FAILURE);
  EXPECT_THAT(program.ErrorLines(), ElementsAre(HasSubstr(what)));
}

struct DataFolder : FlowTest {
  // data is declared further down but is initialised before this body runs, from the base class's
  // folder.
  DataFolder() { setup.dataDir = data; }

  void PlayUntilWon() {
    while (Autoplay(*game) != playtest::Outcome::Won) {
      game->Until("UILose/closeBtn");
      game->Press("UILose/closeBtn");
    }
    game->Wait(1);
  }

  std::string data = folder / "data";
};

TEST_F(DataFolder, HoldsPrivateFilesWhateverTheUmaskAndWritesThroughNoLink) {
  // With a umask of 0 nothing is taken from the rights a file is created with, so the modes
  // checked below are the program's own choice. The old mask has to come back, as it holds for the
  // whole process.
  const mode_t usualMask = umask(0);
  fs::create_directory(data);
  std::vector<TheirFile> theirs;
  for (const std::string name : keptFiles) {
    // Every kept name starts out as a link to a file outside the folder, which the game must leave
    // alone.
    fs::create_symlink(theirs.emplace_back(folder / ("theirs." + name)).Path(), data + "/" + name);
  }
  StartAtLevel(2);
  game->Wait(3);
  game.reset();
  umask(usualMask);

  for (const TheirFile& file : theirs) file.ExpectUntouched();
  // symlink_status does not follow links, so a link that is still in place fails here.
  for (const std::string name : keptFiles)
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data + "/" + name)));
  for (const auto& entry : fs::directory_iterator(data)) {
    if (entry.is_symlink()) {
      // A link may remain only under a name that marks it as set aside.
      EXPECT_NE(entry.path().string().find(".damaged"), std::string::npos) << entry;
    } else {
      EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }
  }
}

TEST_F(DataFolder, ThatTheGameMakesOnlyItsOwnerCanEnter) {
  const mode_t usualMask = umask(0);
  StartAtLevel(2);
  umask(usualMask);
  EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
}

struct FolderRights : DataFolder, testing::WithParamInterface<mode_t> {};

TEST_P(FolderRights, OfAFolderThatIsThereAreKept) {
  fs::create_directory(data);
  // Set by chmod because the mode given when a folder is made is cut by the umask.
  chmod(data.c_str(), GetParam());
  StartAtLevel(2).Wait(2);
  game.reset();
  struct stat info;
  ASSERT_EQ(stat(data.c_str(), &info), 0);
  // The mask drops the file type and keeps the rights with the sticky bit: 041777 becomes 01777.
  EXPECT_EQ(info.st_mode & 07777, GetParam());
}

// Shared with everyone as /tmp is, shared with a group, and made read-only by its owner.
INSTANTIATE_TEST_SUITE_P(DataFolder, FolderRights, testing::Values(01777, 0750, 0500));

TEST_F(DataFolder, ServesOneRunningGameAndIsFreeAgainOnceThatGameIsKilled) {
  StartAtLevel(5);
  // A second copy started while the first still plays level 5, as a second click on the menu entry would.
  RunningProgram second("playtest", {"--data-dir", data});
  second.Ask("until hintBtn 30");
  second.Ask("wait 2");
  PlayUntilWon();
  ASSERT_EQ(StoredLevel(data), 6);
  // It uses a prop, which writes its record of level 5.
  second.Ask("press hintBtn");
  second.Ask("wait 1");
  EXPECT_EQ(second.Wait(), EXIT_FAILURE);
  EXPECT_THAT(second.ErrorLines(), ElementsAre(HasSubstr(data)));
  // Had the second copy saved its own level 5, the win would be lost and 5 would stand here.
  EXPECT_EQ(StoredLevel(data), 6);

  const auto before = Contents(data);
  for (const char* name : {"boltfall", "reward-server", "playtest"}) {
    RunningProgram copy(name, {"--data-dir", data}, headless);
    ExpectRefused(copy, data);
  }
  EXPECT_EQ(Contents(data), before);

  game.reset();
  RunningProgram killed("playtest", {"--data-dir", data});
  // Waits for play to begin, so that the kill hits a game that holds the folder and has no chance
  // to tidy up.
  ASSERT_EQ(killed.Ask("until hintBtn 30"), R"({"ok":true})");
  killed.Kill();
  RunningProgram next("playtest", {"--data-dir", data});
  EXPECT_EQ(next.Ask("until hintBtn 30"), R"({"ok":true})");
  EXPECT_THAT(next.Ask("state"), HasSubstr(R"("level":6)"));
  EXPECT_EQ(next.Wait(), 0);
}

TEST_F(DataFolder, ThatMayOnlyBeReadShowsTheSavedProgressSaysOnceThatItIsNotSavedAndWritesNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser can run the game as another user";
  InAnEarlierRun([&] { StartAtLevel(7).Wait(2); });
  // Its owner lets everyone read it, as a folder on a read-only medium would.
  chmod(folder.Path().c_str(), 0711);
  chmod(data.c_str(), 0755);
  for (const auto& entry : fs::directory_iterator(data)) chmod(entry.path().c_str(), 0644);
  const auto before = Contents(data);

  // Without a level from the test, LEVEL 7 has to come from the stored record.
  setup.level.reset();
  // Which tells of each file that cannot be written.
  setup.settings["Debug"] = true;
  InAnEarlierRun([&] {
    // The group goes first: once the user is no longer root, setgid would be refused.
    ASSERT_EQ(setgid(nobody), 0);
    ASSERT_EQ(setuid(nobody), 0);
    const LogCapture log;
    Start().UntilPlayable();
    game->Wait(5);
    EXPECT_THAT(playtest::ShownTexts(), testing::Contains("LEVEL 7"));
    EXPECT_EQ(log.Count("cannot be saved"), 1) << log.Text();
    EXPECT_EQ(log.Count("cannot write " + data + "/analytics.jsonl"), 1) << log.Text();
  });
  EXPECT_EQ(Contents(data), before);
}

TEST_F(DataFolder, WritesThroughNoSecondNameOfAFileAtANameThatOnlyTheGameMakes) {
  const std::vector<std::string> names{"preferences.db-wal",     "preferences.db-shm",
                                       "preferences.db-journal", "reward-server.db-wal",
                                       "reward-server.db-shm",   "device-ids.json.new"};
  fs::create_directory(data);
  constexpr const char* words = "my own words\n";
  for (const std::string& name : names) {
    const fs::path mine = folder / ("mine." + name);
    std::ofstream(mine) << words;
    // The group's read right makes a change of rights visible too, as the game keeps its own files
    // at 0600.
    fs::permissions(mine, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A hard link is the same file under another name, so writing through it would change mine,
    // and a check for symbolic links would not notice it.
    fs::create_hard_link(mine, data + "/" + name);
  }
  StartAtLevel(2).Wait(3);
  game.reset();
  for (const std::string& name : names) {
    const fs::path mine = folder / ("mine." + name);
    EXPECT_EQ(Read(mine), words) << name;
    EXPECT_EQ(fs::status(mine).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
        << name;
  }
}

TEST_F(DataFolder, ThatIsEmptyOrAFileIsRefusedWithOneLineAndNothingIsWritten) {
  // A home of its own, so that a fall-back to the usual folders would show up in the snapshot.
  const TemporaryFolder home;
  const std::string file = home / "a file";
  std::ofstream(file) << "in the way";
  const std::vector<std::string> environment{"HOME=" + home.Path(),
                                             "XDG_DATA_HOME=" + home / "share",
                                             "DISPLAY=",
                                             "WAYLAND_DISPLAY=",
                                             "SDL_VIDEODRIVER=x11",
                                             "SDL_AUDIODRIVER=none"};
  const auto before = Contents(home.Path());
  for (const char* name : {"boltfall", "reward-server", "playtest"}) {
    for (const std::string& dataDir : {std::string(), file}) {
      RunningProgram program(name, {"--data-dir", dataDir}, environment);
      // An empty folder name cannot be quoted, so the message has to name the option instead.
      ExpectRefused(program, dataDir.empty() ? "--data-dir" : file);
    }
  }
  EXPECT_EQ(Contents(home.Path()), before);
}

// Something put at a path that the game wants for a file, before its first run.
struct UnfitName {
  const char* name;
  const char* at;
  void (*make)(const std::string& path);
};

struct DeviceIds : OnlineTest, testing::WithParamInterface<UnfitName> {};

TEST_P(DeviceIds, ThatCannotBeWrittenBesideTheStoreLeaveTheSameDeviceWhoseCoinsShow) {
  GetParam().make(folder / GetParam().at);
  // Carries the amount shown in the first run over to the second.
  const std::string coinsFile = folder / "coins seen";
  InAnEarlierRun([&] {
    StartAtLevel(2);
    game->Until("boxBtn", 60);
    game->Press("boxBtn");
    ASSERT_TRUE(game->WaitFor([] { return FindControl("btnGain") || FindControl("closeBtn"); }));
    game->Press(FindControl("btnGain") ? "btnGain" : "closeBtn");
    game->Wait(4);
    ASSERT_GT(Record().udCoin(), 0);
    std::ofstream(coinsFile) << Scenes::FindFirst<RpInfoRoot>()->txtFRB->text;
  });
  StartAtLevel(2).Wait(3);
  // Gathers the ids sent in both runs; a device that was made anew would add a second one.
  std::set<std::string> devices;
  for (const auto& request : server.Requests()) {
    if (request.device.IsObject()) devices.insert(request.device["androidId"].AsString());
  }
  EXPECT_EQ(devices.size(), 1u);
  EXPECT_NE(Read(coinsFile), "0");
  EXPECT_TRUE(Shows(Read(coinsFile)));
}

// The first three rows block the name used for a new file, the last two the file itself. Opening a
// FIFO normally waits for the other end, so a plain open could hang, and the link points to a
// target that the test does not create.
INSTANTIATE_TEST_SUITE_P(
    DataFolder, DeviceIds,
    testing::Values(UnfitName{"FolderInPlaceOfTheNewFile", "device-ids.json.new",
                              [](const std::string& path) { fs::create_directory(path); }},
                    UnfitName{"FifoInPlaceOfTheNewFile", "device-ids.json.new",
                              [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
                    UnfitName{"LinkInPlaceOfTheNewFile", "device-ids.json.new",
                              [](const std::string& path) { fs::create_symlink(path + ".elsewhere", path); }},
                    UnfitName{"FolderInPlaceOfTheFile", "device-ids.json",
                              [](const std::string& path) { fs::create_directory(path); }},
                    UnfitName{"FifoInPlaceOfTheFile", "device-ids.json",
                              [](const std::string& path) { mkfifo(path.c_str(), 0600); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
