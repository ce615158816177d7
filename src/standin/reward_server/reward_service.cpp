#include "standin/reward_server/reward_service.h"

#include <algorithm>

#include "engine/data/crypto.h"
#include "sdk/device/device_info.h"
#include "sdk/wire/protocol.h"
#include "standin/reward_server/pictures.h"
#include "standin/reward_server/player_desk.h"
#include "standin/reward_server/withdrawal_desk.h"

namespace {

constexpr std::string_view pictureFolder = "/pictures/";
constexpr const char* malformedCode = "4000";
constexpr const char* untrustedDeviceCode = "4003";
constexpr int tokenBytes = 24;

/// How far a device's clock may be from the server's. A request is signed with its time, so this also
/// bounds how long one overheard can be sent again.
constexpr std::int64_t stampToleranceMs = 24 * 3600 * 1000;

enum class Kind { Plain, Login, BookedOnce };

template <auto desk>
Json Reply(Visit& visit) {
  return ToJsonValue(desk(visit));
}

Json Envelope(const std::string& code, const std::string& message, std::int64_t now) {
  return ToJsonValue(PublicResponseData{.code = code, .msg = message, .st = now});
}

DeviceInfo CheckedDevice(const HttpCall& call, const ServerConfig& config, std::int64_t now) {
  auto device =
      FromJson<DeviceInfo>(Protocol::Unseal(Protocol::FromUrlSafe(call.Parameter("info")), config.aesKey));
  if (device.androidId.empty() || device.vs != Protocol::Signature(device, config.signSalt)) {
    throw Refusal{"This device could not be verified.", untrustedDeviceCode};
  }
  // Bound by bound: a hostile stamp minus the clock could overflow.
  if (device.ts < now - stampToleranceMs || device.ts > now + stampToleranceMs) {
    throw Refusal{"This device's clock is wrong. Set it right and try again.", untrustedDeviceCode};
  }
  return device;
}

/// "BR" of "pt_BR" or "pt-BR".
std::string CountryOf(const std::string& locale) { return locale.substr(locale.find_first_of("_-") + 1, 2); }

}  // namespace

struct RewardService::Route {
  std::string_view method;
  std::string_view path;
  Json (*reply)(Visit&);
  Kind kind = Kind::Plain;
};

const RewardService::Route* RewardService::FindRoute(const HttpCall& call) {
  static constexpr Route routes[] = {
      {"POST", "/user/login", Reply<PlayerDesk::Info>, Kind::Login},
      {"GET", "/user/info", Reply<PlayerDesk::Info>},
      {"GET", "/user/changeCountryList", Reply<PlayerDesk::Countries>},
      {"POST", "/user/changeCountry", Reply<PlayerDesk::ChangeCountry>},
      {"POST", "/reward/imp", Reply<PlayerDesk::Reward>, Kind::BookedOnce},
      {"POST", "/st", Reply<PlayerDesk::Strategy>},
      {"GET", "/common/productReferral/get", Reply<PlayerDesk::Products>},
      {"POST", "/push", Reply<PlayerDesk::Push>},
      {"GET", "/withdrawal/info", Reply<WithdrawalDesk::Info>},
      {"POST", "/withdrawal/obtain", Reply<WithdrawalDesk::Withdraw>, Kind::BookedOnce},
      {"POST", "/withdrawal/record", Reply<WithdrawalDesk::History>},
      {"POST", "/withdrawal/order/query", Reply<WithdrawalDesk::Query>},
  };
  const auto* found = std::ranges::find(routes, call.path, &Route::path);
  return found != std::end(routes) && found->method == call.method ? found : nullptr;
}

RewardService::RewardService(ServerConfig config, std::string dataFolder, Time now)
    : config(std::move(config)), dataFolder(std::move(dataFolder)), now(std::move(now)) {}

HttpAnswer RewardService::Answer(const HttpCall& call) {
  if (const Route* route = FindRoute(call)) {
    return {.body = Protocol::Seal(Serve(*route, call), config.aesKey), .contentType = Protocol::contentType};
  }
  if (call.method == "GET" && call.path.starts_with(pictureFolder)) {
    if (auto png = ServedPicture(call.path.substr(pictureFolder.size()))) {
      return {.body = std::move(*png), .contentType = "image/png"};
    }
  }
  return {.status = 404};
}

std::string RewardService::Serve(const Route& route, const HttpCall& call) {
  try {
    const DeviceInfo device = CheckedDevice(call, config, now());
    const std::scoped_lock guard(ledgerLock);
    if (!ledger) ledger.emplace(dataFolder + "/reward-server.db");
    std::string answer;
    ledger->Transact([&] { answer = ServeInLedger(route, call, device); });
    return answer;
  } catch (const Refusal& refusal) {
    Json answer = Envelope(refusal.code, "refused", now());
    answer["notice"]["msg"] = refusal.notice;
    return answer.Text();
  } catch (const CryptoError& error) {
    return Envelope(malformedCode, error.what(), now()).Text();
  } catch (const JsonError& error) {
    return Envelope(malformedCode, error.what(), now()).Text();
  }
}

std::string RewardService::ServeInLedger(const Route& route, const HttpCall& call, const DeviceInfo& device) {
  const bool isLogin = route.kind == Kind::Login;
  const std::string token = isLogin ? Crypto::RandomHex(tokenBytes) : call.Header(Protocol::tokenHeader);
  const auto account =
      isLogin ? ledger->LogIn(device.androidId, token, catalog.CountryOrFirst(CountryOf(device.locale)).code)
              : ledger->FindAccount(device.androidId, token);
  if (!account) throw Refusal{.code = AnswerCode::loginAgain};

  // Known by what it says, not by how it is dressed: parameters added or reordered, letters escaped and
  // white space after the body change the bytes, not the request. A second attempt carries the first one's
  // device stamp; a new request never does.
  std::string body = Protocol::Unseal(call.body, config.aesKey);
  const std::string identity =
      Json(std::vector<Json>{Json(route.path), Json(device.androidId), Json(device.ts), Json(body)}).Text();
  if (route.kind == Kind::BookedOnce) {
    if (auto earlier = ledger->RecallAnswer(*account, identity)) return *earlier;
  }

  Visit visit{.catalog = catalog,
              .ledger = *ledger,
              .account = *account,
              .body = std::move(body),
              .pictureRoot = call.root + std::string(pictureFolder),
              .now = now()};
  Json answer = Envelope(AnswerCode::success, "ok", visit.now);
  if (isLogin) answer["data"]["accessToken"] = token;
  answer["data"].Merge(route.reply(visit));
  if (route.kind == Kind::BookedOnce) ledger->RememberAnswer(*account, identity, answer.Text());
  return answer.Text();
}
