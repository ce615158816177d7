#pragma once

#include <string>

#include "app/settings.h"

/// One run of the whole game: it wires the layers together and asks for the first scene. The caller then
/// steps the engine, with a window or without. One to a process.
class Session {
 public:
  Session(const Settings& settings, const std::string& dataDir);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
};
