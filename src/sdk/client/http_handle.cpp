/*
 * Forwards the game's calls to the shared `HttpRequest`, adding no state, retry or error handling
 * of its own. The functions are not coroutines: they hand back the very task they receive, so
 * waits and errors in it reach the caller unchanged.
 */
#include "sdk/client/http_handle.h"

#include <stdexcept>

#include "sdk/client/http_request.h"

Reply<LoginResponseData> HttpHandle::Login() { return HttpRequest::I()->Login(); }

Reply<InfoResponseData> HttpHandle::GetUserInfo() {
  // Leaves the call itself rather than the task, so a caller has to guard the call and not just
  // the wait.
  throw std::logic_error("GetUserInfo is not implemented.");
}

Reply<ChangeCountryResponseListData> HttpHandle::GetChangeCountryList() {
  return HttpRequest::I()->GetChangeCountryList();
}

Reply<ChangeCountryResponseData> HttpHandle::ChangeCountry(const ChangeCountryRequestData& request) {
  return HttpRequest::I()->ChangeCountry(request);
}

Reply<RewardResponseData> HttpHandle::Reward(const RewardRequestData& request) {
  return HttpRequest::I()->Reward(request);
}

Reply<WithdrawalResponseData> HttpHandle::Withdrawal(const WithdrawalRequestData& request) {
  return HttpRequest::I()->Withdrawal(request);
}

Reply<WithdrawalRecordResponseData> HttpHandle::WithdrawalRecord(const WithdrawalRecordRequestData& request) {
  return HttpRequest::I()->WithdrawalRecord(request);
}

Reply<WithdrawalInfoResponseData> HttpHandle::WithdrawalInfo() { return HttpRequest::I()->WithdrawalInfo(); }

Reply<WithdrawalOrderQueryResponseData> HttpHandle::WithdrawalOrderQuery() {
  // The operation of this name in `HttpRequest` takes a request record, for which this signature
  // has no parameter.
  throw std::logic_error("WithdrawalOrderQuery is not implemented.");
}

Reply<ADStrategyResponseData> HttpHandle::Strategy(const ADStrategyRequestData& request) {
  return HttpRequest::I()->Strategy(request);
}

Reply<IpInfoResponseData> HttpHandle::IpInfo() { return HttpRequest::I()->IpInfo(); }

Reply<ProductReferralResponseData> HttpHandle::ProductReferral() {
  return HttpRequest::I()->ProductReferral();
}

Task<> HttpHandle::Push(const PushRequestData& request) { return HttpRequest::I()->Push(request); }
