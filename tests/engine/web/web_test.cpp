/*
 * Checks what Web sends, follows, refuses and gives up, against small servers that answer with
 * fixed bytes and keep the requests they got. Await runs a request to its end, and the tests then
 * compare the answer, its error text and the kept requests.
 */
#include "engine/web/web.h"

#include <gmock/gmock.h>

#include "engine/render/picture.h"
#include "support/frames.h"
#include "support/hostile_pictures.h"
#include "support/network.h"
#include "support/raw_server.h"

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

std::string RedirectTo(const std::string& address, int status = 302) {
  return RawServer::Http(status, "", "Location: " + address + "\r\n");
}

std::string Png(int width, int height) {
  return Picture::EncodePng({width, height, std::vector<std::uint8_t>(width * height * 4, 255)});
}

TEST(Web, SendsBodyAndHeadersButNoHeaderWithALineBreak) {
  const RawServer server(RawServer::Http(200, "answer"));
  // A body makes it a POST. The header with a line break is dropped whole, or Three would arrive
  // as a header of its own.
  const auto task = Web::Send({.url = server.Root() + "/a?b=c",
                               .body = "текст",
                               .headers = {{"One", "1"}, {"Two", "2\r\nThree: 3"}}});
  EXPECT_TRUE(Web::IsBusy());
  EXPECT_EQ(Await(task).body, "answer");
  EXPECT_FALSE(Web::IsBusy());
  EXPECT_THAT(server.Requests().at(0), AllOf(StartsWith("POST /a?b=c "), HasSubstr("\r\nOne: 1\r\n"),
                                             Not(HasSubstr("Three")), EndsWith("\r\n\r\nтекст")));
}

TEST(Web, HeadersFollowARedirectOnlyToTheSameServer) {
  const RawServer other(RawServer::Http(200, "moved"));
  // A 307 keeps method and body, whereas the 302 below turns the POST into a GET.
  const RawServer away(RedirectTo(other.Root(), 307));
  EXPECT_EQ(Await(Web::Send({.url = away.Root(), .body = "x", .headers = {{"Token", "t"}}})).body, "moved");
  EXPECT_THAT(other.Requests().at(0), AllOf(StartsWith("POST"), Not(HasSubstr("Token"))));

  const RawServer circle(RedirectTo("/again"));
  EXPECT_EQ(Await(Web::Send({.url = circle.Root(), .body = "x", .headers = {{"Token", "t"}}})).error,
            "too many redirects");
  EXPECT_THAT(circle.Requests().back(), AllOf(StartsWith("GET /again"), HasSubstr("Token: t")));
}

TEST(Web, SpeaksOnlyHttp) {
  const RawServer bait(RawServer::Http(200, "taken"));
  const std::string host = bait.Root().substr(std::string("http://").size());
  for (const std::string& address :
       {std::string("file:///etc/passwd"), "gopher://" + host + "/_x%0d%0a", host}) {
    EXPECT_FALSE(Await(Web::Send({.url = address})).Succeeded()) << address;
    // In a Location a bare host is a path on the same server, so it would test nothing here.
    if (address == host) continue;
    const RawServer redirect(RedirectTo(address));
    EXPECT_FALSE(Await(Web::Send({.url = redirect.Root()})).Succeeded()) << address;
  }
  EXPECT_TRUE(bait.Requests().empty());
}

TEST(Web, LimitsAnAnswerThatDeclaresNoLength) {
  const RawServer server("HTTP/1.1 200 -\r\n\r\n" + std::string(1000, 'x'));
  // The limit itself is still allowed. Without a declared length the received bytes have to be
  // counted.
  EXPECT_TRUE(Await(Web::Send({.url = server.Root(), .largestAnswer = 1000})).Succeeded());
  EXPECT_EQ(Await(Web::Send({.url = server.Root(), .largestAnswer = 999})).error, "the answer is too large");
}

TEST(Web, AStoppedTaskAbandonsItsRequest) {
  const RawServer silent(std::nullopt);
  const auto task = Web::Send({.url = silent.Root()});
  // Stops the task after the server has the request, so that it is really under way.
  ASSERT_TRUE(RunOnlineUntil([&] { return !silent.Requests().empty(); }));
  task.Stop();
  RunFrames();
  EXPECT_FALSE(Web::IsBusy());
}

TEST(Web, DownloadsOnlyPicturesOfASoundSize) {
  const auto download = [](const std::string& bytes) {
    const RawServer server(RawServer::Http(200, bytes));
    return Await(Web::DownloadPicture(server.Root()));
  };
  const auto good = download(Png(3, 2));
  ASSERT_TRUE(good.texture) << good.error;
  EXPECT_EQ(good.texture->width, 3);
  // The first is too wide. The second breaks off shortly after its 33 bytes of signature and
  // header, so its size can be read but not its pixels.
  for (const std::string& bytes :
       {Png(1025, 1), Png(3, 2).substr(0, 40), std::string(R"(<svg width="2" height="2"/>)"),
        HostilePictures::RepeatedScans(64, 200)}) {
    const auto bad = download(bytes);
    EXPECT_TRUE(!bad.texture && !bad.error.empty());
  }
}

}  // namespace
