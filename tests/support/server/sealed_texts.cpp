#include "support/server/sealed_texts.h"

#include <regex>

#include "engine/data/crypto.h"
#include "sdk/wire/protocol.h"

std::vector<std::string> OpenedBy(const std::string& text, const std::string& key) {
  // Cut at each "=" that is not padding, so that "info=" does not spoil the text after it.
  static const std::regex run("[-_+/A-Za-z0-9]{16,}={0,2}");
  std::vector<std::string> opened;
  for (std::sregex_iterator at(text.begin(), text.end(), run), end; at != end; ++at) {
    for (const std::string& candidate : {at->str(), Protocol::FromUrlSafe(at->str())}) {
      try {
        const std::string plain = Protocol::Unseal(candidate, key);
        if (plain.starts_with('{') || plain.starts_with('[')) opened.push_back(plain);
      } catch (const CryptoError&) {
      }
    }
  }
  return opened;
}
