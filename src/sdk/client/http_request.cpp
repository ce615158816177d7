/*
 * Turns typed calls into encrypted requests, and encrypted answers back into records. `Exchange`
 * waits for a token, builds the address and sends; `Read` decrypts and parses; `Ask` joins the
 * two. `Login` and `Strategy` use both directly to report analytics in between, `Push` needs no
 * `Read`, and `IpInfo` uses neither. `Login` stores the token that the others wait for.
 */
#include "sdk/client/http_request.h"

#include "engine/core/log.h"
#include "sdk/analytics/thinking_analytics_manager.h"
#include "sdk/client/redaction.h"
#include "sdk/config/os_ad_config_manager.h"
#include "sdk/config/server_config.h"
#include "sdk/record/os_data_manager.h"

// Passed by value, so it outlives the waits in `Exchange`. `path` is a bare pointer and has to
// point to text that lasts as long, such as a literal.
struct HttpRequest::Call {
  const char* path;

  /// Before encryption. With one the call is a POST.
  std::optional<std::string> body;
  // Has to be false for `Login`, which would otherwise wait for the token that it is to bring
  // itself.
  bool waitsForToken = true;
  bool isPush = false;
  bool logsAnswer = true;
};

// The key and addresses are copied once, so a later change of the server configuration does not
// reach this object.
HttpRequest::HttpRequest()
    : aesKey(ServerConfig::InUse().aesKey),
      baseUrl(ServerConfig::InUse().baseUrl),
      pushUrl(ServerConfig::InUse().pushUrl) {}

std::string HttpRequest::urlBase() const {
  auto& device = OSDataManager::I()->deviceInfo;
  return Protocol::Query(OSAdConfigManager::I()->PackageName(),
                         device ? DeviceInfo::AesEncrypt(*device, aesKey) : "");
}

const std::optional<std::string>& HttpRequest::access_token() const {
  return OSDataManager::I()->access_token();
}

void HttpRequest::SetAccessToken(std::optional<std::string> token) {
  // Logs just whether there is a token, never its value. An empty token is logged as stored.
  Log::Info("access_token {}", token ? "stored" : "cleared");
  OSDataManager::I()->SetAccessToken(std::move(token));
}

std::string HttpRequest::GetMD5_32(const std::string& input) { return DeviceInfo::GetMD5_32(input); }

Task<std::optional<std::string>> HttpRequest::Exchange(Call call) {
  if (call.waitsForToken) {
    // Otherwise, once a renewal has given up, such a request would fail unsent for the rest of the run.
    if (HasGivenUpOnToken() && renewToken) renewToken();
    // Ends when a token arrives or when none is expected any more. Without the second condition,
    // requests would hang after a renewal gives up; the check below tells the two cases apart.
    co_await WaitUntil([this] { return access_token() || !isTokenExpected; });
    if (!access_token()) {
      Log::Warning("No login brought a token, so {} is not sent", call.path);
      co_return std::nullopt;
    }
  }
  // Built after the wait, so the device record is the one of the moment of sending. Both attempts
  // of the transport share this address.
  const std::string url = (call.isPush ? pushUrl : baseUrl) + call.path + urlBase();
  // The presence of a body decides, not its length: `Login` passes "" and is still a POST.
  const auto sent =
      call.body ? _http.Post(url, DeviceInfo::AesEncrypt(*call.body, aesKey, false)) : _http.Get(url);
  std::string answer = co_await sent;
  if (answer == Http::failure) co_return std::nullopt;
  co_return answer;
}

template <class Response>
Response HttpRequest::Read(const std::string& answer, bool logged) const {
  const std::string text = DeviceInfo::AesDecrypt(answer, aesKey);
  auto response = FromJson<Response>(text);
  // Comes after parsing, so a text on which `FromJson` throws is not logged.
  if (logged && Log::IsEnabled()) Log::Info("Decrypted: {}", WithoutToken(text));
  return response;
}

template <class Response>
Reply<Response> HttpRequest::Ask(Call call) {
  // Hands over a copy, since `logsAnswer` is still needed after the wait.
  const auto answer = co_await Exchange(call);
  if (!answer) co_return std::nullopt;
  co_return Read<Response>(*answer, call.logsAnswer);
}

Reply<LoginResponseData> HttpRequest::Login() {
  const auto answer = co_await Exchange({.path = "/user/login", .body = "", .waitsForToken = false});
  // Reported whether or not an answer came; the failure event below is for answers that cannot be
  // used.
  if (const auto analytics = ThinkingAnalyticsManager::I) analytics->TrackServerLoginEvent();
  std::optional<LoginResponseData> response;
  if (!answer) co_return response;
  try {
    // Assigned before the checks. If `Read` throws, `response` stays empty; if just the token is
    // missing, the caller still gets the answer with its code.
    response = Read<LoginResponseData>(*answer);
    if (!response->data) throw JsonError("\"data\" is missing");
    if (response->data->accessToken.empty()) throw JsonError("\"data.accessToken\" is missing");
    SetAccessToken(response->data->accessToken);
  } catch (const std::runtime_error& error) {
    Log::Error("The login answer cannot be used: {}", error.what());
    if (const auto analytics = ThinkingAnalyticsManager::I) analytics->TrackServerLoginFailEvent();
  }
  co_return response;
}

Reply<InfoResponseData> HttpRequest::GetUserInfo() {
  return Ask<InfoResponseData>({.path = "/user/info", .waitsForToken = false});
}

Reply<ChangeCountryResponseListData> HttpRequest::GetChangeCountryList() {
  return Ask<ChangeCountryResponseListData>({"/user/changeCountryList"});
}

Reply<ChangeCountryResponseData> HttpRequest::ChangeCountry(const ChangeCountryRequestData& request) {
  // `ToJson` runs before this function returns, so the caller's record is not needed during the
  // waits.
  return Ask<ChangeCountryResponseData>({"/user/changeCountry", ToJson(request)});
}

Reply<RewardResponseData> HttpRequest::Reward(const RewardRequestData& request) {
  return Ask<RewardResponseData>({"/reward/imp", ToJson(request)});
}

Reply<WithdrawalResponseData> HttpRequest::Withdrawal(const WithdrawalRequestData& request) {
  return Ask<WithdrawalResponseData>({"/withdrawal/obtain", ToJson(request)});
}

Reply<WithdrawalRecordResponseData> HttpRequest::WithdrawalRecord(
    const WithdrawalRecordRequestData& request) {
  return Ask<WithdrawalRecordResponseData>({"/withdrawal/record", ToJson(request)});
}

Reply<WithdrawalInfoResponseData> HttpRequest::WithdrawalInfo() {
  return Ask<WithdrawalInfoResponseData>({"/withdrawal/info"});
}

Reply<WithdrawalOrderQueryResponseData> HttpRequest::WithdrawalOrderQuery(
    const WithdrawalOrderQueryRequestData& request) {
  return Ask<WithdrawalOrderQueryResponseData>({.path = "/withdrawal/order/query",
                                                .body = ToJson(request),
                                                .waitsForToken = false,
                                                .logsAnswer = false});
}

Reply<ADStrategyResponseData> HttpRequest::Strategy(const ADStrategyRequestData& request) {
  // Called ahead of the first wait, while the caller's record is sure to exist.
  const auto sent = Exchange({"/st", ToJson(request)});
  const auto answer = co_await sent;
  if (!answer) co_return std::nullopt;
  // Reported before `Read`, so an answer that then proves unreadable is counted too.
  if (const auto analytics = ThinkingAnalyticsManager::I) analytics->TrackServerStEvent();
  co_return Read<ADStrategyResponseData>(*answer);
}

Reply<IpInfoResponseData> HttpRequest::IpInfo() {
  const std::string text = co_await _http.GetIp();
  if (text == Http::failure) co_return std::nullopt;
  IpInfoResponseData response;
  // The service sends plain JSON without an envelope, so the record is put into a response whose
  // other members keep their defaults. The leading `::` names the type, which the method hides.
  response.data = FromJson<::IpInfo>(text);
  Log::Info("IpInfo: {} as {}", text, ToJson(response));
  co_return response;
}

Reply<ProductReferralResponseData> HttpRequest::ProductReferral() {
  return Ask<ProductReferralResponseData>({"/common/productReferral/get"});
}

Task<> HttpRequest::Push(const PushRequestData& request) {
  // The record is the caller's, so it is written out before the first wait.
  const auto sent = Exchange({.path = "/push", .body = request.Body(), .isPush = true});
  // Any answer counts, as it is neither decrypted nor parsed. When the transport gives up, the
  // task ends normally without this line.
  if (co_await sent) Log::Info("The report is complete");
}
