/*
 * Writes a file with known words and rights, then lets a test check that both are still the same.
 */
#include "support/their_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr const char* content = "their own words\n";
constexpr fs::perms rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
constexpr uid_t nobody = 65534;

}  // namespace

TheirFile::TheirFile(std::string path) : path(std::move(path)) {
  std::ofstream(this->path) << content;
  // Set explicitly, since the umask has a say in the rights of a new file.
  fs::permissions(this->path, rights);
  if (geteuid() == 0) EXPECT_EQ(chown(this->path.c_str(), nobody, nobody), 0);
}

void TheirFile::ExpectUntouched() const {
  std::stringstream read;
  // A missing file reads as empty text, so the comparison fails.
  read << std::ifstream(path).rdbuf();
  EXPECT_EQ(read.str(), content) << path;
  EXPECT_EQ(fs::status(path).permissions(), rights) << path;
}
