#include "standin/reward_server/reward_server.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "sdk/config/date_time_extend.h"
#include "standin/reward_server/reward_service.h"

namespace {

/// A minute that passes on a simulated clock is a minute to the orders under review as well.
RewardService::Time WallOrGameTime() {
  return [wallStart = DateTimeExtend::UnixMilliseconds(), gameStart = Clock::Now()] {
    const std::int64_t played = std::llround((Clock::Now() - gameStart) * 1000);
    return std::max(DateTimeExtend::UnixMilliseconds(), wallStart + played);
  };
}

}  // namespace

RewardServer::RewardServer(const ServerConfig& config, const std::string& dataFolder, int port)
    : service(std::make_unique<RewardService>(config, dataFolder, WallOrGameTime())),
      server([this](const HttpCall& call) { return service->Answer(call); }, port) {}

RewardServer::~RewardServer() = default;
