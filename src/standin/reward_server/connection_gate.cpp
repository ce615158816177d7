#include "standin/reward_server/connection_gate.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace {

using Moment = std::chrono::steady_clock::time_point;

/// Ample for a request from this machine, which comes at once.
constexpr auto patience = std::chrono::seconds(5);

constexpr std::size_t longestHead = 16 * 1024;

/// Far more than the game ever has open, and far below the process's share of descriptors.
constexpr std::size_t mostCallers = 2048;

constexpr int tickMs = 250;

void SetBlocking(int socket, bool isBlocking) {
  const int flags = fcntl(socket, F_GETFL);
  fcntl(socket, F_SETFL, isBlocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

/// The body's length as the head gives it, 0 when it gives none, and none when the head gives it in a form
/// other than plain digits, which the server's library may read as another length. The name counts only
/// where a header line begins, not inside another header's value.
std::optional<std::size_t> ContentLength(std::string_view head) {
  constexpr std::string_view name = "\r\ncontent-length:";
  std::string lower(head);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::size_t at = lower.find(name);
  if (at == lower.npos) return 0;
  std::size_t length = 0;
  std::size_t i = lower.find_first_not_of(" \t", at + name.size());
  for (; i < lower.size() && lower[i] >= '0' && lower[i] <= '9'; ++i) {
    length = std::min<std::size_t>(length * 10 + (lower[i] - '0'), SIZE_MAX / 20);
  }
  i = lower.find_first_not_of(" \t", i);
  if (i < lower.size() && lower[i] != '\r') return std::nullopt;
  return length;
}

}  // namespace

struct ConnectionGate::Caller {
  std::string bytes;
  Moment deadline;
};

ConnectionGate::ConnectionGate(Handover handover, std::size_t largestBody)
    : handover(std::move(handover)),
      largestBody(largestBody),
      poller(epoll_create1(EPOLL_CLOEXEC)),
      wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      thread([this] { Run(); }) {}

ConnectionGate::~ConnectionGate() {
  {
    const std::scoped_lock guard(lock);
    isEnding = true;
  }
  const std::uint64_t one = 1;
  (void)!write(wake, &one, sizeof one);
  thread.join();
  for (const int socket : arrivals) close(socket);
  for (const auto& [socket, caller] : callers) close(socket);
  close(wake);
  close(poller);
}

void ConnectionGate::Admit(int socket) {
  {
    const std::scoped_lock guard(lock);
    if (!isEnding) {
      arrivals.push_back(socket);
      socket = -1;
    }
  }
  if (socket >= 0) return (void)close(socket);
  const std::uint64_t one = 1;
  (void)!write(wake, &one, sizeof one);
}

void ConnectionGate::Run() {
  epoll_event wakeEvent{.events = EPOLLIN, .data = {.fd = wake}};
  epoll_ctl(poller, EPOLL_CTL_ADD, wake, &wakeEvent);
  epoll_event events[64];
  for (;;) {
    const int count = epoll_wait(poller, events, std::size(events), tickMs);
    std::vector<int> taken;
    {
      const std::scoped_lock guard(lock);
      if (isEnding) return;
      taken.swap(arrivals);
    }
    for (int i = 0; i < count; ++i) {
      if (events[i].data.fd == wake) {
        std::uint64_t ignored;
        (void)!read(wake, &ignored, sizeof ignored);
      } else if (callers.contains(events[i].data.fd)) {
        Read(events[i].data.fd);
      }
    }
    for (const int socket : taken) Take(socket);
    CloseOverdue();
  }
}

void ConnectionGate::Take(int socket) {
  SetBlocking(socket, false);
  epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
  if (epoll_ctl(poller, EPOLL_CTL_ADD, socket, &event) != 0) return (void)close(socket);
  callers[socket] = {.deadline = std::chrono::steady_clock::now() + patience};
  if (callers.size() > mostCallers) {
    const auto oldest = std::ranges::min_element(callers, [](const auto& one, const auto& other) {
      return one.second.deadline < other.second.deadline;
    });
    Release(oldest->first, false);
  }
  // Bytes may have come before it was watched.
  if (callers.contains(socket)) Read(socket);
}

void ConnectionGate::Read(int socket) {
  std::string& bytes = callers.at(socket).bytes;
  char buffer[16 * 1024];
  ssize_t count = 0;
  while ((count = recv(socket, buffer, sizeof buffer, 0)) > 0) bytes.append(buffer, count);
  const bool isOver = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);

  const std::size_t headEnd = bytes.find("\r\n\r\n");
  if (headEnd == bytes.npos) {
    if (isOver || bytes.size() > longestHead) Release(socket, false);
    return;
  }
  const auto length = ContentLength(std::string_view(bytes).substr(0, headEnd));
  if (!length) return Release(socket, false);
  const bool isWhole = *length > largestBody || bytes.size() - headEnd - 4 >= *length;
  if (isWhole || isOver) Release(socket, isWhole);
}

void ConnectionGate::Release(int socket, bool isHandedOver) {
  epoll_ctl(poller, EPOLL_CTL_DEL, socket, nullptr);
  std::string bytes = std::move(callers.at(socket).bytes);
  callers.erase(socket);
  if (!isHandedOver) return (void)close(socket);
  SetBlocking(socket, true);
  handover(socket, std::move(bytes));
}

void ConnectionGate::CloseOverdue() {
  const Moment now = std::chrono::steady_clock::now();
  std::vector<int> overdue;
  for (const auto& [socket, caller] : callers) {
    if (caller.deadline <= now) overdue.push_back(socket);
  }
  for (const int socket : overdue) Release(socket, false);
}
