/*
 * Holds a folder by locking a file in it, and maps the folder's device and inode numbers to that
 * open file. A second `FolderLock` on the same folder finds the file in the map and shares it. The
 * map has only weak pointers, so the file goes with the last `FolderLock`.
 */
#include "engine/data/folder_lock.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <map>

#include "engine/core/errors.h"
#include "engine/core/forever.h"
#include "engine/core/log.h"
#include "engine/data/private_file.h"

namespace {

using FolderKey = std::pair<dev_t, ino_t>;

/// By the folder itself rather than its name, which a link or a relative path may spell otherwise.
std::map<FolderKey, std::weak_ptr<const PrivateFile>>& lockFiles =
    Forever<std::map<FolderKey, std::weak_ptr<const PrivateFile>>>();

std::unique_ptr<PrivateFile> OpenLockFile(const std::string& path) {
  constexpr auto name = PrivateFile::Name::ownedByGame;
  try {
    return std::make_unique<PrivateFile>(path, O_RDWR, name);
  } catch (const PrivateFile::Unfit& unfit) {
    // The move is an argument of the warning, so it happens even while the log is off.
    Log::Warning("{} was moved to {}, since {}", path, PrivateFile::MoveAside(path), unfit.what());
    return std::make_unique<PrivateFile>(path, O_RDWR, name);
  }
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
  const std::string path = folder + "/" + fileName;
  std::unique_ptr<PrivateFile> opened;
  FolderKey key;
  bool isHeldElsewhere = false;
  try {
    PrivateFile::MakeFolder(folder);
    struct stat info;
    if (stat(folder.c_str(), &info) != 0) throw std::system_error(errno, std::generic_category(), folder);
    key = {info.st_dev, info.st_ino};
    file = lockFiles[key].lock();
    if (file) return;
    opened = OpenLockFile(path);
    isHeldElsewhere = !opened->TryLock();
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::not_a_directory) throw FatalError(folder + " is not a folder");
    // The store says once that progress cannot be saved; a lock would guard no writes.
    if (!PrivateFile::IsRefused(error)) Log::Warning("cannot hold {}: {}", path, error.what());
    // Leaves `file` null: the constructor succeeds, but the folder is not held.
    return;
  }
  if (isHeldElsewhere) {
    throw FatalError(folder + " is in use by another running program: one data folder serves one game");
  }
  file = std::move(opened);
  // Entered only once the lock is held, so a failed attempt leaves no file for a later
  // `FolderLock` to share.
  lockFiles[key] = file;
}
