#include "game/core/TextCipher.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace game {

namespace {

using Sha1 = std::array<uint8_t, SHA_DIGEST_LENGTH>;

// The digest and the cipher, each looked up among OpenSSL's providers once rather than at every
// use. Never freed: a writer thread may still be encrypting while statics are torn down at exit.
const EVP_MD* Sha1Digest() {
  static const EVP_MD* const md = EVP_MD_fetch(nullptr, "SHA1", nullptr);
  return md;
}
const EVP_CIPHER* Aes256Cbc() {
  static const EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  return cipher;
}

using DigestCtx = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

Sha1 Sha1Of(EVP_MD_CTX* ctx, std::string_view a, const Sha1* b = nullptr) {
  Sha1 out{};
  unsigned int len = 0;
  EVP_DigestInit_ex(ctx, Sha1Digest(), nullptr);
  EVP_DigestUpdate(ctx, a.data(), a.size());
  if (b) EVP_DigestUpdate(ctx, b->data(), b->size());
  EVP_DigestFinal_ex(ctx, out.data(), &len);
  return out;
}

struct PhraseHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

std::string_view View(const Sha1& h) { return {reinterpret_cast<const char*>(h.data()), h.size()}; }

// Characters as the original runtime counts them (UTF-16 units), for the salt.
size_t Utf16Length(std::string_view utf8) {
  size_t n = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) != 0x80) n += (c >= 0xF0) ? 2 : 1;
  }
  return n;
}

// The value of each Base64 character; -1 outside the alphabet (padding included), -2 white space.
constexpr std::array<int8_t, 256> kBase64Values = [] {
  std::array<int8_t, 256> table{};
  table.fill(-1);
  const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
  for (char c : {' ', '\t', '\r', '\n', '\f', '\v'}) table[static_cast<unsigned char>(c)] = -2;
  return table;
}();

int Base64Value(char c) { return kBase64Values[static_cast<unsigned char>(c)]; }

bool IsSpace(char c) { return Base64Value(c) == -2; }

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

}  // namespace

// PBKDF1 with SHA-1 and 100 iterations, its output continued past one digest:
//   P = UTF-8 of the pass phrase, S = ASCII decimal digits of its length in characters;
//   base = SHA-1 applied 99 times, the first to P || S;
//   block 0 = SHA-1(base); block n = SHA-1(ASCII digits of n || base) for n >= 1;
//   key = block 0 (20 bytes) || block 1 [0, 12);
//   IV  = block 0 [8, 16) || block 2 [0, 8). Not the continuation after the key: the stored
//   tables and saves were made with this IV.
TextCipher::KeyIv TextCipher::Derive(std::string_view passPhrase) {
  DigestCtx ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  std::string first(passPhrase);
  first += std::to_string(Utf16Length(passPhrase));
  Sha1 base = Sha1Of(ctx.get(), first);
  for (int i = 1; i < 99; ++i) base = Sha1Of(ctx.get(), View(base));

  const Sha1 block0 = Sha1Of(ctx.get(), View(base));
  const Sha1 block1 = Sha1Of(ctx.get(), "1", &base);
  const Sha1 block2 = Sha1Of(ctx.get(), "2", &base);

  KeyIv out;
  std::copy(block0.begin(), block0.end(), out.key.begin());
  std::copy(block1.begin(), block1.begin() + 12, out.key.begin() + 20);
  std::copy(block0.begin() + 8, block0.begin() + 16, out.iv.begin());
  std::copy(block2.begin(), block2.begin() + 8, out.iv.begin() + 8);
  return out;
}

const TextCipher::KeyIv& TextCipher::KeyFor(std::string_view passPhrase) {
  // A handful of pass phrases live in a process; entries are never dropped, so the references
  // handed out stay good (an unordered map's elements do not move when it grows). Never freed,
  // like the digest, so a late writer thread still finds it.
  struct Keys {
    std::mutex lock;
    std::unordered_map<std::string, KeyIv, PhraseHash, std::equal_to<>> byPhrase;
  };
  static Keys* const keys = new Keys;
  std::lock_guard<std::mutex> hold(keys->lock);
  auto it = keys->byPhrase.find(passPhrase);
  if (it == keys->byPhrase.end()) it = keys->byPhrase.emplace(std::string(passPhrase), Derive(passPhrase)).first;
  return it->second;
}

namespace {

// The worker of PrepareAhead, main thread only.
struct AheadWorker {
  std::thread thread;
  bool started = false;
  ~AheadWorker() {
    if (thread.joinable()) thread.join();
  }
};

AheadWorker& Ahead() {
  static AheadWorker worker;
  return worker;
}

}  // namespace

void TextCipher::FinishAhead() {
  if (Ahead().thread.joinable()) Ahead().thread.join();
}

void TextCipher::PrepareAhead(std::vector<std::string> passPhrases) {
  AheadWorker& worker = Ahead();
  if (worker.started) return;
  worker.started = true;
  worker.thread = std::thread([phrases = std::move(passPhrases)] {
    Aes256Cbc();
    for (const std::string& phrase : phrases) KeyFor(phrase);
  });
}

std::string TextCipher::Encrypt(std::string_view plain, std::string_view passPhrase) {
  const KeyIv& k = KeyFor(passPhrase);
  CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string out(plain.size() + 16, '\0');
  int len = 0;
  int total = 0;
  EVP_EncryptInit_ex(ctx.get(), Aes256Cbc(), nullptr, k.key.data(), k.iv.data());
  EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                    reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
  total = len;
  EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + total, &len);
  total += len;
  out.resize(static_cast<size_t>(total));
  return Base64Encode(out);
}

std::optional<std::string> TextCipher::Decrypt(std::string_view base64, std::string_view passPhrase) {
  if (base64.empty()) return std::string();
  std::optional<std::string> bytes = Base64Decode(base64);
  if (!bytes || bytes->empty() || bytes->size() % 16 != 0) return std::nullopt;
  const KeyIv& k = KeyFor(passPhrase);
  CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string out(bytes->size() + 16, '\0');
  int len = 0;
  if (EVP_DecryptInit_ex(ctx.get(), Aes256Cbc(), nullptr, k.key.data(), k.iv.data()) != 1) return std::nullopt;
  if (EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                        reinterpret_cast<const unsigned char*>(bytes->data()), static_cast<int>(bytes->size())) != 1) {
    return std::nullopt;
  }
  int total = len;
  if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + total, &len) != 1) {
    return std::nullopt;  // bad padding: another pass phrase, or not our cipher text
  }
  total += len;
  out.resize(static_cast<size_t>(total));
  return out;
}

std::string TextCipher::Base64Encode(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<std::string> TextCipher::Base64Decode(std::string_view text) {
  // Stored files hold no white space, so the text is read as it is unless it has some.
  std::string spaceless;
  std::string_view clean = text;
  if (std::any_of(text.begin(), text.end(), IsSpace)) {
    spaceless.resize(text.size());
    size_t n = 0;
    for (char c : text) {
      if (!IsSpace(c)) spaceless[n++] = c;
    }
    spaceless.resize(n);
    clean = spaceless;
  }
  if (clean.size() % 4 != 0) return std::nullopt;
  size_t pad = 0;
  while (pad < 2 && pad < clean.size() && clean[clean.size() - 1 - pad] == '=') ++pad;
  const std::string_view body = clean.substr(0, clean.size() - pad);
  // Six bits a character; what is left over past the last whole byte is dropped.
  std::string out(body.size() * 3 / 4, '\0');
  size_t at = 0;
  size_t i = 0;
  // Whole groups of four characters make three bytes.
  for (; i + 4 <= body.size(); i += 4) {
    const int v0 = Base64Value(body[i]), v1 = Base64Value(body[i + 1]);
    const int v2 = Base64Value(body[i + 2]), v3 = Base64Value(body[i + 3]);
    if ((v0 | v1 | v2 | v3) < 0) return std::nullopt;
    const uint32_t group = (static_cast<uint32_t>(v0) << 18) | (static_cast<uint32_t>(v1) << 12) |
                           (static_cast<uint32_t>(v2) << 6) | static_cast<uint32_t>(v3);
    out[at++] = static_cast<char>(group >> 16);
    out[at++] = static_cast<char>((group >> 8) & 0xFF);
    out[at++] = static_cast<char>(group & 0xFF);
  }
  uint32_t acc = 0;
  int bits = 0;
  for (char c : body.substr(i)) {
    const int v = Base64Value(c);
    if (v < 0) return std::nullopt;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out[at++] = static_cast<char>((acc >> bits) & 0xFF);
    }
  }
  return out;
}

}  // namespace game
