#pragma once

#include <atomic>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <set>

#include "engine/platform/temporary_folder.h"
#include "sdk/config/server_config.h"
#include "standin/reward_server/loopback_server.h"

class RewardService;

/// The real stand-in reward server on a loopback port, with its own key, salt and ledger. A test can bend
/// its answers path by path and see what it was sent. Point a game at it by laying `Settings()` over the
/// settings.
class TestRewardServer {
 public:
  struct Request : HttpCall {
    /// Decrypted and parsed; null when that fails.
    Json device;
    Json json;
  };

  /// As a path: every one that has no rule of its own.
  static constexpr const char* anyPath = "";
  static constexpr int always = INT_MAX;

  TestRewardServer();
  ~TestRewardServer();

  const std::string& Root() const { return config.baseUrl; }
  const ServerConfig& Config() const { return config; }
  Json Settings() const { return ToJsonValue(config); }

  // A rule takes the place of the path's earlier one, and holds for its next `times` requests.

  /// Serves the request as usual, then lays `changes` over the answer: `{"data": {"earningSwitch": 0}}`.
  void Amend(const std::string& path, Json changes, int times = always);

  /// Gives this answer, encrypted, and books nothing: `{"code": "4001"}`.
  void Answer(const std::string& path, Json answer, int times = always);

  /// Gives an HTTP error and books nothing. Also for pictures: "/pictures/icon_pond.png".
  void Fail(const std::string& path, int times = always);

  /// Serves the request as usual, but an HTTP error arrives in place of the answer.
  void LoseAnswer(const std::string& path, int times = always);

  /// `handler` runs on the server's threads, and may call `Serve`.
  void Handle(const std::string& path, LoopbackServer::Handler handler, int times = always);

  /// Leaves requests unanswered until `Restore`; they are served then.
  void Hold(const std::string& path);

  /// Ends the path's rule and hold.
  void Restore(const std::string& path);

  /// Stops listening, so that a connection is refused as by a machine that is not there, until `ComeBack`
  /// listens again on the same port. Only while no request is under way.
  void DropOut();
  void ComeBack();

  /// What the stand-in itself answers.
  HttpAnswer Serve(const HttpCall& call);

  /// In the order of their arrival.
  std::vector<Request> Requests(const std::string& path = anyPath) const;

  /// The server's clock stands at the time it was made, near enough to the client's for its stamps to be
  /// taken, and moves only by this.
  void PassSeconds(int seconds) { now += std::int64_t{seconds} * 1000; }
  std::int64_t NowMilliseconds() const { return now; }

  /// Starts afresh on the same ledger and port. Only while no request is under way.
  void Restart();

 private:
  struct Rule {
    LoopbackServer::Handler handler;
    int timesLeft = 0;
  };

  static std::int64_t StartingTime();

  HttpAnswer Receive(const HttpCall& call);
  Json Unsealed(const std::string& text) const;
  HttpAnswer Sealed(const Json& answer) const;

  TemporaryFolder folder;
  ServerConfig config{.aesKey = "dGVzdC1rZXktMTIzNDU2Nw==", .signSalt = "test_salt_123456"};
  std::atomic<std::int64_t> now = StartingTime();

  mutable std::mutex lock;
  std::condition_variable released;
  std::map<std::string, Rule> rules;
  std::set<std::string> held;
  std::vector<Request> requests;

  std::shared_ptr<RewardService> service;
  std::unique_ptr<LoopbackServer> server;
};
