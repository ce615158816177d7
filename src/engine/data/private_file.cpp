/*
 * Opens, checks and replaces files through POSIX calls, keeping written files to their owner. A
 * path is examined before it is opened, and the descriptor again afterwards, by the same test.
 * Replacing a whole file builds on that: a neighbour is written and synced, renamed over the old
 * file, and then the folder is synced. Failed system calls carry their errno in a
 * `std::system_error`, while an unsuitable thing at the path throws `Unfit`.
 */
#include "engine/data/private_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;
// Includes the set-user, set-group and sticky bits, so a file with one of those set does not count
// as owner-only.
constexpr mode_t allRights = 07777;
constexpr const char* symbolicLink = "it is a symbolic link";
constexpr const char* notAPlainFile = "it is not a plain file";

[[noreturn]] void Fail(const std::string& what, int error = errno) {
  throw std::system_error(error, std::generic_category(), what);
}

/// A hard link of someone else's file is refused, one of this user's own (a backup, say) is not, except at a
/// name that only the game makes.
void Refuse(const struct stat& info, PrivateFile::Name name) {
  if (S_ISLNK(info.st_mode)) throw PrivateFile::Unfit(symbolicLink);
  if (!S_ISREG(info.st_mode)) throw PrivateFile::Unfit(notAPlainFile);
  // One link means that the file has no other name, so the owner does not matter.
  if (info.st_nlink <= 1) return;
  if (name == PrivateFile::Name::ownedByGame) throw PrivateFile::Unfit("it is another name of a file");
  if (info.st_uid != geteuid()) throw PrivateFile::Unfit("it is another name of someone else's file");
}

// `lstat` looks at a link itself, so a dangling link counts as there. `info` is filled only when
// the answer is true.
bool IsThere(const std::string& path, struct stat& info) {
  if (lstat(path.c_str(), &info) == 0) return true;
  if (errno != ENOENT) Fail("cannot look at " + path);
  return false;
}

bool IsThere(const std::string& path) {
  struct stat info;
  return IsThere(path, info);
}

void Rename(const std::string& from, const std::string& to) {
  // The kernel checks and renames in one step, so a file that appears at `to` in the meantime
  // makes the call fail instead of being lost.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  // Some file systems cannot promise not to replace; the name was seen free a moment ago.
  if (errno == EINVAL && !IsThere(to) && std::rename(from.c_str(), to.c_str()) == 0) return;
  Fail("cannot move " + from + " to " + to);
}

}  // namespace

PrivateFile::PrivateFile(const std::string& path, int flags, Name name) {
  struct stat info;
  // A look first, so that a fifo or a device is never opened at all.
  if (IsThere(path, info)) Refuse(info, name);
  // O_RDONLY is zero on Linux and cannot be tested as a bit, hence the mask.
  const bool writes = (flags & O_ACCMODE) != O_RDONLY;
  // O_NOFOLLOW makes a link at the name fail with ELOOP, and O_NONBLOCK keeps a fifo swapped in
  // after the look from blocking the open.
  descriptor =
      open(path.c_str(), flags | (writes ? O_CREAT : 0) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, ownerOnly);
  if (descriptor < 0) {
    if (errno == ELOOP) throw Unfit(symbolicLink);
    // A folder opened for writing gives EISDIR; a fifo without a reader gives ENXIO.
    if (errno == EISDIR || errno == ENXIO) throw Unfit(notAPlainFile);
    Fail("cannot open " + path);
  }
  // The destructor does not run when a constructor throws, so the descriptor must be closed here.
  try {
    // Again on what was opened, since the name may have been swapped in between.
    if (fstat(descriptor, &info) != 0) Fail("cannot look at " + path);
    Refuse(info, name);
    // A file found with 0644 is narrowed to 0600. The call is skipped when the rights already fit.
    if (writes && (info.st_mode & allRights) != ownerOnly && fchmod(descriptor, ownerOnly) != 0) {
      Fail("cannot make " + path + " private");
    }
  } catch (...) {
    close(descriptor);
    throw;
  }
}

PrivateFile::~PrivateFile() { close(descriptor); }

std::uint64_t PrivateFile::Size() const {
  struct stat info;
  if (fstat(descriptor, &info) != 0) Fail("cannot look at a file");
  return static_cast<std::uint64_t>(info.st_size);
}

// Reads on from the descriptor's current position and leaves it at the end, so a second call on
// the same object gives only what was added since.
std::string PrivateFile::ReadAll() const {
  std::string content;
  std::array<char, 4096> buffer;
  for (;;) {
    const ssize_t count = read(descriptor, buffer.data(), buffer.size());
    if (count == 0) return content;
    if (count > 0) {
      content.append(buffer.data(), static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      Fail("cannot read a file");
    }
  }
}

void PrivateFile::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    // The kernel may take fewer bytes than offered: if it takes 4 of 10, the next round offers the
    // remaining 6. An interrupted call is tried again.
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
    } else if (count < 0 && errno != EINTR) {
      Fail("cannot write a file");
    }
  }
}

void PrivateFile::Sync() const {
  if (fsync(descriptor) != 0) Fail("cannot write a file through to the device");
}

bool PrivateFile::TryLock() const {
  while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // Another opening holds the lock, which is an answer and not an error.
    if (errno == EWOULDBLOCK) return false;
    if (errno != EINTR) Fail("cannot lock a file");
  }
  return true;
}

bool PrivateFile::IsRefused(const std::system_error& error) {
  const std::error_code code = error.code();
  return code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
         code == std::errc::read_only_file_system;
}

void PrivateFile::MakeFolder(const std::string& folder) {
  std::filesystem::path made;
  // For "/a/b" this tries "/", "/a" and "/a/b" in turn; those already there answer EEXIST.
  for (const auto& part : std::filesystem::path(folder)) {
    made /= part;
    if (mkdir(made.c_str(), S_IRWXU) == 0) {
      // The umask may have taken some of the owner's own rights.
      if (chmod(made.c_str(), S_IRWXU) != 0) Fail("cannot make " + made.string() + " private");
    } else if (errno != EEXIST) {
      Fail("cannot make the folder " + made.string());
    }
  }
  struct stat info;
  // EEXIST is also the answer for a plain file, so the end result is checked. `stat` follows
  // links, so a link to a folder will do.
  if (stat(folder.c_str(), &info) != 0) Fail("cannot look at " + folder);
  if (!S_ISDIR(info.st_mode)) Fail(folder, ENOTDIR);
}

void PrivateFile::Check(const std::string& path, Name name) {
  struct stat info;
  if (IsThere(path, info)) Refuse(info, name);
}

void PrivateFile::Prepare(const std::string& path) {
  struct stat info;
  if (IsThere(path, info)) {
    Refuse(info, Name::kept);
    if ((info.st_mode & allRights) == ownerOnly) return;
  }
  // Opening for writing does the work: the constructor creates the file or narrows its rights, and
  // the object closes it again.
  const PrivateFile made(path, O_WRONLY);
}

std::optional<std::string> PrivateFile::ReadWhole(const std::string& path) {
  if (!IsThere(path)) return std::nullopt;
  return PrivateFile(path, O_RDONLY).ReadAll();
}

void PrivateFile::WriteWhole(const std::string& path, std::string_view content) {
  // The new file would take the name of a link, but it could not take the place of a folder.
  Check(path);
  // In the same folder, since a rename cannot cross file systems.
  const std::string fresh = path + ".new";
  {
    const PrivateFile file(fresh, O_WRONLY | O_TRUNC, Name::ownedByGame);
    file.Write(content);
    // Must come before the rename; otherwise a power cut could leave the new name on content that
    // never reached the device.
    file.Sync();
  }
  if (std::rename(fresh.c_str(), path.c_str()) != 0) Fail("cannot replace " + path);
  // A bare file name has an empty parent path, which stands for the current folder.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  // The new name must reach the device too.
  const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle >= 0) {
    fsync(handle);
    close(handle);
  }
}

std::string PrivateFile::MoveAside(const std::string& path, std::initializer_list<std::string_view> sides) {
  // A name counts as taken if any side file's name is, so the whole set gets the same number. With
  // side "-wal", an existing "x.damaged-wal" sends everything to "x.damaged.2".
  const auto taken = [&](const std::string& aside) {
    if (IsThere(aside)) return true;
    for (const std::string_view side : sides) {
      if (IsThere(aside + std::string(side))) return true;
    }
    return false;
  };
  std::string aside = path + ".damaged";
  for (int number = 2; taken(aside); ++number) aside = path + ".damaged." + std::to_string(number);

  // The main file may be missing while its side files are there; they are moved all the same.
  if (IsThere(path)) Rename(path, aside);
  for (const std::string_view side : sides) {
    if (IsThere(path + std::string(side))) Rename(path + std::string(side), aside + std::string(side));
  }
  return aside;
}
