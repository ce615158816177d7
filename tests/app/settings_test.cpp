/*
 * Checks that a user's settings file overrides the shipped values key by key and that faulty files
 * are refused. Each load rewrites the same file in a temporary folder, so the cases in one test do
 * not add up.
 */
#include "app/settings.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/errors.h"
#include "engine/platform/temporary_folder.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

struct SettingsFile : testing::Test {
  Settings Load(const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the text is in the file before it
    // is loaded.
    std::ofstream(path) << text;
    return LoadSettings(path);
  }

  // Has to stay ahead of `path`, which is built from it, as members are initialised in this order.
  TemporaryFolder folder;
  std::string path = folder / "own.json";
};

TEST_F(SettingsFile, IsLaidOverTheShippedSettings) {
  const Settings settings = Load(R"({"termsUrl": "https://example.org/terms"})");
  EXPECT_EQ(settings.termsUrl, "https://example.org/terms");
  // A key that the file leaves out keeps its shipped value.
  EXPECT_EQ(settings.privacyUrl, "https://example.com/privacy-policy/");
}

TEST_F(SettingsFile, TakesHttpsRootsAnywhereAndHttpOnLoopback) {
  for (const char* root :
       {"https://example.com/api", "http://127.0.0.1:81", "http://localhost", "http://[::1]:81"}) {
    EXPECT_EQ(Load(Json::Object({{"baseUrl", root}}).Text()).baseUrl, root);
  }
}

TEST_F(SettingsFile, AFaultNamesTheFileAndTheKey) {
  // In the root with an @ sign the loopback number is only the user part, and example.com is the
  // host. Comparing just the start of the text would let it through. The last text breaks off
  // before its value, so the file's own name is what is looked for.
  const struct {
    const char* text;
    const char* named;
  } cases[] = {
      {R"({"colour": 1})", "colour"},
      {R"({"termsUrl": 7})", "termsUrl"},
      {R"({"aesKey": "0123456789abcdef"})", "aesKey"},
      {R"({"signSalt": "short"})", "signSalt"},
      {R"({"baseUrl": "http://example.com"})", "baseUrl"},
      {R"({"baseUrl": "http://127.0.0.1@example.com"})", "baseUrl"},
      {R"({"baseUrl": "http://127.0.0.1.example.com"})", "baseUrl"},
      {R"({"baseUrl": "https://example.com/"})", "baseUrl"},
      {R"({"pushUrl": "file://localhost/tmp"})", "pushUrl"},
      {R"({"adPlugin": {"redy": true}})", "redy"},
      {R"({"adPlugin": {"seconds": -1}})", "seconds"},
      {R"({"adPlugin": {"device": []}})", "device"},
      {R"({"adPlugin": {"advertisingId": "broken"}})", "advertisingId"},
      {R"({"adPlugin": {"dropResults": -1}})", "dropResults"},
      {R"({"termsUrl": )", "own.json"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Load(bad.text); },
                testing::ThrowsMessage<FatalError>(AllOf(HasSubstr(path), HasSubstr(bad.named))));
  }
  EXPECT_THROW(LoadSettings(folder / "absent.json"), FatalError);
}

}  // namespace
