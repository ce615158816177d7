/*
 * Writes each message to standard error and then to the sinks in order of their numbers, all under
 * one lock, so that messages from several threads do not mix. The on/off flag is atomic and read
 * before the lock is taken, so a log that is off costs no waiting.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

#include "engine/core/forever.h"

namespace Log {
namespace {

struct Output {
  std::mutex lock;
  std::map<int, Sink> sinks;
  int lastId = 0;
};

std::atomic<bool> isEnabled = true;

const char* Prefix(Level level) {
  if (level == Level::Error) return "error: ";
  return level == Level::Warning ? "warning: " : "";
}

}  // namespace

void Write(Level level, std::string_view text) {
  if (!isEnabled) return;
  auto& output = Forever<Output>();
  const std::scoped_lock hold(output.lock);
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  for (const auto& [id, sink] : output.sinks) sink(level, text);
}

void SetEnabled(bool enabled) { isEnabled = enabled; }

bool IsEnabled() { return isEnabled; }

int AddSink(Sink sink) {
  auto& output = Forever<Output>();
  const std::scoped_lock hold(output.lock);
  // Numbers start at 1 and are not given twice, so a stale one removes nothing.
  output.sinks[++output.lastId] = std::move(sink);
  return output.lastId;
}

void RemoveSink(int id) {
  auto& output = Forever<Output>();
  const std::scoped_lock hold(output.lock);
  output.sinks.erase(id);
}

}  // namespace Log
