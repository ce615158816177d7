#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// A loopback socket that sends every caller the same bytes, sound HTTP or not, and hangs up.
class RawServer {
 public:
  /// Without a reply it keeps each caller waiting for ever.
  explicit RawServer(std::optional<std::string> reply);
  ~RawServer();

  /// A whole answer. `headers` are lines that each end in CR LF.
  static std::string Http(int status, const std::string& body, const std::string& headers = "");

  /// An address at which every connection is refused.
  static std::string DeadRoot() { return "http://127.0.0.1:1"; }

  const std::string& Root() const { return root; }

  /// Each request as it was sent.
  std::vector<std::string> Requests() const;

 private:
  void Serve(const std::optional<std::string>& reply);

  int listener;
  std::string root;
  mutable std::mutex lock;
  std::vector<std::string> requests;
  std::thread thread;
};
