#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

/// One of the game's programs, run apart as a player runs it: its standard input and output are pipes to
/// the test, and what it writes to standard error is kept. It is ended, if need be, when this object goes.
class RunningProgram {
 public:
  /// `name` is one of build/bin. Environment variables may be set in `environment`, as "NAME=value".
  RunningProgram(const std::string& name, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {});
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  /// Writes a line to it and gives the line it answers; empty when it has ended.
  std::string Ask(const std::string& line);

  /// Closes its input and waits for its end: its exit code, or -1 when a signal ended it.
  int Wait();

  /// Ends it at once, as a crash or a power cut would.
  void Kill();

  /// What it wrote to standard error, once it has ended.
  std::vector<std::string> ErrorLines() const;

 private:
  pid_t process = -1;
  FILE* input = nullptr;
  FILE* output = nullptr;
  FILE* errors = nullptr;
  int status = 0;
};
