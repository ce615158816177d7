/*
 * Accepts connections on one thread, reads and records each request, then sends the fixed reply or
 * keeps the connection open. Callers are handled one after another, in the order they are
 * accepted. The list of requests is shared with the test under a lock, and the destructor stops
 * the thread before the members it uses go away.
 */
#include "support/raw_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// Tells whether the blank line after the headers has come, and as many body bytes as the headers
// announce. With "Content-Length: 5", 4 + 5 bytes are needed from the start of that blank line.
bool IsWhole(const std::string& request) {
  constexpr std::string_view lengthHeader = "Content-Length: ";
  const std::size_t headEnd = request.find("\r\n\r\n");
  if (headEnd == request.npos) return false;
  const std::size_t header = request.find(lengthHeader);
  // Without the header, find gives npos, which is greater than headEnd, so the request is whole at
  // its blank line.
  return header > headEnd ||
         request.size() >= headEnd + 4 + std::stoul(request.substr(header + lengthHeader.size()));
}

std::string ReadRequest(int caller) {
  std::string request;
  char bytes[4096];
  // One read may bring only part of a request. The loop also stops when the caller hangs up or the
  // read fails, and what came so far is kept.
  for (ssize_t count = 0; !IsWhole(request) && (count = read(caller, bytes, sizeof bytes)) > 0;) {
    request.append(bytes, count);
  }
  return request;
}

}  // namespace

RawServer::RawServer(std::optional<std::string> reply)
    : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* any = reinterpret_cast<sockaddr*>(&address);
  // The address names port 0, so the system picks a free one; getsockname then writes it back into
  // the address.
  if (bind(listener, any, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, any, &size) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  root = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  // Started last, once the socket listens and the root is set.
  thread = std::thread(&RawServer::Serve, this, std::move(reply));
}

RawServer::~RawServer() {
  // Wakes the thread out of accept, which then fails and ends its loop. The descriptor is closed
  // only after the join, so its number cannot be reused while the thread still holds it.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

std::string RawServer::Http(int status, const std::string& body, const std::string& headers) {
  return fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                     body.size(), headers, body);
}

std::vector<std::string> RawServer::Requests() const {
  const std::scoped_lock guard(lock);
  return requests;
}

void RawServer::Serve(const std::optional<std::string>& reply) {
  std::vector<int> waiting;
  for (int caller = 0; (caller = accept(listener, nullptr, nullptr)) >= 0;) {
    const std::string request = ReadRequest(caller);
    {
      const std::scoped_lock guard(lock);
      requests.push_back(request);
    }
    if (reply) {
      // MSG_NOSIGNAL turns a caller that has already hung up into an error here, where SIGPIPE
      // would end the whole test.
      send(caller, reply->data(), reply->size(), MSG_NOSIGNAL);
      close(caller);
    } else {
      // Kept open and unanswered until the server shuts down.
      waiting.push_back(caller);
    }
  }
  for (const int caller : waiting) close(caller);
}
