#include "standin/reward_server/loopback_server.h"

#include <httplib.h>
#include <poll.h>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "standin/reward_server/connection_gate.h"

namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t largestBody = 64 * 1024;
constexpr std::size_t longestPath = 256;
constexpr int threadCount = 8;

/// For a caller whose request has come, to take the answer. Also the longest that one can hold up the end
/// of the server.
constexpr int patienceMs = 1000;

HttpCall ToCall(const httplib::Request& request, const std::string& root) {
  HttpCall call{.root = root, .method = request.method, .path = request.path, .body = request.body};
  call.query = request.target.substr(std::min(request.target.find('?'), request.target.size()));
  call.parameters.insert(request.params.begin(), request.params.end());
  for (const auto& [name, value] : request.headers) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    call.headers[lower] = value;
  }
  return call;
}

/// The library's size limit covers neither chunked nor compressed bodies, and it matches paths recursively.
httplib::Server::HandlerResponse RefuseUnbounded(const httplib::Request& request,
                                                 httplib::Response& response) {
  if (request.path.size() <= longestPath && !request.has_header("Transfer-Encoding") &&
      !request.has_header("Content-Encoding")) {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  response.status = 400;
  return httplib::Server::HandlerResponse::Handled;
}

/// The library would also share the port with any other server that asks for it.
void ReuseAddressOnly(socket_t socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

/// A connection whose request has been read already, by the gate.
class ReadStream final : public httplib::Stream {
 public:
  ReadStream(int socket, std::string request) : sock(socket), request(std::move(request)) {}

  bool is_readable() const override { return at < request.size() || Waits(POLLIN); }
  bool is_writable() const override { return Waits(POLLOUT); }

  ssize_t read(char* ptr, size_t size) override {
    if (at < request.size()) {
      const std::size_t count = std::min(size, request.size() - at);
      std::copy_n(request.data() + at, count, ptr);
      at += count;
      return static_cast<ssize_t>(count);
    }
    return Waits(POLLIN) ? recv(sock, ptr, size, 0) : -1;
  }

  ssize_t write(const char* ptr, size_t size) override {
    return Waits(POLLOUT) ? send(sock, ptr, size, MSG_NOSIGNAL) : -1;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { ip = loopback, port = 0; }
  void get_local_ip_and_port(std::string& ip, int& port) const override { ip = loopback, port = 0; }
  socket_t socket() const override { return sock; }

 private:
  bool Waits(short event) const {
    pollfd watched{.fd = sock, .events = event};
    return poll(&watched, 1, patienceMs) > 0 && (watched.revents & event) != 0;
  }

  int sock;
  std::string request;
  std::size_t at = 0;
};

std::string Lookup(const std::map<std::string, std::string>& texts, const std::string& name) {
  const auto found = texts.find(name);
  return found == texts.end() ? "" : found->second;
}

}  // namespace

std::string HttpCall::Parameter(const std::string& name) const { return Lookup(parameters, name); }
std::string HttpCall::Header(const std::string& name) const { return Lookup(headers, name); }

/// The library gives each connection a thread from the moment it is accepted, so that a few hundred that
/// stay silent would keep all others waiting. Here the gate holds them until their request has come, and
/// only then does a thread take one.
class LoopbackServer::Listener final : public httplib::Server {
 public:
  Listener() {
    new_task_queue = [] { return new AtOnce(); };
    set_socket_options(ReuseAddressOnly);
    set_pre_routing_handler(RefuseUnbounded);
    set_payload_max_length(largestBody);
    set_tcp_nodelay(true);
  }

  ~Listener() override {
    stop();
    if (thread.joinable()) thread.join();
    gate.reset();
    workers.shutdown();
  }

  int Bind(int port) {
    const int bound = port == 0 ? bind_to_any_port(loopback) : bind_to_port(loopback, port) ? port : -1;
    if (bound < 0) throw FatalError(fmt::format("cannot listen on {}:{}", loopback, port));
    // The library's queue of five is shorter than one screen's burst of picture downloads.
    ::listen(svr_sock_, SOMAXCONN);
    return bound;
  }

  void Start() {
    thread = std::thread([this] {
      listen_after_bind();
      ended = true;
    });
    // Until it runs, a request to stop would be lost.
    while (!is_running() && !ended) std::this_thread::yield();
  }

 private:
  /// Runs the library's hand-over of an accepted connection on its own thread, which only admits it.
  class AtOnce final : public httplib::TaskQueue {
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
  };

  bool process_and_close_socket(socket_t sock) override {
    gate->Admit(sock);
    return true;
  }

  void Serve(int sock, std::string request) {
    ReadStream stream(sock, std::move(request));
    bool isClosed = false;
    process_request(stream, true, isClosed, nullptr);
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
  }

  httplib::ThreadPool workers{threadCount};
  std::unique_ptr<ConnectionGate> gate = std::make_unique<ConnectionGate>(
      [this](int sock, std::string request) {
        workers.enqueue(
            [this, sock, request = std::move(request)]() mutable { Serve(sock, std::move(request)); });
      },
      largestBody);
  std::thread thread;
  std::atomic<bool> ended = false;
};

LoopbackServer::LoopbackServer(Handler handler, int port) : listener(std::make_unique<Listener>()) {
  root = fmt::format("http://{}:{}", loopback, listener->Bind(port));
  const auto serve = [this, handler](const httplib::Request& request, httplib::Response& response) {
    HttpAnswer answer{.status = 500};
    try {
      answer = handler(ToCall(request, root));
    } catch (const std::exception& error) {
      Log::Error("The stand-in server failed on {}: {}", request.path, error.what());
    }
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType);
  };
  listener->Get(".*", serve).Post(".*", serve);
  listener->Start();
}

LoopbackServer::~LoopbackServer() = default;
