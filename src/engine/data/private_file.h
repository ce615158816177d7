#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

/// A file that only its owner can read or write, opened without following a symbolic link at its name. What
/// the game keeps must not reach a file elsewhere, however the data folder was tampered with. Calls throw
/// `PrivateFile::Unfit` or `std::system_error`. Any thread; one object on one thread at a time.
class PrivateFile {
 public:
  /// Something other than a plain file stands at the path, or another name of someone else's file. The text
  /// says which, without the path.
  struct Unfit : std::runtime_error {
    using runtime_error::runtime_error;
  };

  /// Who may have put a file at a name.
  enum class Name {
    /// One the player keeps, which may also have a name of the player's own, such as a backup.
    kept,
    /// One that only the game makes (a side file, a file being replaced, the lock): any second name of a
    /// file there is someone's doing, and writing would reach a file that the game did not make.
    ownedByGame,
  };

  /// Opens `path` for `flags` (O_RDONLY, or O_WRONLY or O_RDWR with O_APPEND, O_TRUNC), making it when it is
  /// missing and `flags` write. A file opened for writing is left readable and writable by its owner alone;
  /// reading alone changes nothing, so a store may be read where it may not be written.
  PrivateFile(const std::string& path, int flags, Name name = Name::kept);
  ~PrivateFile();
  PrivateFile(const PrivateFile&) = delete;
  PrivateFile& operator=(const PrivateFile&) = delete;

  std::uint64_t Size() const;
  std::string ReadAll() const;
  void Write(std::string_view bytes) const;

  /// Waits until what was written is on the device.
  void Sync() const;

  /// Takes the file's exclusive lock for as long as any descriptor of this opening lives; false when another
  /// opening holds it. The kernel lets go when the process ends, however it ends.
  bool TryLock() const;

  /// True for an error that says this user may not change the file or folder, as for another user's or one
  /// on a read-only medium.
  static bool IsRefused(const std::system_error& error);

  /// Makes `folder` and its missing parents, which only their owner can enter whatever the umask. A folder
  /// that is already there keeps its rights: its owner chose them, and they may be shared, as /tmp's are.
  static void MakeFolder(const std::string& folder);

  /// Throws `Unfit` when `path` is there and unfit. Opens nothing.
  static void Check(const std::string& path, Name name = Name::kept);

  /// Makes `path` when it is missing and takes the rights of others away from it. It is opened only for a
  /// change, since closing any descriptor of a file drops the locks that the process holds on it.
  static void Prepare(const std::string& path);

  /// `path`'s content, or nothing when it is missing.
  static std::optional<std::string> ReadWhole(const std::string& path);

  /// Replaces `path`'s content so that a crash at any moment leaves either the old or the new. It is written
  /// to `path` + ".new" first, a name of the game's own.
  static void WriteWhole(const std::string& path, std::string_view content);

  /// Renames `path`, and each of its side files `path` + `side` that is there, to the first name that holds
  /// nothing yet: `path` + ".damaged", then ".damaged.2" and on. Gives the new name of `path`. A link is
  /// moved itself, never what it points to.
  static std::string MoveAside(const std::string& path, std::initializer_list<std::string_view> sides = {});

 private:
  int descriptor = -1;
};
