/*
 * Tests the reward server through the client and, for requests the client would not make, by
 * posting chosen bytes. The fixture logs in first, so a test starts with a valid token and an
 * account without coins, and earns what it needs by asking for rewards. Server time moves by
 * PassSeconds while the device's clock stays, which is how orders complete, daily limits lift and
 * stamps grow too old. Most checks end by comparing the coin balance or the order history, to show
 * what was really booked.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

#include <set>

#include "engine/core/errors.h"
#include "sdk/client/http_request.h"
#include "sdk/config/date_time_extend.h"
#include "sdk/record/os_data_manager.h"
#include "support/network.h"
#include "support/server/client_setup.h"
#include "support/server/test_reward_server.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Items of Brazil's first provider.
constexpr int onceADay = 101;
// Costs 10000 coins, the price of one BRL throughout these tests.
constexpr int oneReal = 102;
// Takes a commission in coins on top of its amount, so a balance that covers the amount alone is
// refused.
constexpr int withCommission = 104;
// The caller names the amount, in whole BRL from 3 to 50.
constexpr int typed = 106;

// Waits for the reply, expects success and unwraps the data. A wrong code is only recorded, with
// both message texts, but missing data throws and ends the test.
template <class Response>
auto DataOf(Reply<Response> reply) {
  const Response response = Await(reply).value();
  EXPECT_EQ(response.code, "2000") << response.msg << response.notice.msg;
  return response.data.value();
}

// The provider follows from the item number: 101 / 100 = 1 and 302 / 100 = 3.
WithdrawalRequestData Ask(int item, int typedAmount = 0) {
  return {.withdrawalType = item == typed ? AmountType::typed : AmountType::fixed,
          .accountNo = "ana@example.com",
          .customWithdrawalAmount = typedAmount,
          .paymentProviderId = item / 100,
          .paymentProviderItemId = item};
}

struct StandInServer : testing::Test {
  StandInServer() {
    SetUpClient(server.Config());
    DataOf(Api().Login());
  }

  static HttpRequest& Api() { return *HttpRequest::I(); }
  static int Coins() { return DataOf(Api().GetUserInfo()).udCoin; }
  static auto History(int status = 0) { return DataOf(Api().WithdrawalRecord({.status = status})).record; }

  // Rewards come in steps, so the balance can end above the request; callers work with the
  // returned number.
  static int EarnAtLeast(int coins) {
    while (Coins() < coins) DataOf(Api().Reward({"COMMON"}));
    return Coins();
  }

  std::string Sealed(const std::string& text) const { return Protocol::Seal(text, server.Config().aesKey); }

  // Sends target and body exactly as given, so a test can repeat a request byte for byte. It needs
  // a stored token, which the fixture's login provides.
  Task<WebResponse> Post(const std::string& target, const std::string& body) const {
    return Web::Send(
        {.url = server.Root() + target, .body = body, .headers = {{"access_token", *Api().access_token()}}});
  }

  Json Read(Task<WebResponse> sent) const {
    return Json::Parse(Protocol::Unseal(Await(sent).body, server.Config().aesKey));
  }

  TestRewardServer server;
};

TEST_F(StandInServer, KeepsOneAccountPerDeviceAcrossRuns) {
  const int coins = EarnAtLeast(1);
  const std::string firstToken = *Api().access_token();
  server.Restart();
  // No new login comes before this call, so the token has outlived the restart as well as the
  // coins.
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(DataOf(Api().Login()).udCoin, coins);

  DeviceInfo& device = *OSDataManager::I()->deviceInfo;
  // The second login has replaced the first token, and the text with quotes must be compared as
  // plain text and match no account.
  for (const std::string token : {firstToken.c_str(), "' OR ''='"}) {
    Api().SetAccessToken(token);
    EXPECT_EQ(Await(Api().GetUserInfo())->code, "4001");
  }

  // Another androidId means another account, which starts at zero and takes its currency from the
  // locale.
  device.androidId = "device-two";
  device.locale = "ru_RU";
  const LoginData other = DataOf(Api().Login());
  EXPECT_EQ(other.udCoin, 0);
  EXPECT_EQ(other.currencyCode, "RUB");
  // The token now held belongs to the second device, so it is refused together with the first
  // one's id.
  device.androidId = "device-one";
  EXPECT_EQ(Await(Api().GetUserInfo())->code, "4001");
}

TEST_F(StandInServer, RefusesADeviceRecordSignedWithAnotherSalt) {
  ServerConfig config = server.Config();
  // The key is unchanged, so the server can open the record and fails only on its signature: 4003,
  // not the 4000 given for unreadable input.
  config.signSalt = "another_salt_456";
  SetUpClient(config);
  EXPECT_EQ(Await(Api().GetUserInfo())->code, "4003");
  EXPECT_FALSE(Await(Api().Login())->data);
}

TEST_F(StandInServer, ThreeVideosPayForAnOrderThatCompletesAfterAMinute) {
  const RewardData first = DataOf(Api().Reward({"COMMON"}));
  EXPECT_EQ(ToJson(first), R"({"udAmount":"0.20","rewardAmount":"0.20","udCoin":"2000","rewardCoin":"2000",)"
                           R"("currencyCode":"BRL","doubleSwitch":"t"})");
  EXPECT_EQ(DataOf(Api().Reward({"DOUBLE"})).doubleSwitch, "f");
  EXPECT_EQ(DataOf(Api().Reward({"COMMON"})).udCoin, "6200");

  const WithdrawalData order = DataOf(Api().Withdrawal(Ask(onceADay)));
  // 6200 coins less the 5000 of this item. At 10000 coins to one BRL that leaves a balance of 0.12
  // and 0.5 pending.
  EXPECT_EQ(order.udCoin, 1200);
  // One second short of completion; the single second added later tips the order over.
  server.PassSeconds(59);
  const WithdrawalInfoData info = DataOf(Api().WithdrawalInfo());
  EXPECT_EQ(info.udAmount, 0.12f);
  EXPECT_EQ(info.udPendingAmount, 0.5f);
  EXPECT_EQ(info.paymentProviders.at(0).items.at(0).remainTimes, 0);
  EXPECT_THAT(History(OrderStatus::underReview), SizeIs(1));
  EXPECT_THAT(History(OrderStatus::completed), IsEmpty());

  server.PassSeconds(1);
  // The country changes after the order was made, to show that the order keeps its own currency.
  DataOf(Api().ChangeCountry({"ID"}));
  EXPECT_EQ(DataOf(Api().WithdrawalInfo()).udPendingAmount, 0);
  EXPECT_EQ(History(OrderStatus::completed).at(0).currencyCode, "BRL");
  EXPECT_EQ(DataOf(Api().WithdrawalOrderQuery({std::stoi(order.orderId)})).status, OrderStatus::completed);
}

TEST_F(StandInServer, RefusesWithANoticeWhatBalanceLimitsOrTimesDoNotAllow) {
  EarnAtLeast(55000);
  const int coins = DataOf(Api().Withdrawal(Ask(onceADay))).udCoin;
  // Enough for the amount with a commission, but not for both.
  ASSERT_TRUE(coins >= 50000 && coins < 52500) << coins;

  // Unnamed initialisers fill the request in order: type, account, email, full name, document type
  // and id, typed amount, provider, item. INT_MAX times 10000 would not fit in an int, so the
  // range has to be judged on the amount before any price is worked out.
  const struct {
    WithdrawalRequestData request;
    const char* notice;
  } cases[] = {
      {Ask(withCommission), "balance"},
      {Ask(typed, 6), "balance"},
      {Ask(typed, 2), "from BRL 3 to 50"},
      {Ask(typed, -3), "from BRL 3 to 50"},
      {Ask(typed, INT_MAX), "from BRL 3 to 50"},
      {Ask(onceADay), "today"},
      {Ask(302), "not available"},
      {{1, " ", "", "", "", "", 0, 1, oneReal}, "account"},
      {{1, "key", "", "", "TAX_ID", "7", 0, 2, 201}, "full name"},
      {{1, "key", "", "Ana", "OTHER", "7", 0, 2, 201}, "document"},
  };
  for (const auto& [request, notice] : cases) {
    const auto answer = Await(Api().Withdrawal(request)).value();
    EXPECT_EQ(answer.code, "5000") << notice;
    EXPECT_THAT(answer.notice.msg, testing::HasSubstr(notice));
  }
  EXPECT_EQ(Coins(), coins);

  // A full day frees the once-a-day item again.
  server.PassSeconds(24 * 3600);
  EXPECT_EQ(DataOf(Api().Withdrawal(Ask(onceADay))).reduceCoin, 5000);
  EXPECT_EQ(DataOf(Api().Withdrawal(Ask(typed, 3))).reduceCoin, 30000);
  EXPECT_EQ(DataOf(Api().Withdrawal({1, "key", "", "Ana", "TAX_ID", "7", 0, 2, 201})).reduceCoin, 12500);
  // 5000 + 30000 + 12500 = 47500, which the balance of at least 50000 asserted above covers.
  EXPECT_EQ(Coins(), coins - 47500);
  // The newest order comes first, so page two with one order per page shows the last but one, the
  // typed 3.
  EXPECT_EQ(DataOf(Api().WithdrawalRecord({.pageNum = 2, .pageSize = 1})).record.at(0).amount, 3);
}

TEST_F(StandInServer, TheTransportsSecondAttemptIsBookedOnce) {
  // The first answer is lost after the server has done its work. The client's repeat must get the
  // result of that first booking, so two requests arrive and 2000 coins are paid.
  server.LoseAnswer("/reward/imp", 1);
  EXPECT_EQ(DataOf(Api().Reward({"COMMON"})).udCoin, "2000");
  EXPECT_THAT(server.Requests("/reward/imp"), SizeIs(2));
  EXPECT_EQ(Coins(), 2000);

  const int coins = EarnAtLeast(20000);
  server.LoseAnswer("/withdrawal/obtain", 1);
  EXPECT_EQ(DataOf(Api().Withdrawal(Ask(oneReal))).udCoin, coins - 10000);
  EXPECT_THAT(server.Requests("/withdrawal/obtain"), SizeIs(2));
  EXPECT_THAT(History(), SizeIs(1));
}

TEST_F(StandInServer, ARewardSentAgainIsAnsweredFromWhatItPaid) {
  // Kept in a variable because each call of urlBase stamps a new device record. Sent twice, the
  // same text is a repeat; the fresh one further down counts as a new request and pays again.
  const std::string target = "/reward/imp" + Api().urlBase();
  const std::string body = Sealed(R"({"scene": "COMMON"})");
  const Json paid = Read(Post(target, body));
  ASSERT_EQ(paid["code"], "2000");
  EXPECT_EQ(Read(Post(target, body)).Text(), paid.Text());
  EXPECT_EQ(Coins(), 2000);
  EXPECT_EQ(Read(Post("/reward/imp" + Api().urlBase(), body))["data"]["udCoin"], "4400");
}

/// The same request, dressed in ways that change its bytes and not what it says.
std::vector<std::pair<std::string, std::string>> Dressings(const std::string& path, const std::string& body) {
  // Fetched once, so that all variants carry the same stamped record.
  const std::string query = HttpRequest::I()->urlBase();
  const std::string info = query.substr(query.find("&info=") + 6);
  std::string escaped = info;
  // Writes the first character as an escape: an A becomes %41, which means the same once the query
  // is decoded.
  escaped.replace(0, 1, fmt::format("%{:02X}", info[0]));
  // Puts back the base64 padding: 22 characters get (4 - 2) % 4 = 2 equals signs, while a multiple
  // of four gets none.
  const std::string padded = info + std::string((4 - info.size() % 4) % 4, '=');
  const std::string bundle = query.substr(0, query.find("&info=")).substr(query.find("&bundle="));
  return {
      {path + query, body},
      {path + query + "&again=1", body},
      {path + "?info=" + info + bundle + "&svn=1.0.0", body},
      {path + query.substr(0, query.size() - info.size()) + escaped, body},
      {path + query.substr(0, query.size() - info.size()) + padded, body},
      {path + query + "&svn=1.0.0", body},
      {path + query, body + "\n"},
      {path + query, body + " "},
  };
}

TEST_F(StandInServer, ARequestDressedDifferentlyPaysOrBooksOnce) {
  const auto rewards = Dressings("/reward/imp", Sealed(R"({"scene": "COMMON"})"));
  // Makes sure that no two variants are the same bytes. If the record needed no padding, for
  // instance, the padded form would equal the plain one and test nothing.
  EXPECT_EQ(std::set(rewards.begin(), rewards.end()).size(), rewards.size());
  const std::string paid = Read(Post(rewards.front().first, rewards.front().second)).Text();
  // The plain request comes first here too, so it is also sent a second time unchanged.
  for (const auto& [target, body] : rewards)
    EXPECT_EQ(Read(Post(target, body)).Text(), paid) << target << body;
  EXPECT_EQ(Coins(), 2000);

  const int coins = EarnAtLeast(30000);
  const auto orders = Dressings("/withdrawal/obtain", Sealed(ToJson(Ask(oneReal))));
  const std::string booked = Read(Post(orders.front().first, orders.front().second)).Text();
  for (const auto& [target, body] : orders)
    EXPECT_EQ(Read(Post(target, body)).Text(), booked) << target << body;
  EXPECT_THAT(History(), SizeIs(1));
  EXPECT_EQ(Coins(), coins - 10000);
}

TEST_F(StandInServer, RefusesADeviceRecordStampedMoreThanADayFromItsClock) {
  // The minute on either side of the limit leaves room for the time the test itself takes.
  constexpr int day = 24 * 3600, minute = 60;
  // How far the server's clock stands from the device's: not nothing, late in the day.
  int moved = static_cast<int>((server.NowMilliseconds() - DateTimeExtend::UnixMilliseconds()) / 1000);
  int paid = 0;
  const int start = moved;
  for (const auto& [offset, isGood] : {std::pair{day - minute, true},
                                       {day + minute, false},
                                       {-day + minute, true},
                                       {-day - minute, false}}) {
    // PassSeconds takes a step, while the table gives distances from the device's clock, so the
    // step is the new distance less the old. From 86340 to 86460 it is 120, and from there to
    // -86340 it is -172800.
    server.PassSeconds(offset - std::exchange(moved, offset));
    const RewardResponseData answer = Await(Api().Reward({"COMMON"})).value();
    EXPECT_EQ(answer.code, isGood ? "2000" : "4003") << offset;
    if (isGood) paid += std::stoi(answer.data.value().rewardCoin);
  }
  // Returns the server's clock to where it began; at the last distance the balance query would
  // itself be refused.
  server.PassSeconds(start - moved);
  EXPECT_EQ(Coins(), paid);
}

TEST_F(StandInServer, IdleAndHalfOpenConnectionsHoldNoOneUp) {
  const int port = std::stoi(server.Root().substr(server.Root().rfind(':') + 1));
  // Silent, half a head, and whole heads whose body never comes: a length named inside another header's
  // value, after a tab, or in a form that only some readers take for a number must not make a request pass
  // for one without a body.
  constexpr std::string_view heads[] = {
      "",
      "POST /st HTTP/1.1\r\nHost: 127.0.0.1\r\n",
      "POST /st HTTP/1.1\r\nX-Note: content-length: 0\r\nContent-Length: 100\r\n\r\n",
      "POST /st HTTP/1.1\r\nContent-Length:\t100\r\n\r\n",
      "POST /st HTTP/1.1\r\nContent-Length: +100\r\n\r\n",
      "POST /st HTTP/1.1\r\nContent-Length: 1%30%30\r\n\r\n",
  };
  for (const std::string_view head : heads) {
    SCOPED_TRACE(head);
    std::vector<int> callers;
    // The callers stay open until after the client's request is answered, so the server has 200
    // unfinished connections on its hands at that moment.
    for (int i = 0; i < 200; ++i) {
      const int caller = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      const sockaddr_in address{
          .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
      ASSERT_EQ(connect(caller, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
      if (!head.empty()) ASSERT_GT(send(caller, head.data(), head.size(), 0), 0);
      callers.push_back(caller);
    }
    // Answered at the first attempt, long before the client's time limit.
    EXPECT_EQ(DataOf(Api().GetUserInfo()).udCoin, 0);
    for (const int caller : callers) close(caller);
  }
  // One request per kind of head: a second attempt by the client would raise the count and show
  // that the first was held up.
  EXPECT_THAT(server.Requests("/user/info"), SizeIs(std::size(heads)));
}

TEST_F(StandInServer, ParallelWithdrawalsNeverOverdrawOrPayTwice) {
  const int coins = EarnAtLeast(20000);
  // All requests share one stamped record, so only the body tells one order from another.
  const std::string target = "/withdrawal/obtain" + Api().urlBase();
  std::vector<std::pair<Task<WebResponse>, Task<WebResponse>>> twins;
  for (int i = 0; i < 16; ++i) {
    WithdrawalRequestData request = Ask(oneReal);
    // A different account makes each pair an order of its own, while its two halves stay identical
    // and must get the same answer.
    request.accountNo += std::to_string(i);
    const std::string body = Sealed(ToJson(request));
    // All 32 requests are made before the first answer is awaited, so that they can overlap at the
    // server.
    twins.emplace_back(Post(target, body), Post(target, body));
  }
  int paid = 0;
  for (const auto& [one, other] : twins) {
    EXPECT_EQ(Read(one).Text(), Read(other).Text());
    paid += Read(one)["code"] == "2000";
  }
  // The balance covers two orders of 10000 coins but not a third, whichever pairs come first.
  EXPECT_EQ(paid, 2);
  EXPECT_THAT(History(), SizeIs(2));
  EXPECT_EQ(Coins(), coins - 20000);
}

TEST_F(StandInServer, GarbageIsRefusedAndChangesNothing) {
  const int coins = EarnAtLeast(10000);
  // The texts run from nothing at all through a foreign key and broken JSON to wrong field types,
  // a number out of range and deep nesting. Each is tried once as the body and once as the device
  // record.
  const std::string garbage[] = {
      "",
      "***",
      Protocol::Seal("{}", "another key of 24 bytes."),
      Sealed("no JSON"),
      Sealed(R"({"ts": [], "scene": 1, "countryCode": 1, "status": "", "orderId": "", "accountNo": 1})"),
      Sealed(R"({"ts": 1e999})"),
      Sealed(std::string(2000, '[') + std::string(2000, ']')),
  };
  for (const std::string path : {"/user/changeCountry", "/reward/imp", "/st", "/push", "/withdrawal/obtain",
                                 "/withdrawal/record", "/withdrawal/order/query"}) {
    for (const std::string& text : garbage) {
      SCOPED_TRACE(path + " " + text.substr(0, 40));
      EXPECT_EQ(Read(Post(path + Api().urlBase(), text))["code"], "4000");
      // The text goes into a query here, so it needs the URL-safe form; the body beside it is
      // good, which leaves the record as the only fault.
      EXPECT_EQ(Read(Post(path + "?info=" + Protocol::ToUrlSafe(text), Sealed("{}")))["code"], "4000");
    }
  }
  // Refused for its length with an HTTP status, so there is no sealed answer to read.
  EXPECT_EQ(Await(Post("/st" + Api().urlBase(), std::string(100000, 'A'))).status, 413);
  EXPECT_EQ(Await(Post("/withdrawal/info" + Api().urlBase(), "")).status, 404);
  // An escaped way out of the folder and back, another file type and an unknown name all count as
  // not found.
  for (const char* path :
       {"/pictures/..%2fpictures%2fflag_br.png", "/pictures/flag_br.svg", "/pictures/none.png"}) {
    EXPECT_EQ(Await(Web::Send({.url = server.Root() + path})).status, 404) << path;
  }
  EXPECT_EQ(Coins(), coins);
}

TEST_F(StandInServer, OffersEveryInputKindAndServesEveryPicture) {
  std::set<std::string> pictures;
  std::set<std::string> inputKinds;
  // Payment providers are reported for the current country, so the account is moved to each
  // country in turn to collect them.
  for (const ChangeCountryData& country : DataOf(Api().GetChangeCountryList()).detail) {
    DataOf(Api().ChangeCountry({country.countryCode}));
    const WithdrawalInfoData info = DataOf(Api().WithdrawalInfo());
    pictures.insert({country.nationalFlagUrl, info.nationalFlagUrl});
    pictures.insert(country.paymentProvidersLogoUrl.begin(), country.paymentProvidersLogoUrl.end());
    for (const PaymentProviders& provider : info.paymentProviders) {
      pictures.insert(provider.logoUrl);
      inputKinds.insert(provider.inputParams.accountNo.inputType);
    }
  }
  for (const auto& product : DataOf(Api().ProductReferral()).products) pictures.insert(product.iconUrl);

  EXPECT_THAT(inputKinds, ElementsAre("EMAIL", "NUMBER", "PHONE_NUMBER", "TEXT"));
  // The set drops addresses that come up both in the country list and in the withdrawal info, so
  // this counts distinct pictures.
  EXPECT_THAT(pictures, SizeIs(3 + 6 + 4));
  for (const std::string& url : pictures) EXPECT_EQ(Await(Web::DownloadPicture(url)).error, "") << url;
  EXPECT_EQ(Await(Api().ChangeCountry({"XX"}))->code, "5000");
}

TEST_F(StandInServer, ASecondServerCannotTakeItsPort) {
  const int port = std::stoi(server.Root().substr(server.Root().rfind(':') + 1));
  // The fixture's server still holds the port, so the constructor has to throw instead of sharing
  // it.
  EXPECT_THROW(LoopbackServer({}, port), FatalError);
}

}  // namespace
