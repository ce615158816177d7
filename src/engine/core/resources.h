#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

/// Assets by path: files of the asset folder, and objects that the content registers. Main thread only,
/// but for `FilePath` and `ReadFile`.
namespace Resources {

/// Where a file of the asset folder lies. That folder is where the installation put it, such as
/// share/boltfall beside the program's own folder, or else "assets" there, as in the build tree.
std::string FilePath(const std::string& path);

/// The bytes of a file of the asset folder, or nothing when there is no such file.
std::optional<std::string> ReadFile(const std::string& path);

namespace detail {
using Factory = std::function<std::shared_ptr<void>()>;
void Register(std::type_index type, const std::string& path, Factory factory);
std::shared_ptr<void> Load(std::type_index type, const std::string& path, const Factory& fromFile);
}  // namespace detail

/// Puts an asset under a path, in place of any before it. `make` runs at the first load.
template <class T>
void Register(const std::string& path, std::function<std::shared_ptr<T>()> make) {
  detail::Register(typeid(T), path, std::move(make));
}

/// The asset at a path, or null; every load of a path gives the same object. A type that is kept in files
/// has a static `LoadAsset(path)`, which adds its own file ending and gives null for a missing file.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
  detail::Factory fromFile;
  if constexpr (requires { T::LoadAsset(path); }) fromFile = [&path] { return T::LoadAsset(path); };
  return std::static_pointer_cast<T>(detail::Load(typeid(T), path, fromFile));
}

/// Ends the start of the program with one clear line.
[[noreturn]] void ThrowMissing(const std::string& path);

/// `Load` for an asset that the game cannot do without.
template <class T>
std::shared_ptr<T> Require(const std::string& path) {
  auto asset = Load<T>(path);
  if (!asset) ThrowMissing(path);
  return asset;
}

}  // namespace Resources
