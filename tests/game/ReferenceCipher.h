// A second, deliberately plain reading of the game's cipher, written straight from its description
// with OpenSSL's one-shot calls, so the tests can check the files without trusting TextCipher.
#pragma once
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <optional>
#include <string>
#include <vector>

namespace reference {

inline std::string Sha1(const std::string& data) {
  unsigned char out[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(data.data()), data.size(), out);
  return std::string(reinterpret_cast<char*>(out), sizeof out);
}

struct KeyIv {
  std::string key;  // 32 bytes
  std::string iv;   // 16 bytes
};

// ASCII pass phrases only: the salt is the decimal length.
inline KeyIv Derive(const std::string& pass) {
  std::string base = pass + std::to_string(pass.size());
  for (int i = 0; i < 99; ++i) base = Sha1(base);
  const std::string b0 = Sha1(base);
  const std::string b1 = Sha1("1" + base);
  const std::string b2 = Sha1("2" + base);
  return {b0 + b1.substr(0, 12), b0.substr(8, 8) + b2.substr(0, 8)};
}

inline std::optional<std::string> Decrypt(const std::string& base64, const std::string& pass) {
  std::string clean;
  for (char c : base64) {
    if (!isspace(static_cast<unsigned char>(c))) clean.push_back(c);
  }
  std::vector<unsigned char> bytes(clean.size());
  int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                          static_cast<int>(clean.size()));
  if (n < 0) return std::nullopt;
  if (clean.size() >= 1 && clean.back() == '=') --n;
  if (clean.size() >= 2 && clean[clean.size() - 2] == '=') --n;
  const KeyIv k = Derive(pass);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  std::vector<unsigned char> out(static_cast<size_t>(n) + 16);
  int len1 = 0;
  int len2 = 0;
  bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(k.key.data()),
                               reinterpret_cast<const unsigned char*>(k.iv.data())) == 1 &&
            EVP_DecryptUpdate(ctx, out.data(), &len1, bytes.data(), n) == 1 &&
            EVP_DecryptFinal_ex(ctx, out.data() + len1, &len2) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) return std::nullopt;
  return std::string(reinterpret_cast<char*>(out.data()), static_cast<size_t>(len1 + len2));
}

}  // namespace reference
