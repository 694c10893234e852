// The compact JSON text being written: a buffer grown by hand (the string's own appends are each a call,
// and there is one for every quote, colon and comma), with texts and whole numbers put byte for byte as
// the JSON library writes them.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace game {

class JsonTextOut {
 public:
  // Room for about this many bytes from the start, when the size of the text to come is known.
  explicit JsonTextOut(size_t expected = 0) { text_.resize(expected); }

  void Put(char c) {
    *Room(1) = c;
    ++used_;
  }
  void Put(const void* bytes, size_t n) {
    std::memcpy(Room(n), bytes, n);
    used_ += n;
  }
  void Put(std::string_view s) { Put(s.data(), s.size()); }
  // A quoted text: escapes for the quote, the backslash and control characters, UTF-8 as it is. False,
  // with nothing written, when the text is not well-formed UTF-8: the library's replacement rules then
  // decide.
  bool PutQuoted(std::string_view text);
  void PutInteger(int64_t value);
  void PutInteger(uint64_t value);

  size_t size() const { return used_; }
  // The text written; the buffer is empty afterwards.
  std::string Take();

 private:
  char* Room(size_t n) {
    if (used_ + n > text_.size()) text_.resize(std::max(text_.size() * 2, used_ + n + 256));
    return text_.data() + used_;
  }

  std::string text_;
  size_t used_ = 0;
};

}  // namespace game
