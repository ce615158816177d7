/*
 * Tries the reward server in two forms: inside the game, where the frames that the test runs move
 * a withdrawal from review to completion, and as a separate program that is started, logged in to
 * over HTTP and stopped.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>

#include "app/session.h"
#include "engine/core/resources.h"
#include "engine/platform/temporary_folder.h"
#include "sdk/client/http_request.h"
#include "sdk/record/os_data_manager.h"
#include "support/frames.h"
#include "support/network.h"
#include "support/server/client_setup.h"

namespace {

TEST(RewardServer, RunsInsideTheGameOnItsClockWhenNoOtherIsNamed) {
  const TemporaryFolder folder;
  const Session session(LoadSettings(""), folder.Path());
  ASSERT_TRUE(RunOnlineUntil([] { return OSDataManager::I()->IsLogin(); }));
  HttpRequest& api = *HttpRequest::I();
  for (int video = 0; video < 3; ++video) Await(api.Reward({}));
  Await(api.Withdrawal(
      {.withdrawalType = 1, .accountNo = "a", .paymentProviderId = 1, .paymentProviderItemId = 101}));
  // Asks the server afresh on each call, so the checks see the order before and after the wait.
  const auto status = [&] { return Await(api.WithdrawalRecord({}))->data.value().record.at(0).status; };
  EXPECT_EQ(status(), OrderStatus::underReview);
  RunFor(120);
  EXPECT_EQ(status(), OrderStatus::completed);
}

TEST(RewardServer, AsAProgramItTellsItsAddressServesAndEndsCleanly) {
  const TemporaryFolder folder;
  // The shell prints its process number, then `exec` puts the server in its place under the same
  // number, so the signal below reaches the server itself.
  const std::string command =
      "echo $$; exec '" + Resources::FilePath("../bin/reward-server") + "' --data-dir " + folder.Path();
  FILE* output = popen(command.c_str(), "r");
  int process = 0;
  int port = 0;
  ASSERT_EQ(std::fscanf(output, "%d listening on http://127.0.0.1:%d", &process, &port), 2);

  ServerConfig config = LoadSettings("");
  config.baseUrl = "http://127.0.0.1:" + std::to_string(port);
  SetUpClient(config);
  EXPECT_EQ(Await(HttpRequest::I()->Login()).value_or(LoginResponseData()).code, "2000");
  kill(process, SIGTERM);
  // A status of 0 means that the server handled the signal and exited normally; death by the
  // signal would give another value.
  EXPECT_EQ(pclose(output), 0);
}

}  // namespace
