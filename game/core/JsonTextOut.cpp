#include "game/core/JsonTextOut.h"

#include <array>
#include <charconv>

namespace game {

namespace {

// The length of the well-formed UTF-8 sequence that starts p (left bytes remain), 0 when it is not
// one: overlong forms, surrogates and points past U+10FFFF are not.
size_t Utf8SequenceLength(const unsigned char* p, size_t left) {
  auto follows = [p, left](size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return i < left && p[i] >= low && p[i] <= high;
  };
  const unsigned char c = p[0];
  if (c >= 0xC2 && c <= 0xDF) return follows(1) ? 2 : 0;
  if (c == 0xE0) return follows(1, 0xA0) && follows(2) ? 3 : 0;
  if (c == 0xED) return follows(1, 0x80, 0x9F) && follows(2) ? 3 : 0;
  if (c >= 0xE1 && c <= 0xEF) return follows(1) && follows(2) ? 3 : 0;
  if (c == 0xF0) return follows(1, 0x90) && follows(2) && follows(3) ? 4 : 0;
  if (c >= 0xF1 && c <= 0xF3) return follows(1) && follows(2) && follows(3) ? 4 : 0;
  if (c == 0xF4) return follows(1, 0x80, 0x8F) && follows(2) && follows(3) ? 4 : 0;
  return 0;
}

// Bytes a text copies as they are: printable ASCII but the quote and the backslash. Bytes from
// 0x80 on are UTF-8, checked a sequence at a time.
constexpr std::array<bool, 256> kPlainByte = [] {
  std::array<bool, 256> table{};
  for (int c = 0x20; c < 0x80; ++c) table[static_cast<size_t>(c)] = c != '"' && c != '\\';
  return table;
}();

// How many bytes from p on copy as they are. Eight at a time while none of them is special: a
// byte below 0x20, a quote, a backslash or one from 0x80 on (a borrow may flag a plain byte past a
// special one, which the byte-wise finish then reads again).
size_t PlainRun(const unsigned char* p, size_t n) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  auto zeroByte = [](uint64_t v) { return (v - kOnes) & ~v & kHighs; };
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t v = 0;
    std::memcpy(&v, p + i, sizeof v);
    const uint64_t special =
        ((v - kOnes * 0x20) & ~v & kHighs) | zeroByte(v ^ (kOnes * '"')) | zeroByte(v ^ (kOnes * '\\')) | (v & kHighs);
    if (special != 0) break;
  }
  while (i < n && kPlainByte[p[i]]) ++i;
  return i;
}

}  // namespace

bool JsonTextOut::PutQuoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t i = PlainRun(p, n);
  if (i == n) {  // the common case: one copy between the quotes
    char* at = Room(n + 2);
    at[0] = '"';
    std::memcpy(at + 1, p, n);
    at[n + 1] = '"';
    used_ += n + 2;
    return true;
  }
  const size_t mark = used_;
  Put('"');
  size_t plain = 0;  // start of the run not yet copied
  while (i < n) {
    const unsigned char c = p[i];
    if (c >= 0x80) {
      const size_t len = Utf8SequenceLength(p + i, n - i);
      if (len == 0) {
        used_ = mark;
        return false;
      }
      i += len;
    } else {
      Put(p + plain, i - plain);
      switch (c) {
        case '"': Put("\\\""); break;
        case '\\': Put("\\\\"); break;
        case '\b': Put("\\b"); break;
        case '\t': Put("\\t"); break;
        case '\n': Put("\\n"); break;
        case '\f': Put("\\f"); break;
        case '\r': Put("\\r"); break;
        default: {
          const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
          Put(escaped, sizeof escaped);
          break;
        }
      }
      plain = ++i;
    }
    i += PlainRun(p + i, n - i);
  }
  Put(p + plain, n - plain);
  Put('"');
  return true;
}

void JsonTextOut::PutInteger(int64_t value) {
  char* at = Room(24);
  used_ += static_cast<size_t>(std::to_chars(at, at + 24, value).ptr - at);
}

void JsonTextOut::PutInteger(uint64_t value) {
  char* at = Room(24);
  used_ += static_cast<size_t>(std::to_chars(at, at + 24, value).ptr - at);
}

std::string JsonTextOut::Take() {
  text_.resize(used_);
  used_ = 0;
  return std::move(text_);
}

}  // namespace game
