#pragma once

#include "foundation/singleton/singleton.h"
#include "sdk/client/i_http_wrapper.h"

/// Gives canned successes a frame later, for work without a server; it stores nothing, not even the token.
/// `GetUserInfo`, `WithdrawalOrderQuery`, `IpInfo`, `ProductReferral` and `Push` are not offered and throw
/// `std::logic_error` at once.
class BaseHttpHandle final : public IHttpWrapper, public OrvixUtils::Singleton<BaseHttpHandle> {
 public:
  Reply<LoginResponseData> Login() override;
  Reply<InfoResponseData> GetUserInfo() override;
  Reply<ChangeCountryResponseListData> GetChangeCountryList() override;
  Reply<ChangeCountryResponseData> ChangeCountry(const ChangeCountryRequestData& request) override;
  Reply<RewardResponseData> Reward(const RewardRequestData& request) override;
  Reply<WithdrawalResponseData> Withdrawal(const WithdrawalRequestData& request) override;
  Reply<WithdrawalRecordResponseData> WithdrawalRecord(const WithdrawalRecordRequestData& request) override;
  Reply<WithdrawalInfoResponseData> WithdrawalInfo() override;
  Reply<WithdrawalOrderQueryResponseData> WithdrawalOrderQuery() override;
  Reply<ADStrategyResponseData> Strategy(const ADStrategyRequestData& request) override;
  Reply<IpInfoResponseData> IpInfo() override;
  Reply<ProductReferralResponseData> ProductReferral() override;
  Task<> Push(const PushRequestData& request) override;
};
