// The few cryptographic steps of the back end: random identifiers and tickets, hashes of tickets kept in
// place of the tickets, and the signature of the sign-in providers' tokens.
#pragma once
#include <string>

namespace platform {

class BackendCrypto {
 public:
  // Lower-case hex of that many random bytes from the system's generator.
  static std::string RandomHex(int bytes);
  static std::string Sha256Hex(const std::string& data);
  static std::string HmacSha256Hex(const std::string& key, const std::string& data);
  // Compares without leaking where the texts differ.
  static bool SameText(const std::string& a, const std::string& b);
};

}  // namespace platform
