/*
 * Creates a uniquely named folder under the system's temporary directory and deletes its whole
 * tree on destruction.
 */
#include "engine/platform/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/errors.h"

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "boltfall-XXXXXX") {
  // mkdtemp writes the final name over the X's in `path` itself.
  if (!mkdtemp(path.data())) throw FatalError("cannot create the folder " + path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}
