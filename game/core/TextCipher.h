// The game's text cipher: a key and IV derived from a pass phrase, AES-256-CBC with PKCS#7 padding,
// and Base64 for the cipher bytes. Tables and saves are stored in this format.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TextCipher {
 public:
  struct KeyIv {
    std::array<uint8_t, 32> key{};
    std::array<uint8_t, 16> iv{};
  };

  // The game's own derivation (its stored files need exactly this key and IV); see the .cpp.
  static KeyIv Derive(std::string_view passPhrase);
  // Derive's answer, worked out once per pass phrase and kept for the process's life; safe from
  // any thread. Encrypt and Decrypt take their key from here.
  static const KeyIv& KeyFor(std::string_view passPhrase);
  // Starts OpenSSL (its providers, the digest and the cipher) and derives the keys of these pass
  // phrases on a worker, so the start's first decryption (the save, on the main thread) finds them
  // ready instead of spending milliseconds on OpenSSL's first use. A use meanwhile waits only for what
  // it needs. Once per process; later calls do nothing.
  static void PrepareAhead(std::vector<std::string> passPhrases);
  // Waits for that worker. Called before the process ends: OpenSSL's own clean-up at exit must not
  // run while the worker is still starting it (a start refused at once).
  static void FinishAhead();

  // UTF-8 text to Base64 of its cipher bytes. The empty text gives one block of padding.
  static std::string Encrypt(std::string_view plain, std::string_view passPhrase);
  // Base64 to text; the empty text gives the empty text. Nothing on bad Base64, a wrong pass phrase
  // or bad padding.
  static std::optional<std::string> Decrypt(std::string_view base64, std::string_view passPhrase);

  // Standard alphabet with "=" padding, no line breaks.
  static std::string Base64Encode(std::string_view bytes);
  // White space anywhere is skipped; anything else outside the alphabet, or a bad length, gives
  // nothing.
  static std::optional<std::string> Base64Decode(std::string_view text);
};

}  // namespace game
