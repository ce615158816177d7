/*
 * Searches free text, such as logs, for traces of sealed messages: one function tries to decrypt
 * whatever looks like base64, the other looks for digests of known ciphertexts. Both first cut the
 * text into runs with a regular expression.
 */
#include "support/server/sealed_texts.h"

#include <algorithm>
#include <regex>

#include "engine/data/crypto.h"
#include "sdk/wire/protocol.h"

std::vector<std::string> OpenedBy(const std::string& text, const std::string& key) {
  // Cut at each "=" that is not padding, so that "info=" does not spoil the text after it.
  static const std::regex run("[-_+/A-Za-z0-9]{16,}={0,2}");
  std::vector<std::string> opened;
  for (std::sregex_iterator at(text.begin(), text.end(), run), end; at != end; ++at) {
    // The run is tried as it stands and with the URL-safe alphabet turned back into the standard
    // one.
    for (const std::string& candidate : {at->str(), Protocol::FromUrlSafe(at->str())}) {
      try {
        const std::string plain = Protocol::Unseal(candidate, key);
        // Opening without an error is not enough: the result must also begin like a JSON object or
        // array. Long words and paths match the pattern too, so a CryptoError just means the run
        // was not sealed with this key.
        if (plain.starts_with('{') || plain.starts_with('[')) opened.push_back(plain);
      } catch (const CryptoError&) {
      }
    }
  }
  return opened;
}

std::vector<std::string> DigestedIn(const std::string& text, const std::vector<std::string>& sealed) {
  static const std::regex run("[0-9a-f]{8,}");
  std::vector<std::string> runs;
  for (std::sregex_iterator at(text.begin(), text.end(), run), end; at != end; ++at)
    runs.push_back(at->str());
  std::vector<std::string> digested;
  for (const std::string& cipher : sealed) {
    for (const std::string& form : {cipher, Protocol::FromUrlSafe(cipher), Protocol::ToUrlSafe(cipher)}) {
      const std::string digest = Crypto::Sha256Hex(form);
      // The run must be the beginning of the digest, so a shortened digest is found but a piece
      // from its middle is not.
      if (std::ranges::any_of(runs, [&](const std::string& r) { return digest.starts_with(r); })) {
        digested.push_back(cipher);
        // One matching form is enough; the ciphertext is listed once.
        break;
      }
    }
  }
  return digested;
}
