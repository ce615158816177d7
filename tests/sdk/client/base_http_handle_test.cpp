/*
 * Asks the base handle for forty withdrawal answers, each there only once frames have run, and
 * checks that a push throws in the call itself.
 */
#include "sdk/client/base_http_handle.h"

#include <gmock/gmock.h>

#include <map>

#include "support/frames.h"

namespace {

TEST(BaseHttpHandle, SucceedsAFrameLaterAndRefusesAtOnceWhatItDoesNotOffer) {
  IHttpWrapper& server = *BaseHttpHandle::I();
  std::map<std::string, std::size_t> providersByCurrency;
  for (int round = 0; round < 40; ++round) {
    const auto reply = server.WithdrawalInfo();
    ASSERT_FALSE(reply.IsDone());
    RunFrames();
    const WithdrawalInfoResponseData answer = reply.Result().value();
    EXPECT_EQ(answer.code, "2000");
    providersByCurrency[answer.data->currencyCode] = answer.data->paymentProviders.size();
  }
  // The map keeps one provider count per currency, so the forty rounds must between them have
  // given both.
  EXPECT_THAT(providersByCurrency, testing::ElementsAre(testing::Pair("BRL", 1), testing::Pair("IDR", 0)));
  EXPECT_THROW(server.Push({}), std::logic_error);
}

}  // namespace
