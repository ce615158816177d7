/*
 * Serves prepared HTTP answers from a local RawServer and loads each one both as text and as a
 * texture, checking that the callbacks report success only for a usable body.
 */
#include <gtest/gtest.h>

#include "engine/render/picture.h"
#include "foundation/downloads/download_manager.h"
#include "support/network.h"
#include "support/raw_server.h"

namespace {

TEST(DownloadManager, ReportsSuccessOnlyForWhatItCouldUse) {
  const std::string png = Picture::EncodePng({1, 1, {9, 9, 9, 255}});
  const struct {
    int status;
    std::string body;
    // The middle case separates the two loaders: "words" is good text but no picture. With status
    // 404 even a valid PNG counts as a failure.
    bool isText, isPicture;
  } cases[] = {{200, png, true, true}, {200, "words", true, false}, {404, png, false, false}};

  for (const auto& c : cases) {
    const RawServer server(RawServer::Http(c.status, c.body));
    int answers = 0;
    const auto onText = [&](bool succeeded, const std::string& text) {
      EXPECT_EQ(succeeded, c.isText);
      EXPECT_EQ(text, c.isText ? c.body : "");
      ++answers;
    };
    const auto onTexture = [&](bool succeeded, const auto& texture) {
      EXPECT_EQ(succeeded, c.isPicture);
      EXPECT_EQ(texture != nullptr, c.isPicture);
      ++answers;
    };
    DownloadManager::LoadText(server.Root(), {{}, onText});
    DownloadManager::LoadTexture(server.Root(), {{}, onTexture});
    // Both callbacks refer to this round's locals, so the round waits for their two answers.
    ASSERT_TRUE(RunOnlineUntil([&] { return answers == 2; }));
  }
}

}  // namespace
