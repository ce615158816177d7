#pragma once

#include <memory>
#include <string>

class PrivateFile;

/// This process's hold on a data folder. Two programs that kept one folder at once would each write what
/// they hold in memory over the other's, so a process that asks for a folder that another one holds is
/// refused. Within one process the hold is shared, since the game and the stand-in server inside it keep
/// the same folder. The kernel lets go when the process ends, however it ends, so a killed game leaves
/// nothing to clear away. Main thread only.
class FolderLock {
 public:
  /// The file in the folder whose lock is the hold. It is never written.
  static constexpr const char* fileName = "running.lock";

  /// Makes `folder` when it is missing. Throws a `FatalError` that names the folder when another process
  /// holds it or when it is no folder. A folder that this user may not write is not held, since nothing can
  /// be written there either.
  explicit FolderLock(const std::string& folder);

 private:
  /// The locked file, shared by every hold of the folder in this process. None when it is not held.
  std::shared_ptr<const PrivateFile> file;
};
