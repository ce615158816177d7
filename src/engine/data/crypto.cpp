/*
 * Wraps OpenSSL's one-shot calls so that bytes go in and out as strings and a failure becomes a
 * `CryptoError`. Both AES directions run through one routine, and the digests, the HMAC and the
 * random bytes share one hexadecimal writer. No state is kept between calls.
 */
#include "engine/data/crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>

namespace Crypto {
namespace {

unsigned char* Raw(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
const unsigned char* Raw(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::string ToHex(std::string_view bytes) {
  std::string digits;
  for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
  return digits;
}

// The cipher call is given no key length and reads as many bytes as the cipher needs, so any other
// size has to be turned away here.
const EVP_CIPHER* CipherFor(std::string_view key) {
  if (key.size() == 16) return EVP_aes_128_ecb();
  if (key.size() == 24) return EVP_aes_192_ecb();
  if (key.size() == 32) return EVP_aes_256_ecb();
  throw CryptoError("an AES key has 16, 24 or 32 bytes");
}

std::string RunAes(std::string_view bytes, std::string_view key, bool encrypt) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding makes the result longer than the input by up to one block: 20 bytes encrypt to 32, of
  // which the update gives 16 and the final call 16.
  std::string result(bytes.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  if (!context || !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, Raw(key), nullptr, encrypt) ||
      !EVP_CipherUpdate(context.get(), Raw(result), &body, Raw(bytes), Length(bytes)) ||
      !EVP_CipherFinal_ex(context.get(), Raw(result) + body, &tail)) {
    throw CryptoError(encrypt ? "encryption failed" : "the data does not decrypt with this key");
  }
  result.resize(body + tail);
  return result;
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Raw(digest), nullptr, kind, nullptr)) {
    throw CryptoError("the digest is not available");
  }
  return ToHex(digest);
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // Four digits for every three bytes begun, plus one place for the NUL that the library appends:
  // 4 bytes need 8 digits and so 9 places. The resize then drops the NUL.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Raw(text), Raw(bytes), Length(bytes)));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // The library takes "=" for a zero digit wherever it stands, and trims a trailing "-".
  const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  std::string bytes(digits.size(), '\0');
  const int length = EVP_DecodeBlock(Raw(bytes), Raw(digits), Length(digits));
  // The decoder gives three bytes for every four digits, padding included, so a smaller count
  // means that it trimmed something. An "=" before the final padding is refused too. For "TQ=="
  // the length is 3 and the padding 2, which leaves one byte.
  if (length < 0 || length / 3 * 4 != Length(digits) || digits.find('=') < digits.size() - padding) {
    throw CryptoError("the text is not base64");
  }
  bytes.resize(length - padding);
  return bytes;
}

std::string EncryptAesEcb(std::string_view bytes, std::string_view key) { return RunAes(bytes, key, true); }
std::string DecryptAesEcb(std::string_view bytes, std::string_view key) { return RunAes(bytes, key, false); }

std::string Md5Hex(std::string_view bytes) { return Digest(bytes, EVP_md5()); }
std::string Sha256Hex(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }

std::string HmacSha256Hex(std::string_view bytes, std::string_view key) {
  // Room for the longest digest; `length` comes back as 32 for SHA-256, and the rest is cut off
  // before the conversion.
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), key.data(), Length(key), Raw(bytes), bytes.size(), Raw(digest), &length)) {
    throw CryptoError("the digest is not available");
  }
  digest.resize(length);
  return ToHex(digest);
}

std::string RandomHex(int byteCount) {
  std::string bytes(byteCount, '\0');
  if (RAND_bytes(Raw(bytes), byteCount) != 1) throw CryptoError("the system gives no randomness");
  return ToHex(bytes);
}

std::string RandomGuid() {
  std::string id = RandomHex(16);
  id[12] = '4';
  // The variant digit of a UUID must be 8, 9, a or b. The index is the character's code modulo 4:
  // 'f' is 102, which leaves 2 and gives 'a'.
  id[16] = "89ab"[id[16] % 4];
  // In rising order, since each position counts the dashes already put in; the groups come out as
  // 8, 4, 4, 4 and 12 digits.
  for (const int dash : {8, 13, 18, 23}) id.insert(dash, "-");
  return id;
}

}  // namespace Crypto
