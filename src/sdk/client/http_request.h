#pragma once

#include <functional>

#include "foundation/singleton/singleton.h"
#include "sdk/client/http.h"
#include "sdk/client/i_http_wrapper.h"

/// The core of the reward-server client: addresses, the cipher and the wait for a token. All operations but
/// `Login`, `GetUserInfo`, `WithdrawalOrderQuery` and `IpInfo` wait until a token is stored. One that finds
/// none, and no login to bring one, begins a renewal; it resolves to nothing, unsent, when the renewal that
/// it waits for gives up. Main thread only.
class HttpRequest : public OrvixUtils::Singleton<HttpRequest> {
 public:
  HttpRequest();

  /// The query of every request, with the device record stamped anew.
  std::string urlBase() const;

  /// Kept in the reward record. An empty token counts as one, but is not sent.
  const std::optional<std::string>& access_token() const;
  void SetAccessToken(std::optional<std::string> token);

  /// Whether a login that is under way, or still to come, may store a token. A renewal of the token clears
  /// it when it gives up, and sets it again when it begins.
  bool IsTokenExpected() const { return isTokenExpected; }
  void SetTokenExpected(bool expected) { isTokenExpected = expected; }

  /// No token is stored, and no login is to bring one.
  bool HasGivenUpOnToken() const { return !access_token() && !isTokenExpected; }

  /// Begins a renewal of the token; set by the controller. A request that finds no token and none to come
  /// calls it, and waits for what that renewal brings.
  std::function<void()> renewToken;

  /// Stores the answer's token whatever its code. An answer that cannot be read counts as none; one without
  /// a token is given as it is, but stores nothing.
  Reply<LoginResponseData> Login();
  Reply<InfoResponseData> GetUserInfo();
  Reply<ChangeCountryResponseListData> GetChangeCountryList();
  Reply<ChangeCountryResponseData> ChangeCountry(const ChangeCountryRequestData& request);
  Reply<RewardResponseData> Reward(const RewardRequestData& request);
  Reply<WithdrawalResponseData> Withdrawal(const WithdrawalRequestData& request);
  Reply<WithdrawalRecordResponseData> WithdrawalRecord(const WithdrawalRecordRequestData& request);
  Reply<WithdrawalInfoResponseData> WithdrawalInfo();
  Reply<WithdrawalOrderQueryResponseData> WithdrawalOrderQuery(
      const WithdrawalOrderQueryRequestData& request);
  Reply<ADStrategyResponseData> Strategy(const ADStrategyRequestData& request);
  Reply<IpInfoResponseData> IpInfo();
  Reply<ProductReferralResponseData> ProductReferral();
  Task<> Push(const PushRequestData& request);

  static std::string GetMD5_32(const std::string& input);

 private:
  struct Call;

  /// The answer as it came, or nothing when the transport gave up.
  Task<std::optional<std::string>> Exchange(Call call);

  template <class Response>
  Reply<Response> Ask(Call call);

  template <class Response>
  Response Read(const std::string& answer, bool logged = true) const;

  const std::string aesKey;
  const std::string baseUrl;
  const std::string pushUrl;
  Http _http;
  bool isTokenExpected = true;
};
