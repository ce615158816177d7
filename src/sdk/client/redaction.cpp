#include "sdk/client/redaction.h"

#include <fmt/core.h>

#include "engine/data/crypto.h"
#include "foundation/text/strings.h"
#include "sdk/record/os_data_manager.h"

namespace {

/// Enough to tell answers apart; too short a text for any cipher block.
constexpr std::size_t digestDigits = 16;

Json WithoutTokenMembers(const Json& json) {
  if (json.IsArray()) {
    Json::List items;
    for (const Json& item : json.Items()) items.push_back(WithoutTokenMembers(item));
    return Json::Array(std::move(items));
  }
  if (!json.IsObject()) return json;
  Json::Fields members;
  for (const auto& [key, member] : json.Members()) {
    if (key != "accessToken" && key != "access_token") members.emplace_back(key, WithoutTokenMembers(member));
  }
  return Json::Object(std::move(members));
}

}  // namespace

std::string WithoutToken(const std::string& text) {
  std::string safe;
  try {
    safe = WithoutTokenMembers(Json::Parse(text)).Text();
  } catch (const JsonError&) {
    // In broken JSON there is no telling where a token ends.
    safe = text.substr(0, std::min(text.find("accessToken"), text.find("access_token")));
  }
  const std::string token = OSDataManager::I()->access_token().value_or("");
  return token.empty() ? safe : Strings::ReplaceAll(safe, token, "***");
}

std::string CipherTrace(std::string_view cipher) {
  // A plain digest would let anyone with a log and the shipped key test a guess at what was sealed. One
  // keyed anew in each run still tells the texts of a run apart, and tests nothing.
  static const std::string runKey = Crypto::RandomHex(32);
  return fmt::format(R"({{"length":{},"digest":"{}"}})", cipher.size(),
                     Crypto::HmacSha256Hex(cipher, runKey).substr(0, digestDigits));
}

std::string WithoutQuery(std::string_view url) { return std::string(url.substr(0, url.find('?'))); }
