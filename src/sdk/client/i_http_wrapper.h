#pragma once

#include "engine/async/task.h"
#include "sdk/wire/push_records.h"
#include "sdk/wire/referral_records.h"
#include "sdk/wire/reward_records.h"
#include "sdk/wire/strategy_records.h"
#include "sdk/wire/user_records.h"
#include "sdk/wire/withdrawal_records.h"

/// Resolves to the server's answer, whatever its code, or to nothing when the transport gave up. Ends with a
/// `CryptoError` or `JsonError` when the answer cannot be read.
template <class Response>
using Reply = Task<std::optional<Response>>;

/// The reward server as the game sees it; `HttpHandleManager::I` gives the one in use. A request record is
/// read before the call returns. Main thread only.
class IHttpWrapper {
 public:
  virtual ~IHttpWrapper() = default;

  virtual Reply<LoginResponseData> Login() = 0;
  virtual Reply<InfoResponseData> GetUserInfo() = 0;
  virtual Reply<ChangeCountryResponseListData> GetChangeCountryList() = 0;
  virtual Reply<ChangeCountryResponseData> ChangeCountry(const ChangeCountryRequestData& request) = 0;
  virtual Reply<RewardResponseData> Reward(const RewardRequestData& request) = 0;
  virtual Reply<WithdrawalResponseData> Withdrawal(const WithdrawalRequestData& request) = 0;
  virtual Reply<WithdrawalRecordResponseData> WithdrawalRecord(
      const WithdrawalRecordRequestData& request) = 0;
  virtual Reply<WithdrawalInfoResponseData> WithdrawalInfo() = 0;
  virtual Reply<WithdrawalOrderQueryResponseData> WithdrawalOrderQuery() = 0;
  virtual Reply<ADStrategyResponseData> Strategy(const ADStrategyRequestData& request) = 0;
  virtual Reply<IpInfoResponseData> IpInfo() = 0;
  virtual Reply<ProductReferralResponseData> ProductReferral() = 0;
  virtual Task<> Push(const PushRequestData& request) = 0;
};
