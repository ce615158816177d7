#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// Holds accepted connections on one thread of its own until each has sent its whole request, so that a
/// caller who sends nothing, or half a request, takes up a socket and never a thread that others wait for.
/// A connection that is not whole in time, or one too many, is closed.
class ConnectionGate {
 public:
  /// Called on the gate's thread with a connection whose request has come: the socket, now blocking, and
  /// the bytes read from it. It must not wait, and the socket is its to close.
  using Handover = std::function<void(int socket, std::string request)>;

  /// `largestBody` is the most that is waited for: a longer body is handed over with its head, to be refused.
  ConnectionGate(Handover handover, std::size_t largestBody);

  /// Closes the connections that are still held.
  ~ConnectionGate();

  /// Any thread.
  void Admit(int socket);

 private:
  struct Caller;

  void Run();
  void Take(int socket);
  void Read(int socket);
  void Release(int socket, bool isHandedOver);
  void CloseOverdue();

  const Handover handover;
  const std::size_t largestBody;
  const int poller;
  const int wake;

  std::mutex lock;
  std::vector<int> arrivals;
  bool isEnding = false;

  /// Only on the gate's thread.
  std::map<int, Caller> callers;
  std::thread thread;
};
