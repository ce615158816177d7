#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The game's log. Any thread may write to it.
namespace Log {

enum class Level { Info, Warning, Error };

/// Called under the log's lock on the writing thread, so it must not write to the log itself.
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view text);

/// While the log is off, nothing reaches standard error or a sink.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Gives the number that `RemoveSink` takes.
int AddSink(Sink sink);
void RemoveSink(int id);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
