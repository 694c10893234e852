// The few cryptographic steps of the back end: random identifiers and tickets, hashes of tickets kept in
// place of the tickets, the signature of the sign-in providers' tokens, and Base64 for mail parts.
#pragma once
#include <string>

namespace platform {

class BackendCrypto {
 public:
  // Lower-case hex of that many random bytes from the system's generator.
  static std::string RandomHex(int bytes);
  static std::string Sha256Hex(const std::string& data);
  static std::string HmacSha256Hex(const std::string& key, const std::string& data);
  // Standard Base64 (with padding) of the bytes, in one line.
  static std::string Base64(const std::string& bytes);
  // Compares without leaking where the texts differ.
  static bool SameText(const std::string& a, const std::string& b);
};

}  // namespace platform
