#pragma once

#include <array>
#include <deque>
#include <mutex>
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class RecyclingList;
class Text;

struct LogEntry {
  Log::Level level;
  std::string text;
};

/// Shows the latest lines of the log inside the game, from its waking on and across scenes. Collapsed, it is
/// only a small button that counts them.
class LogConsole : public Component {
 public:
  static constexpr std::size_t mostEntries = 500;

  Ref<SceneObject> opener;
  Ref<SceneObject> panel;
  Ref<Text> countText;
  /// Its rows carry a `LogConsoleRow`.
  Ref<RecyclingList> list;
  /// The chosen line at length.
  Ref<Text> detailText;

  void OpenConsole();
  void CloseConsole();
  void ClearConsole();

 protected:
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override { Log::RemoveSink(sinkId); }

 private:
  /// Any thread.
  void Receive(Log::Level level, std::string_view text);
  void ShowEntries(bool toEnd);

  int sinkId = 0;
  std::mutex lock;
  std::deque<LogEntry> entries;
  bool hasChanged = true;
};

/// One line of the console's list.
class LogConsoleRow : public Component {
 public:
  Ref<Text> label;
  /// By `Log::Level`.
  std::array<Color, 3> colors;

  void ShowLogLine();

 protected:
  bool OnMessage(const Message& message) override;

 private:
  void ScrollCellContent(const LogEntry& shown);

  std::string text;
};
