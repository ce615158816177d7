#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

struct HttpCall {
  /// The server's own address: "http://127.0.0.1:PORT".
  std::string root;
  std::string method;
  std::string path;

  /// As it was sent, with its "?".
  std::string query;
  std::map<std::string, std::string> parameters;

  /// By lower-case name.
  std::map<std::string, std::string> headers;
  std::string body;

  /// The empty text for one that is missing.
  std::string Parameter(const std::string& name) const;
  std::string Header(const std::string& name) const;
};

struct HttpAnswer {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain";
};

/// Serves HTTP to this machine alone, on threads of its own, for as long as it lives.
class LoopbackServer {
 public:
  /// Called on several threads at once. An exception is answered with status 500.
  using Handler = std::function<HttpAnswer(const HttpCall&)>;

  /// Port 0 picks a free one. Throws `FatalError` when the port cannot be had.
  explicit LoopbackServer(Handler handler, int port = 0);
  ~LoopbackServer();

  /// "http://127.0.0.1:PORT".
  const std::string& Root() const { return root; }

 private:
  class Listener;

  std::string root;
  std::unique_ptr<Listener> listener;
};
