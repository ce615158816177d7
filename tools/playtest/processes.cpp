/*
 * Runs a job once per index, each in a forked child, and gathers the exit codes. The parent maps
 * process ids to indices, and starts another child whenever one ends and jobs remain.
 */
#include "playtest/processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <thread>

namespace playtest {
namespace {

pid_t Start(const std::function<int(int)>& job, int index) {
  // Otherwise the child would inherit text still in the buffers, and it would be printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  if (child > 0) return child;

  int result = crashed;
  try {
    result = job(index);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
  }
  std::fflush(nullptr);
  // Not `exit`: what the parent owns, such as its temporary folders, is not the child's to clean up.
  std::_Exit(result);
}

}  // namespace

std::vector<int> RunInProcesses(int count, const std::function<int(int)>& job) {
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  // Children may end in any order, so results go by index. One ended by a signal other than
  // SIGKILL keeps this `crashed`.
  std::vector<int> results(count, crashed);
  std::map<pid_t, int> running;
  for (int next = 0; next < count || !running.empty();) {
    if (next < count && running.size() < cores) {
      running[Start(job, next)] = next;
      ++next;
      continue;
    }
    // Reached only when all cores are taken or no job is left to start.
    int status = 0;
    const auto ended = running.extract(wait(&status));
    if (ended && WIFEXITED(status)) results[ended.mapped()] = WEXITSTATUS(status);
    if (ended && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) results[ended.mapped()] = killed;
  }
  return results;
}

}  // namespace playtest
