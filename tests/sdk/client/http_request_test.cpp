/*
 * Runs the client against a reward server, or against a raw server that sends fixed bytes, and
 * checks what goes over the wire, what is tried again, what reaches the shared record and what
 * reaches the log. The fixture sets the client up for its server, and a test can turn it to
 * another root midway. A call gives back a reply at once, and frames have to run, through Await or
 * RunFor, before the result is there. The token ties the calls together: login stores it in the
 * record, and later requests take it from there.
 */
#include "sdk/client/http_request.h"

#include <gmock/gmock.h>

#include "engine/bridge/java.h"
#include "engine/core/clock.h"
#include "sdk/client/http_handle.h"
#include "sdk/device/java_classes.h"
#include "sdk/record/os_data_manager.h"
#include "standin/device/stand_in_device.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/network.h"
#include "support/raw_server.h"
#include "support/server/client_setup.h"
#include "support/server/sealed_texts.h"
#include "support/server/test_reward_server.h"

namespace {

struct Client : testing::Test {
  // This runs after all members are initialised, so the server already exists although it is
  // declared further down.
  Client() { SetUpClient(server.Config()); }

  // Only the two addresses change. Key and salt stay those of the fixture's server, so a text made
  // by Sealed can still be opened by the client after the move.
  void PointAt(const std::string& root) {
    ServerConfig config = server.Config();
    config.baseUrl = config.ipInfoUrl = root;
    SetUpClient(config);
  }

  std::string Sealed(const std::string& text) const { return Protocol::Seal(text, server.Config().aesKey); }

  TestRewardServer server;
  IHttpWrapper& api = *HttpHandleManager::I();
  OSDataManager& record = *OSDataManager::I();
  LogCapture log;
};

TEST_F(Client, RequestsCarryTheQueryTheHeadersAndAStampedDeviceRecord) {
  record.deviceInfo->emulator = true;
  // The check on vendor and referrer joined expects just "Acme", so the stamp has to replace this
  // leftover.
  record.deviceInfo->referrer = "stale";
  const std::int64_t before = DeviceInfo::GetTS();
  const std::string token = Await(api.Login()).value().data.value().accessToken;
  Await(api.ChangeCountry({"BR"}));

  const auto login = server.Requests().at(0);
  EXPECT_EQ(login.method + login.path + login.body, "POST/user/login");
  EXPECT_THAT(login.query,
              testing::MatchesRegex(R"(\?svn=1\.0\.0&bundle=com\.example\.test&info=[-_A-Za-z0-9]+)"));
  EXPECT_EQ(login.Header("content-type"), "application/json;charset=utf-8");
  EXPECT_EQ(login.Header("accept"), "application/json;charset=utf-8");
  // No token exists before the first login; the next request must carry the one that login
  // brought.
  EXPECT_FALSE(login.headers.contains("access_token"));

  const auto device = FromJsonValue<DeviceInfo>(login.device);
  EXPECT_GE(device.ts, before);
  EXPECT_EQ(device.tedid, "code@device-one");
  EXPECT_EQ(device.ifa, StandInDevice::AdvertisingId());
  EXPECT_EQ(device.vendor + device.referrer, "Acme");
  EXPECT_EQ(device.ue, 1);

  const auto change = server.Requests().at(1);
  EXPECT_EQ(change.Header("access_token"), token);
  // Made by the openssl command from {"countryCode":"BR"}.
  EXPECT_EQ(change.body, "x4dRLJCnjudjY5pVAjFArULpVmJegytS+1uKsqKplZ8=");

  // Without a device record the parameter stays in the query with an empty value, and building the
  // URL must not fail.
  record.deviceInfo.reset();
  EXPECT_THAT(HttpRequest::I()->urlBase(), testing::EndsWith("&info="));
}

TEST_F(Client, TheAdvertisingIdIsReadAtEveryStamp) {
  // Makes the Java method give the passed info object, builds a URL only for its side effect of
  // stamping the record, and returns the id that the stamp left there.
  const auto stampedId = [&](JavaRef info) {
    Java::RegisterClass(JavaClasses::advertisingIdClient).Define("getAdvertisingIdInfo", [info](JavaRef) {
      return info;
    });
    HttpRequest::I()->urlBase();
    return record.deviceInfo->ifa;
  };
  const auto blank = std::make_shared<JavaObject>("Info");
  blank->Define("getId", [] { return std::string(); });
  const auto broken = std::make_shared<JavaObject>("Info");
  broken->Define("getId", []() -> std::string { throw JavaError("no id"); });
  EXPECT_EQ(stampedId(nullptr), "DEFAULT");
  // An empty id is told apart from a failed lookup: it becomes "none", while a null info object or
  // a thrown error gives "DEFAULT".
  EXPECT_EQ(stampedId(blank), "none");
  EXPECT_EQ(stampedId(broken), "DEFAULT");

  Java::UnregisterClass(JavaClasses::advertisingIdClient);
  EXPECT_EQ(Await(api.Login()).value().code, "2000");
  EXPECT_EQ(server.Requests().back().device["ifa"], "DEFAULT");
}

TEST_F(Client, OperationsWaitForATokenAndAnEmptyOneIsNotSent) {
  const auto waiting = api.WithdrawalInfo();
  RunFor(60);
  // A minute of frames without a token neither finishes the call nor puts anything on the network.
  EXPECT_FALSE(waiting.IsDone() || Web::IsBusy());
  // Changed after the call was made, yet expected in the request: the device record is read when
  // the request is sent, not when the method is called.
  record.deviceInfo->model = "set while waiting";
  Await(api.Login());
  EXPECT_EQ(Await(waiting).value().code, "2000");
  EXPECT_EQ(server.Requests().back().device["model"], "set while waiting");

  // An empty token is enough to end the wait, so the request goes out, but without the header, and
  // the server answers 4001.
  record.SetAccessToken("");
  EXPECT_EQ(Await(api.WithdrawalInfo()).value().code, "4001");
  EXPECT_FALSE(server.Requests().back().headers.contains("access_token"));
}

TEST_F(Client, APushGoesToItsOwnRootWithTheFieldsOfItsActualType) {
  // With the client's usual root dead, the push can arrive only by way of a root of its own.
  PointAt(RawServer::DeadRoot());
  server.Handle("/push", [](const HttpCall&) { return HttpAnswer{.body = "not to be read"}; });
  auto click = std::make_unique<AD_CLICKRequestData>();
  click->data.atid = "seen";
  const auto push = api.Push(*click);
  // The caller's object is gone before any frame runs. Push must have taken the text during the
  // call, and from the actual type, since atid would be lost in a copy of the base.
  click.reset();
  record.SetAccessToken("token");
  Await(push);
  EXPECT_EQ(server.Requests("/push").at(0).json["data"]["atid"], "seen");
}

TEST_F(Client, LoginStoresAnyAnswersTokenButNeedsData) {
  // The token is stored although the code is not 2000.
  server.Amend("/user/login", Json::Parse(R"({"code": "4100", "data": {"accessToken": "banned"}})"));
  EXPECT_EQ(Await(api.Login()).value().code, "4100");
  EXPECT_EQ(record.access_token(), "banned");

  server.Answer("/user/login", Json::Parse(R"({"code": "5000", "data": null})"));
  EXPECT_EQ(Await(api.Login()).value().code, "5000");
  server.Answer("/user/login", Json::Parse(R"({"code": "2000", "data": {"accessToken": "", "udCoin": 5}})"));
  EXPECT_EQ(Await(api.Login()).value().data.value().udCoin, 5);
  // The empty token of the last answer did not replace the stored one.
  EXPECT_EQ(record.access_token(), "banned");
}

TEST_F(Client, ATransportFailureIsTriedTwiceAndGivesNothing) {
  record.SetAccessToken("kept-token");
  const std::string good = Sealed(R"({"code": "2000", "data": {"accessToken": "new"}})");
  const std::string whole = RawServer::Http(200, good);
  // In turn: an error status around a good body, a reply cut 24 bytes short, no bytes at all,
  // something that is not HTTP, and a body of 2 MiB. The 500 carries a readable token, so the
  // status alone must be enough to refuse it.
  for (const std::string& reply :
       {RawServer::Http(500, good), whole.substr(0, whole.size() - 24), std::string(), std::string("no HTTP"),
        RawServer::Http(200, std::string(2 << 20, 'A'))}) {
    SCOPED_TRACE(reply.substr(0, 60));
    const RawServer broken(reply);
    PointAt(broken.Root());
    EXPECT_FALSE(Await(api.Login()));
    // One request and one repeat per call, so two after the login and four after the withdrawal
    // query.
    EXPECT_EQ(broken.Requests().size(), 2u);
    EXPECT_FALSE(Await(api.WithdrawalInfo()));
    EXPECT_EQ(broken.Requests().size(), 4u);
  }
  PointAt(RawServer::DeadRoot());
  EXPECT_FALSE(Await(api.Login()));
  EXPECT_EQ(record.access_token(), "kept-token");
}

TEST_F(Client, ASilentServerIsGivenUpAfterTwiceFifteenSecondsOfRunningFrames) {
  const RawServer silent(std::nullopt);
  PointAt(silent.Root());
  const auto login = api.Login();
  for (const std::size_t attempt : {1, 2}) {
    ASSERT_TRUE(RunOnlineUntil([&] { return silent.Requests().size() == attempt; }));
    // Runs up to a point on the clock, not for a fixed time. For the second attempt the point is
    // 29.9, so with the clock at 15.1 this runs 14.8 seconds.
    RunFor(15.0 * attempt - 0.1 - Clock::RealNow());
    EXPECT_EQ(silent.Requests().size(), attempt);
    EXPECT_FALSE(login.IsDone());
  }
  // Crosses from 29.9 to 30.1, past the end of the second attempt.
  RunFor(0.2);
  ASSERT_TRUE(login.IsDone());
  EXPECT_FALSE(login.Result());
}

TEST_F(Client, AnUnreadableAnswerIsAnErrorThatOnlyLoginCatches) {
  record.SetAccessToken("kept-token");
  // The texts fail at successive stages: base64, cipher, JSON, shape, field type, number range and
  // nesting depth. Several put a good token before the bad field, so a token stored before the
  // whole answer is read would show at the end.
  const std::string answers[] = {
      "",
      "<html>",
      Protocol::Seal(R"({"code": "2000"})", "another key of 24 bytes."),
      Sealed("no JSON"),
      Sealed("[]"),
      Sealed(R"({"data": {"accessToken": "new", "udCoin": "many"}})"),
      Sealed(R"({"data": {"accessToken": "new", "udCoin": 99999999999}})"),
      Sealed(R"({"data": {"accessToken": "new", "udAmount": 1e999}})"),
      Sealed(R"({"other": )" + std::string(200000, '[') + std::string(200000, ']') + "}"),
  };
  for (const std::string& answer : answers) {
    SCOPED_TRACE(&answer - answers);
    server.Handle(TestRewardServer::anyPath, [&](const HttpCall&) { return HttpAnswer{.body = answer}; });
    EXPECT_FALSE(Await(api.Login()));
    EXPECT_THROW(Await(api.WithdrawalInfo()), std::runtime_error);
  }
  // Nine answers and two calls make 18 requests: an answer that arrives but cannot be read is not
  // asked for again.
  EXPECT_EQ(server.Requests().size(), 2 * std::size(answers));
  EXPECT_EQ(record.access_token(), "kept-token");
}

TEST_F(Client, TheLogHoldsNoSecret) {
  const std::string token = Await(api.Login()).value().data.value().accessToken;
  // The token comes back inside an ordinary message, where hiding values by the name of their
  // field would miss it.
  server.Amend("/st", Json::Object({{"msg", "hello " + token}}));
  Await(api.Strategy({"START"}));
  // Both answers are unsealed, and the second breaks off inside the token, so it cannot be parsed
  // before it is hidden.
  for (const char* leak :
       {R"({"data": {"accessToken": "unsealed"}})", R"({"data": {"accessToken": "unsealed)"}) {
    server.Handle("/user/login", [=](const HttpCall&) { return HttpAnswer{.body = leak}; });
    Await(api.Login());
  }
  Await(api.Withdrawal({.accountNo = "ana@example.com", .paymentProviderItemId = 101}));
  server.Fail("/withdrawal/info", 2);
  EXPECT_FALSE(Await(api.WithdrawalInfo()));

  // The lines stay, with what the shipped key would open left out.
  EXPECT_TRUE(log.Has("earningSwitch") && log.Has("userNo"));
  EXPECT_TRUE(log.Has("Encrypted: ") && log.Has("/withdrawal/info fail") && log.Has("responseData"));
  const auto opened = OpenedBy(log.Text(), server.Config().aesKey);
  EXPECT_TRUE(opened.empty()) << opened.size() << " texts open, the first " << opened.front();
  std::vector<std::string> sent;
  for (const auto& request : server.Requests())
    sent.insert(sent.end(), {request.body, request.Parameter("info")});
  // Login sends an empty body. With the blanks dropped, the size check below makes sure that
  // enough real texts are left for the digest search to mean something.
  std::erase(sent, "");
  ASSERT_THAT(sent, testing::SizeIs(testing::Gt(5)));
  const auto digested = DigestedIn(log.Text(), sent);
  EXPECT_TRUE(digested.empty()) << digested.size() << " sent texts have their digest logged";
  // The c_str() calls give the list a single element type; std::string and literals mixed would
  // not compile here.
  for (const std::string secret : {token.c_str(), "unsealed", "device-one", "ana@example.com", "info=",
                                   server.Config().aesKey.c_str(), server.Config().signSalt.c_str()}) {
    EXPECT_FALSE(log.Has(secret)) << secret;
  }
}

TEST_F(Client, TheIpLookupAsksThriceWhileAnswersAreEmpty) {
  const RawServer good(RawServer::Http(200, R"({"city": "Recife"})"));
  PointAt(good.Root());
  EXPECT_EQ(Await(api.IpInfo()).value().data.value().city, "Recife");

  const RawServer empty(RawServer::Http(200, ""));
  PointAt(empty.Root());
  EXPECT_FALSE(Await(api.IpInfo()));
  EXPECT_EQ(empty.Requests().size(), 3u);

  PointAt(RawServer::DeadRoot());
  EXPECT_THROW(Await(api.IpInfo()), std::runtime_error);

  const RawServer silent(std::nullopt);
  PointAt(silent.Root());
  const auto lookup = api.IpInfo();
  ASSERT_TRUE(RunOnlineUntil([&] { return silent.Requests().size() == 1; }));
  RunFor(15.1 - Clock::RealNow());
  EXPECT_THROW(Await(lookup), std::runtime_error);
  // A time-out ends the lookup after its first request, unlike an empty answer, which is asked for
  // three times.
  EXPECT_EQ(silent.Requests().size(), 1u);
}

}  // namespace
