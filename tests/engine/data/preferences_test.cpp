/*
 * Runs the preference store against real files in a temporary folder and reopens it to see what
 * reached the disk. The cases cover kinds and permissions, a writer process killed in mid-write,
 * damaged files, planted links and other odd files, and folders or disks that refuse writes. The
 * fixture closes the store after each test, and its log capture shows whether trouble was
 * reported, and how often.
 */
#include "engine/data/preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/platform/temporary_folder.h"
#include "support/log_capture.h"
#include "support/their_file.h"

namespace {

namespace fs = std::filesystem;

struct PreferenceStore : testing::Test {
  // This body runs before the members are destroyed, so the store lets go of its files while the
  // folder still exists.
  ~PreferenceStore() override { Preferences::Close(); }
  void Reopen() { Preferences::Open(folder / "data"); }

  TemporaryFolder folder;
  // Built from folder, so it has to be declared after it.
  std::string file = folder / "data/preferences.db";
  LogCapture log;
};

TEST_F(PreferenceStore, KeepsEntriesWithTheirKindsInPrivateFiles) {
  // The length is given because the text holds a zero byte, at which the plain constructor would
  // stop.
  const std::string odd("a'\0\xFF", 4);
  // Whatever the umask allows.
  const mode_t usualMask = umask(0);
  Reopen();
  Preferences::SetString(odd, odd);
  Preferences::SetString("digits", "12");
  Preferences::SetString("empty", "");
  Preferences::SetInt("number", -3);
  Preferences::SetInt("gone", 1);
  Preferences::Delete("gone");
  Preferences::Flush();
  EXPECT_EQ(fs::status(folder / "data").permissions(), fs::perms::owner_all);
  // Walks the whole folder, so that files the store keeps beside the main one are held to the same
  // permissions.
  for (const auto& entry : fs::directory_iterator(folder / "data")) {
    EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
  }
  umask(usualMask);

  Reopen();
  EXPECT_EQ(Preferences::GetString(odd), odd);
  EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
  // A text of digits is not converted: asking for a number gives the fallback 5, not 12.
  EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
  EXPECT_EQ(Preferences::GetInt("number"), -3);
  EXPECT_EQ(Preferences::AsText("number"), "-3");
  EXPECT_EQ(Preferences::AsText("gone"), std::nullopt);

  Preferences::DeleteAll();
  Reopen();
  EXPECT_FALSE(Preferences::Has("number"));
  EXPECT_EQ(log.Text(), "");
}

/// Spans many pages, so that a torn write would show.
std::string LongValue(int round) { return std::to_string(round) + std::string(30000, 'a' + round % 26); }

// Reports a round through the pipe once SetString has returned, so each number the parent reads
// stands for a finished write. There is no Flush: the write itself must outlast the process.
[[noreturn]] void WriteForever(int round, int reports) {
  for (;; ++round) {
    Preferences::SetString("record", LongValue(round));
    // Leaves without the exit handlers and static destructors that the fork copied from the
    // parent.
    if (write(reports, &round, sizeof round) < 0) _exit(1);
  }
}

TEST_F(PreferenceStore, SurvivesBeingKilledWithEveryFinishedWrite) {
  int finished = 0;
  // Kills sixteen writers, after 0, 13, 26 and so on up to 195 reports, to hit different moments
  // of a write.
  for (int writesBeforeKill = 0; writesBeforeKill < 200; writesBeforeKill += 13) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      Reopen();
      WriteForever(finished + 1, reports[1]);
    }
    // While the parent held this end open, reading would wait forever after the child's death
    // instead of reporting the end.
    close(reports[1]);
    // At the end of the pipe read returns 0 and leaves finished as it was, so it holds the last
    // round reported, also across kills.
    const auto hear = [&] { return read(reports[0], &finished, sizeof finished) > 0; };
    for (int heard = 0; heard < writesBeforeKill; ++heard) hear();
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (hear()) continue;
    close(reports[0]);

    Reopen();
    const std::string value = Preferences::GetString("record", LongValue(0));
    // The kill can fall between a write and its report, so one round more than reported is also
    // right. If nothing was ever written, the fallback is round 0, which matches finished at 0.
    // EXPECT_TRUE keeps the 30000 letters out of a failure message.
    EXPECT_TRUE(value == LongValue(finished) || value == LongValue(finished + 1)) << finished;
    // Nothing may be open in the parent at the next fork, since the child opens the store for
    // itself.
    Preferences::Close();
  }
  // The reports waited for add up to 13 * (0 + 1 + ... + 15) = 1560, so a lower number means that
  // writers failed early.
  EXPECT_GT(finished, 1000);
  EXPECT_EQ(log.Text(), "");
}

TEST_F(PreferenceStore, MovesADamagedFileAsideAndStartsAfresh) {
  std::vector<std::string> asides;
  for (const int damagedByte : {0, 4096}) {
    Reopen();
    Preferences::SetInt("level", 9);
    Preferences::Close();
    // Opening an fstream for reading and writing does not truncate, so the rest of the file stays.
    // The temporary closes at the end of the statement, which puts the bytes in place before the
    // store reopens.
    std::fstream(file).seekp(damagedByte) << std::string(200, 'x');

    Reopen();
    EXPECT_EQ(log.Count("is damaged"), std::ssize(asides) + 1);
    EXPECT_FALSE(Preferences::Has("level"));
    Preferences::SetInt("level", 1);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("level"), 1);
    asides.push_back(asides.empty() ? file + ".damaged" : file + ".damaged.2");
  }
  // The first is kept as it was when it was moved aside.
  for (const auto& aside : asides) EXPECT_EQ(fs::file_size(aside), fs::file_size(asides.back())) << aside;
  // The first file was damaged at byte 0, so an x at its start shows that the second did not
  // replace it.
  EXPECT_EQ(std::ifstream(asides[0]).seekg(0).get(), 'x');
}

TEST_F(PreferenceStore, NeverWritesThroughALinkOrIntoWhatIsNotAPlainFile) {
  struct Case {
    const char* what;
    const char* name;
    std::function<void(const std::string& at, const std::string& theirs)> make;
  };
  const std::vector<Case> cases = {
      {"a link to their file", "preferences.db",
       [](auto& at, auto& theirs) { fs::create_symlink(theirs, at); }},
      {"a link to nothing", "preferences.db",
       [](auto& at, auto&) { fs::create_symlink(at + ".nowhere", at); }},
      {"a link beside", "preferences.db-wal", [](auto& at, auto& theirs) { fs::create_symlink(theirs, at); }},
      {"a second name of theirs", "preferences.db",
       [](auto& at, auto& theirs) {
         // Without root nothing is planted. Then planted is not_found, and the checks below expect
         // neither a file moved aside nor a report.
         if (geteuid() == 0) fs::create_hard_link(theirs, at);
       }},
      {"a folder", "preferences.db", [](auto& at, auto&) { fs::create_directory(at); }},
      {"a pipe", "preferences.db", [](auto& at, auto&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Hides the fixture's capture, so that the count starts at zero for each case.
    const LogCapture log;
    const TemporaryFolder scene;
    const TheirFile theirs(scene / "theirs");
    const std::string at = scene / "data/" + each.name;
    fs::create_directory(scene / "data");
    each.make(at, theirs.Path());
    // Looks at the link itself, where status would follow it.
    const auto planted = fs::symlink_status(at).type();

    Preferences::Open(scene / "data");
    Preferences::SetString("token", "secret");
    Preferences::Flush();
    Preferences::Open(scene / "data");
    EXPECT_EQ(Preferences::GetString("token"), "secret");
    Preferences::Close();

    theirs.ExpectUntouched();
    // A write through the dangling link would have created its target.
    EXPECT_FALSE(fs::exists(at + ".nowhere"));
    // The part of the name after "preferences.db", either empty or "-wal", which the name of the
    // file moved aside ends with.
    const std::string side = std::string(each.name).substr(std::string_view("preferences.db").size());
    EXPECT_EQ(fs::symlink_status(scene / "data/preferences.db.damaged" + side).type(), planted);
    EXPECT_EQ(log.Count("is damaged"), planted == fs::file_type::not_found ? 0 : 1);
  }
}

TEST_F(PreferenceStore, PlaysOnWhenTheFolderCannotBeMade) {
  std::ofstream(folder / "data") << "a file in the way";
  Reopen();
  Preferences::SetInt("level", 2);
  Preferences::Flush();
  EXPECT_EQ(Preferences::GetInt("level"), 2);
  EXPECT_EQ(log.Count("cannot be saved"), 1);
}

TEST_F(PreferenceStore, ReportsAFullDiskOnceAndCatchesUpLater) {
  Reopen();
  // By default this signal ends the process when a write passes the size limit. Ignored, it lets
  // the write fail with an error, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowering the soft limit alone allows the process to raise it again.
  const rlimit full{0, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  Preferences::SetInt("level", 2);
  Preferences::SetInt("coins", 3);
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(Preferences::GetInt("level"), 2);
  EXPECT_EQ(log.Count("cannot be saved"), 1);

  Preferences::SetInt("coins", 4);
  Reopen();
  // The later write of coins also saved level, whose own write had failed.
  EXPECT_EQ(Preferences::GetInt("level"), 2);
}

}  // namespace
