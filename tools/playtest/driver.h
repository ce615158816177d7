#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/data/folder_lock.h"
#include "engine/data/json.h"
#include "engine/platform/temporary_folder.h"
#include "engine/render/texture.h"

class Display;
class Session;

namespace playtest {

/// How a run begins. Without a `dataDir` it gets a fresh one.
struct Setup : Options {
  std::uint64_t seed = 1;

  /// Starts with this level saved, and past the guide when it is above 1.
  std::optional<int> level;

  /// Stored first. A text that is a whole number is stored as one.
  std::map<std::string, std::string> preferences;

  /// Laid over the settings, after `configFile`.
  Json settings = Json::Object();
};

/// The whole game, booted as a player boots it, on a simulated clock and with no window. It acts only
/// through pointer and key events. What cannot be done throws `std::runtime_error`, saying why. Points are
/// pixels from the top left. One to a process.
class Driver {
 public:
  static constexpr double frameSeconds = 1.0 / 60;
  static constexpr double patience = 20;

  explicit Driver(const Setup& setup = {});
  ~Driver();

  void Step();
  void Wait(double seconds);

  /// False when the condition still fails after `seconds`.
  bool WaitFor(const std::function<bool()>& condition, double seconds = patience);

  /// Until a window of that class is open or a press would reach a control of that name.
  void Until(const std::string& name, double seconds = patience);

  /// Until a level is on the table and takes taps.
  void UntilPlayable();

  /// `name` may be "Class/name", which looks only below that component.
  void Press(const std::string& name);
  void PressText(const std::string& text);

  /// Takes two frames.
  void Tap(Vec2 point);

  /// All in the input of one frame, as a hasty finger gives them. The game takes one press a frame, so
  /// this takes a frame for each.
  void TapTogether(const std::vector<Vec2>& points);
  void Drag(Vec2 from, Vec2 to);

  /// Replaces the text of the reachable input field that is `index`-th from the top.
  void Type(int index, const std::string& text);

  Json State() const;
  const std::vector<std::string>& OpenedLinks() const { return openedLinks; }
  const std::string& DataDir() const { return dataDir; }

  /// Steps one frame and gives its picture.
  Texture Picture();
  void Shot(const std::string& file);

  /// Made at the first use, offscreen.
  Display& GetDisplay();

  /// When set, it runs each frame in place of the plain, undrawn `Engine::Step`.
  std::function<void()> runFrame;

  /// When set, it runs after each frame, to look at what the frame has done.
  std::function<void()> afterFrame;

 private:
  glm::ivec2 size;
  std::optional<TemporaryFolder> ownFolder;
  std::string dataDir;
  /// Taken before the first entry is stored.
  std::optional<FolderLock> lock;
  std::vector<std::string> openedLinks;
  std::unique_ptr<Display> display;
  std::unique_ptr<Session> session;
};

/// Throws when it cannot be written.
void WritePng(const Texture& picture, const std::string& file);

}  // namespace playtest
