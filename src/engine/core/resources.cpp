#include "engine/core/resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/core/forever.h"

namespace Resources {
namespace {

struct Entry {
  detail::Factory factory;
  std::shared_ptr<void> asset;
};

using Entries = std::map<std::pair<std::type_index, std::string>, Entry>;

/// Relative to the program's own folder, so that an installation may move as a whole, unless the installation
/// named an absolute folder. Only a program in the build tree has no installed assets beside it.
std::filesystem::path FindRoot() {
  const auto programs = std::filesystem::canonical("/proc/self/exe").parent_path();
  const auto installed = (programs / BOLTFALL_INSTALLED_ASSETS).lexically_normal();
  std::error_code ignored;
  return std::filesystem::is_directory(installed, ignored) ? installed : programs.parent_path() / "assets";
}

}  // namespace

std::string FilePath(const std::string& path) {
  static const auto root = FindRoot();
  return root / path;
}

std::optional<std::string> ReadFile(const std::string& path) {
  const std::string place = FilePath(path);
  std::error_code ignored;
  std::ifstream file(place, std::ios::binary);
  if (!file || !std::filesystem::is_regular_file(place, ignored)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void detail::Register(std::type_index type, const std::string& path, Factory factory) {
  Forever<Entries>()[{type, path}] = {.factory = std::move(factory)};
}

std::shared_ptr<void> detail::Load(std::type_index type, const std::string& path, const Factory& fromFile) {
  Entry& entry = Forever<Entries>()[{type, path}];
  const Factory& make = entry.factory ? entry.factory : fromFile;
  if (!entry.asset && make) entry.asset = make();
  return entry.asset;
}

void ThrowMissing(const std::string& path) { throw FatalError("missing asset: " + FilePath(path)); }

}  // namespace Resources
