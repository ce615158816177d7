#include "standin/reward_server/loopback_server.h"

#include <httplib.h>

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t largestBody = 64 * 1024;
constexpr std::size_t longestPath = 256;
constexpr int threadCount = 8;

/// Also the longest that a silent caller can hold up the end of the server.
constexpr time_t patienceSeconds = 1;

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

std::string Lookup(const std::map<std::string, std::string>& texts, const std::string& name) {
  const auto found = texts.find(name);
  return found == texts.end() ? "" : found->second;
}

}  // namespace

std::string HttpCall::Parameter(const std::string& name) const { return Lookup(parameters, name); }
std::string HttpCall::Header(const std::string& name) const { return Lookup(headers, name); }

class LoopbackServer::Listener final : public httplib::Server {
 public:
  Listener() {
    new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    set_socket_options(ReuseAddressOnly);
    set_pre_routing_handler(RefuseUnbounded);
    set_payload_max_length(largestBody);
    set_tcp_nodelay(true);
    // A connection that was kept open would occupy its thread.
    set_keep_alive_max_count(1);
    set_keep_alive_timeout(patienceSeconds);
    set_read_timeout(patienceSeconds);
  }

  ~Listener() override {
    stop();
    if (thread.joinable()) thread.join();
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
