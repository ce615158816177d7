#include "support/server/test_reward_server.h"

#include "sdk/config/date_time_extend.h"
#include "sdk/wire/protocol.h"
#include "standin/reward_server/reward_service.h"

TestRewardServer::TestRewardServer() {
  // The service must exist before the listener, whose calls use it. The base URL is still empty in
  // ComeBack, which therefore asks for port 0; the address obtained is then stored.
  Restart();
  ComeBack();
  config.baseUrl = config.pushUrl = server->Root();
}

TestRewardServer::~TestRewardServer() {
  {
    const std::scoped_lock guard(lock);
    // Lets held requests finish, since their threads would otherwise wait for ever. The listener
    // is the last member and so is destroyed first, while the lock, rules and service still exist.
    held.clear();
  }
  released.notify_all();
}

std::int64_t TestRewardServer::StartingTime() {
  constexpr std::int64_t hour = 3'600'000, day = 24 * hour;
  // An hour early in the day's last hour, so that a test's minutes fall on one day.
  const std::int64_t wall = DateTimeExtend::UnixMilliseconds();
  // Days are counted in UTC: 23:30 becomes 22:30, while 22:59 stays.
  return wall % day >= day - hour ? wall - hour : wall;
}

void TestRewardServer::Restart() {
  const std::scoped_lock guard(lock);
  service = std::make_shared<RewardService>(config, folder.Path(), [this] { return now.load(); });
}

void TestRewardServer::Amend(const std::string& path, Json changes, int times) {
  const auto amend = [this, changes](const HttpCall& call) {
    // The service has already booked the request here; only the answer is changed, then sealed
    // again.
    Json answer = Unsealed(Serve(call).body);
    answer.Merge(changes);
    return Sealed(answer);
  };
  Handle(path, amend, times);
}

void TestRewardServer::Answer(const std::string& path, Json answer, int times) {
  Handle(path, [sealed = Sealed(answer)](const HttpCall&) { return sealed; }, times);
}

void TestRewardServer::Fail(const std::string& path, int times) {
  Handle(path, [](const HttpCall&) { return HttpAnswer{.status = 500}; }, times);
}

void TestRewardServer::LoseAnswer(const std::string& path, int times) {
  // The booking is made and the body is still sent, but under status 502.
  Handle(
      path, [this](const HttpCall& call) { return HttpAnswer{.status = 502, .body = Serve(call).body}; },
      times);
}

void TestRewardServer::Handle(const std::string& path, LoopbackServer::Handler handler, int times) {
  const std::scoped_lock guard(lock);
  // Replaces the earlier rule together with whatever count it had left.
  rules[path] = {std::move(handler), times};
}

void TestRewardServer::Hold(const std::string& path) {
  const std::scoped_lock guard(lock);
  held.insert(path);
}

void TestRewardServer::Restore(const std::string& path) {
  const std::scoped_lock guard(lock);
  rules.erase(path);
  held.erase(path);
  // Wakes every waiting request; those whose path is still held go back to waiting.
  released.notify_all();
}

void TestRewardServer::DropOut() { server.reset(); }

void TestRewardServer::ComeBack() {
  const int port =
      config.baseUrl.empty() ? 0 : std::stoi(config.baseUrl.substr(config.baseUrl.rfind(':') + 1));
  server = std::make_unique<LoopbackServer>([this](const HttpCall& call) { return Receive(call); }, port);
}

HttpAnswer TestRewardServer::Serve(const HttpCall& call) { return service->Answer(call); }

std::vector<TestRewardServer::Request> TestRewardServer::Requests(const std::string& path) const {
  const std::scoped_lock guard(lock);
  std::vector<Request> found = requests;
  if (path != anyPath) std::erase_if(found, [&](const Request& request) { return request.path != path; });
  return found;
}

HttpAnswer TestRewardServer::Receive(const HttpCall& call) {
  std::unique_lock guard(lock);
  requests.push_back({call, Unsealed(Protocol::FromUrlSafe(call.Parameter("info"))), Unsealed(call.body)});
  // The wait gives up the lock, so other requests and the test can go on. Rules are looked up
  // afterwards, so one set during the hold applies.
  released.wait(guard, [&] { return !held.contains(call.path) && !held.contains(anyPath); });

  LoopbackServer::Handler handler;
  for (const std::string& path : {call.path, std::string(anyPath)}) {
    Rule& rule = rules[path];
    // The path's own rule comes before the one for any path, and only the rule used is counted
    // down. With one use left on the path's rule, the first request takes it and the second falls
    // to the general rule. A path without a rule gets an empty entry here, with zero uses left.
    if (handler || rule.timesLeft == 0) continue;
    --rule.timesLeft;
    handler = rule.handler;
  }
  // A handler may take long or call back into this object, which would deadlock on a method that
  // takes the lock.
  guard.unlock();
  return handler ? handler(call) : Serve(call);
}

Json TestRewardServer::Unsealed(const std::string& text) const {
  try {
    return Json::Parse(Protocol::Unseal(text, config.aesKey));
  } catch (const std::runtime_error&) {
    // Text that cannot be decrypted or parsed gives a null value, so such requests are still
    // recorded.
    return {};
  }
}

HttpAnswer TestRewardServer::Sealed(const Json& answer) const {
  return {.body = Protocol::Seal(answer.Text(), config.aesKey)};
}
