#pragma once

#include <mutex>
#include <string>
#include <string_view>

/// Collects what is logged while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  /// Every line so far, each ended by a line break.
  std::string Text() const;

  int Count(std::string_view piece) const;
  bool Has(std::string_view piece) const { return Count(piece) > 0; }

 private:
  mutable std::mutex lock;
  std::string text;
  int sinkId;
};
