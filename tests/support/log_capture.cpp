/*
 * Registers a log sink that appends lines under a lock, and removes it on destruction because the
 * sink points at this object. Readers work on a copy.
 */
#include "support/log_capture.h"

#include "engine/core/log.h"

LogCapture::LogCapture()
    : sinkId(Log::AddSink([this](Log::Level, std::string_view line) {
        // Lines may come from any thread that logs, while a test is reading.
        const std::scoped_lock hold(lock);
        text.append(line).push_back('\n');
      })) {}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

std::string LogCapture::Text() const {
  const std::scoped_lock hold(lock);
  return text;
}

int LogCapture::Count(std::string_view piece) const {
  const std::string all = Text();
  int count = 0;
  // Moves on by one character, so overlapping matches count: "aa" is found twice in "aaa".
  for (auto at = all.find(piece); at != std::string::npos; at = all.find(piece, at + 1)) ++count;
  return count;
}
