#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

struct CryptoError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Encodings, ciphers and digests over bytes held in strings. Any thread.
namespace Crypto {

std::string ToBase64(std::string_view bytes);

/// Skips white space. Throws `CryptoError` for anything else that is not padded, standard base64.
std::string FromBase64(std::string_view text);

/// AES in ECB mode with PKCS#7 padding. Both throw `CryptoError` unless the key has 16, 24 or 32 bytes,
/// and decryption does when the padding does not come out, as with a wrong key.
std::string EncryptAesEcb(std::string_view bytes, std::string_view key);
std::string DecryptAesEcb(std::string_view bytes, std::string_view key);

/// Digests in lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

/// A digest that only a holder of `key` can make or test.
std::string HmacSha256Hex(std::string_view bytes, std::string_view key);

/// Two hexadecimal digits for each of `byteCount` bytes that nobody can guess.
std::string RandomHex(int byteCount);

/// A random UUID, with its dashes.
std::string RandomGuid();

}  // namespace Crypto
