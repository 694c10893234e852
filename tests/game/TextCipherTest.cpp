#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/core/JsonManager.h"
#include "game/core/TextCipher.h"
#include "tests/game/ReferenceCipher.h"

using game::TextCipher;

namespace {

TEST(TextCipherTest, ReferenceDecryptionReadsWhatTheGameWrote) {
  for (const char* pass : {"abcdefg", "twelve-chars", "0123456789"}) {
    for (const std::string& plain : {std::string(), std::string("{\"Tea\":\"x\"}"), std::string("차와 お茶"),
                                    std::string(100, 'q')}) {
      const std::string cipher = TextCipher::Encrypt(plain, pass);
      EXPECT_EQ(reference::Decrypt(cipher, pass), std::optional<std::string>(plain)) << pass;
      EXPECT_EQ(TextCipher::Decrypt(cipher, pass), std::optional<std::string>(plain)) << pass;
    }
  }
}

TEST(TextCipherTest, FirstBlockIsOneHundredRoundsOfSha1) {
  // OpenSSL's PBKDF1-style derivation without salt gives SHA-1 applied 100 times to its data, which
  // is block 0 here when the data is the pass phrase followed by its length.
  const std::string pass = "LeafSteepX12";
  const std::string data = pass + "12";
  unsigned char key[32];
  unsigned char iv[16];
  ASSERT_GT(EVP_BytesToKey(EVP_aes_256_cbc(), EVP_sha1(), nullptr, reinterpret_cast<const unsigned char*>(data.data()),
                           static_cast<int>(data.size()), 100, key, iv),
            0);
  const TextCipher::KeyIv derived = TextCipher::Derive(pass);
  EXPECT_EQ(std::string(derived.key.begin(), derived.key.begin() + 20), std::string(key, key + 20));
  // The IV starts inside block 0, not after the key.
  EXPECT_EQ(std::string(derived.iv.begin(), derived.iv.begin() + 8), std::string(key + 8, key + 16));
}

TEST(TextCipherTest, KeptKeysAreTheDerivedOnesFromEveryThread) {
  // Threads asking for the same new pass phrases at once, as the game's thread and a writer can:
  // each must get the derivation of its own phrase, and what it writes must read back.
  const std::vector<std::string> phrases = {"kept-one", "kept-two", "kept-three", "kept-four"};
  // Some of them being derived ahead on the cipher's own worker meanwhile, as at the game's start.
  TextCipher::PrepareAhead({phrases[0], phrases[2]});
  std::vector<std::string> failures(8);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < failures.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 50; ++round) {
        const std::string& pass = phrases[(t + static_cast<size_t>(round)) % phrases.size()];
        const TextCipher::KeyIv& kept = TextCipher::KeyFor(pass);
        const TextCipher::KeyIv derived = TextCipher::Derive(pass);
        if (kept.key != derived.key || kept.iv != derived.iv) failures[t] = "another key for " + pass;
        const std::string plain = "{\"round\":" + std::to_string(round) + "}";
        if (reference::Decrypt(TextCipher::Encrypt(plain, pass), pass) != plain) failures[t] = "unreadable with " + pass;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  for (const std::string& failure : failures) EXPECT_EQ(failure, "");
}

TEST(TextCipherTest, EmptyTextIsOnePaddedBlockAndDecryptsToEmpty) {
  EXPECT_EQ(TextCipher::Encrypt("", "abcdefg").size(), 24u);
  EXPECT_EQ(TextCipher::Decrypt("", "anything"), std::optional<std::string>(""));
  EXPECT_EQ(game::JsonManager::DecryptionString("", "anything"), "");
}

TEST(TextCipherTest, Base64SkipsWhiteSpaceAndRejectsTheRest) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"SGVsbG8=", "Hello"},
      {"SGVs\nbG8=", "Hello"},
      {" S G V s\r\n b G 8 = \t", "Hello"},
      {"SGVsbA==", "Hell"},
      {"", ""},
      {"SGVsbG8", std::nullopt},   // length not a multiple of four
      {"SGV$bG8=", std::nullopt},  // outside the alphabet
      {"SG=sbG8=", std::nullopt},  // padding in the middle
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(TextCipher::Base64Decode(text), expected) << text;
  EXPECT_EQ(TextCipher::Base64Encode("Hell"), "SGVsbA==");

  // A stored text broken into lines still decrypts.
  std::string cipher = TextCipher::Encrypt("{\"a\":1}", "abcdefg");
  for (size_t at = 8; at < cipher.size(); at += 9) cipher.insert(at, "\n");
  EXPECT_EQ(TextCipher::Decrypt(cipher, "abcdefg"), std::optional<std::string>("{\"a\":1}"));
}

TEST(TextCipherTest, Base64ReadsBackEveryByteAtEveryLength) {
  // Every byte value, at lengths that end on each kind of last group (none, one or two "=").
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes.push_back(static_cast<char>((i * 151 + 7) & 0xFF));
  for (size_t n = 0; n <= bytes.size(); n += (n < 12 ? 1 : 29)) {
    const std::string piece = bytes.substr(0, n);
    EXPECT_EQ(TextCipher::Base64Decode(TextCipher::Base64Encode(piece)), std::optional<std::string>(piece)) << n;
  }
}

TEST(TextCipherTest, WrongPassPhraseOrBrokenTextGivesNothing) {
  const std::string cipher = TextCipher::Encrypt("{\"General\":{\"Tuto\":\"True\"}}", "LeafSteepX12");
  EXPECT_EQ(TextCipher::Decrypt(cipher, "LeafSteepX13"), std::nullopt);
  EXPECT_EQ(TextCipher::Decrypt(cipher.substr(0, cipher.size() / 2), "LeafSteepX12"), std::nullopt);
  EXPECT_EQ(TextCipher::Decrypt("not base64!", "LeafSteepX12"), std::nullopt);
  EXPECT_THROW(game::JsonManager::DecryptionString(cipher, "LeafSteepX13"), std::runtime_error);
}

}  // namespace
