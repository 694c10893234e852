/*
 * Wraps OpenSSL calls so that callers pass and receive plain strings. The random and hashing steps
 * end in Hex, which doubles the length, so a 32-byte SHA-256 digest becomes 64 characters. When
 * OpenSSL reports a failure in those steps, a std::runtime_error is thrown in place of a result.
 */
#include "platform/BackendCrypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace platform {

namespace {
std::string Hex(const unsigned char* data, size_t size) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    // High half first: byte 0x3f gives '3', then 'f'.
    out.push_back(digits[data[i] >> 4]);
    out.push_back(digits[data[i] & 15]);
  }
  return out;
}
}  // namespace

std::string BackendCrypto::RandomHex(int bytes) {
  std::vector<unsigned char> buffer(static_cast<size_t>(bytes));
  if (RAND_bytes(buffer.data(), bytes) != 1) throw std::runtime_error("no random bytes from the system");
  return Hex(buffer.data(), buffer.size());
}

std::string BackendCrypto::Sha256Hex(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  return Hex(digest, size);
}

std::string BackendCrypto::HmacSha256Hex(const std::string& key, const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
            data.size(), digest, &size)) {
    throw std::runtime_error("HMAC-SHA-256 failed");
  }
  return Hex(digest, size);
}

bool BackendCrypto::SameText(const std::string& a, const std::string& b) {
  // CRYPTO_memcmp reads the same count from both texts, so the sizes must match before it runs.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string BackendCrypto::Base64(const std::string& bytes) {
  // Four characters per started group of three bytes, plus the NUL that EVP_EncodeBlock writes: 4
  // bytes need 4 * 2 + 1 = 9, and the resize to n = 8 drops the NUL.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

}  // namespace platform
