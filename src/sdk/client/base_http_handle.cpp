/*
 * Serves sample records in place of a reward server, without any network access. An offered
 * operation builds its record and passes it to `Succeed`, which wraps it in a success answer and
 * yields it after one frame, so callers still go through a real wait. The operations not on offer
 * go through `Refuse` instead. Request arguments are ignored, so what a caller asks for never
 * changes the sample it gets.
 */
#include "sdk/client/base_http_handle.h"

#include <stdexcept>

#include "foundation/tools/my_random.h"

namespace {

// Takes the record by value, so that it lives in the coroutine's own frame. Callers pass
// temporaries, which are gone once their return statement ends, and a reference to one could
// dangle.
template <class Data>
Reply<ResponseOf<Data>> Succeed(Data data) {
  ResponseOf<Data> answer;
  answer.code = AnswerCode::success;
  answer.data = std::move(data);
  co_await NextFrame();
  co_return answer;
}

// Being `[[noreturn]]`, it can be the whole body of a function that promises a `Reply`. Such a
// function is no coroutine, so the exception leaves the call itself and there is never a task to
// await.
[[noreturn]] void Refuse(const std::string& operation) {
  throw std::logic_error(operation + " is not implemented.");
}

WithdrawalInfoData IndonesianInfo() {
  return {
      .udAmount = 200, .udAvailableAmount = 200, .udCoin = 1000, .countryCode = "ID", .currencyCode = "IDR"};
}

WithdrawalInfoData BrazilianInfo() {
  // Every amount below follows from this rate: 1000 coins give 0.1 BRL, 50'000 give 5 and 500'000
  // give 50.
  constexpr float coinsPerReal = 10'000;
  PaymentProviders provider{.id = 1};
  for (const int coins : {1000, 5000, 10'000, 50'000, 100'000, 500'000}) {
    // The size is read before the new item is added, so the ids run from 1 to 6 in the order of
    // the coin list.
    provider.items.push_back({.id = static_cast<int>(provider.items.size()) + 1,
                              .amount = static_cast<float>(coins) / coinsPerReal,
                              .coin = coins,
                              .currencyCode = "BRL",
                              .remainTimes = 1,
                              .allTimes = 1,
                              .type = AmountType::fixed});
  }
  // 1000 coins at the rate above are 0.1 BRL, so the two figures agree and equal the smallest
  // item.
  return {.udAmount = 0.1f,
          .udAvailableAmount = 0.1f,
          .udCoin = 1000,
          .countryCode = "BR",
          .currencyCode = "BRL",
          .paymentProviders = {provider}};
}

WithdrawalRecordData SampleOrder(int id, int status) {
  return {.amount = 200,
          .coin = 1000,
          .status = status,
          .createTime = "2025-01-01 12:00",
          .orderId = id,
          .currencyCode = "IDR",
          .countryCode = "ID"};
}

}  // namespace

Reply<LoginResponseData> BaseHttpHandle::Login() {
  return Succeed(LoginData{.accessToken = "123456789",
                           .udCoin = 1000,
                           .udAmount = 200,
                           .countryCode = "ID",
                           .currencyCode = "IDR"});
}

Reply<InfoResponseData> BaseHttpHandle::GetUserInfo() { Refuse("GetUserInfo"); }

Reply<ChangeCountryResponseListData> BaseHttpHandle::GetChangeCountryList() {
  return Succeed(ChangeCountryListData{{{.countryCode = "BR", .countryName = "Brazil"},
                                        {.countryCode = "ID", .countryName = "Indonesia"},
                                        {.countryCode = "RU", .countryName = "Russia"}}});
}

Reply<ChangeCountryResponseData> BaseHttpHandle::ChangeCountry(const ChangeCountryRequestData&) {
  return Succeed(CountryResponseData{});
}

Reply<RewardResponseData> BaseHttpHandle::Reward(const RewardRequestData&) {
  // The totals are those of the `Login` sample plus this reward: 200 + 20 = 220 and 1000 + 100 =
  // 1100. A second call gives the same totals again.
  return Succeed(RewardData{
      .udAmount = "220", .rewardAmount = "20", .udCoin = "1100", .rewardCoin = "100", .currencyCode = "IDR"});
}

Reply<WithdrawalResponseData> BaseHttpHandle::Withdrawal(const WithdrawalRequestData&) {
  return Succeed(WithdrawalData{});
}

Reply<WithdrawalRecordResponseData> BaseHttpHandle::WithdrawalRecord(const WithdrawalRecordRequestData&) {
  // The ids run downwards and two different statuses occur, but all three orders share one
  // `createTime`, so sorting by time cannot tell them apart.
  return Succeed(WithdrawalRecordListData{{SampleOrder(3, OrderStatus::underReview),
                                           SampleOrder(2, OrderStatus::completed),
                                           SampleOrder(1, OrderStatus::completed)}});
}

Reply<WithdrawalInfoResponseData> BaseHttpHandle::WithdrawalInfo() {
  // Drawn anew on each call, so two calls in a row may name different countries, while `Login`
  // stays with "ID".
  return Succeed(OrvixUtils::MyRandom::Bool() ? IndonesianInfo() : BrazilianInfo());
}

Reply<WithdrawalOrderQueryResponseData> BaseHttpHandle::WithdrawalOrderQuery() {
  Refuse("WithdrawalOrderQuery");
}

Reply<ADStrategyResponseData> BaseHttpHandle::Strategy(const ADStrategyRequestData&) {
  const MAXID units{.REWARDED_VIDEO = {"00000000000000d1"}, .INTERSTITIAL = {"00000000000000d2"}};
  return Succeed(ADStrategyData{.earningSwitch = 1, .adConf = AdConf{.MAX_ID = units}});
}

Reply<IpInfoResponseData> BaseHttpHandle::IpInfo() { Refuse("IpInfo"); }

Reply<ProductReferralResponseData> BaseHttpHandle::ProductReferral() { Refuse("ProductReferral"); }

Task<> BaseHttpHandle::Push(const PushRequestData&) { Refuse("Push"); }
