#pragma once

#include <functional>
#include <vector>

namespace playtest {

inline constexpr int crashed = 255;
/// By SIGKILL.
inline constexpr int killed = -1;

/// Runs `job(0)` to `job(count - 1)`, each in a child process and as many at a time as there are cores, and
/// gives what they returned: 0 to 254, `crashed` or `killed`. The game lives in statics, so that is the only
/// way to run it afresh. Call it before this process has run a game of its own.
std::vector<int> RunInProcesses(int count, const std::function<int(int)>& job);

}  // namespace playtest
