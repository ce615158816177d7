#include "support/prompt_end.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace {

/// For `prepare`, which may start a game.
constexpr int preparingMs = 120'000;

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define THREAD_SANITIZED
#endif
#endif

/// ThreadSanitizer holds every exit with threads left for a second of its own, to catch races there.
#ifdef THREAD_SANITIZED
constexpr int sanitizerPauseMs = 1000;
#else
constexpr int sanitizerPauseMs = 0;
#endif

}  // namespace

bool EndsWithin(double seconds, const std::function<void()>& prepare, const std::function<void()>& end) {
  int told[2];
  if (pipe(told) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    close(told[0]);
    prepare();
    const char byte = 1;
    if (write(told[1], &byte, 1) != 1) std::_Exit(EXIT_FAILURE);
    if (end) end();
    std::exit(EXIT_SUCCESS);
  }
  close(told[1]);
  if (child < 0) return close(told[0]), false;
  pollfd telling{.fd = told[0], .events = POLLIN};
  char byte = 0;
  const bool isTold = poll(&telling, 1, preparingMs) == 1 && read(told[0], &byte, 1) == 1;
  close(told[0]);

  const int ending = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
  pollfd awaited{.fd = ending, .events = POLLIN};
  const bool isEnded =
      isTold && ending >= 0 && poll(&awaited, 1, static_cast<int>(seconds * 1000) + sanitizerPauseMs) == 1;
  if (ending >= 0) close(ending);
  if (!isEnded) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // Whatever its exit status: the leak check of a sanitizer counts what the child took over from threads
  // of the parent's, which the fork left behind, as lost.
  return isEnded && WIFEXITED(status);
}
