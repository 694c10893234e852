#include "app/teashop-tables/DuplicateKeyScan.h"

#include <set>

namespace game {

namespace {

struct Frame {
  bool isObject = false;
  bool expectKey = false;
  std::string name;     // the member name this object or array stands under
  std::string lastKey;  // the member being read
  std::set<std::string> keys;
};

// Reads a JSON string starting at the opening quote; leaves pos after the closing quote. Escapes
// are kept as written, which is enough to compare names written the same way.
std::string ReadString(std::string_view text, size_t& pos) {
  std::string out;
  ++pos;
  while (pos < text.size() && text[pos] != '"') {
    if (text[pos] == '\\' && pos + 1 < text.size()) {
      out += text[pos];
      ++pos;
    }
    out += text[pos];
    ++pos;
  }
  ++pos;
  return out;
}

}  // namespace

std::vector<std::string> DuplicateKeyScan::Find(std::string_view text) {
  std::vector<std::string> found;
  std::vector<Frame> stack;
  size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == '{' || c == '[') {
      Frame frame;
      frame.isObject = c == '{';
      frame.expectKey = frame.isObject;
      if (!stack.empty()) frame.name = stack.back().isObject ? stack.back().lastKey : "[]";
      stack.push_back(std::move(frame));
      ++pos;
    } else if (c == '}' || c == ']') {
      if (!stack.empty()) stack.pop_back();
      ++pos;
    } else if (c == ',') {
      if (!stack.empty() && stack.back().isObject) stack.back().expectKey = true;
      ++pos;
    } else if (c == '"') {
      std::string s = ReadString(text, pos);
      if (!stack.empty() && stack.back().isObject && stack.back().expectKey) {
        Frame& frame = stack.back();
        frame.expectKey = false;
        frame.lastKey = s;
        if (!frame.keys.insert(s).second) {
          if (stack.size() == 1) {
            found.push_back("duplicate row key \"" + s + "\"");
          } else if (stack.size() == 2) {
            found.push_back("row \"" + frame.name + "\": duplicate column \"" + s + "\"");
          } else {
            std::string path;
            for (size_t i = 1; i < stack.size(); ++i) path += "/" + stack[i].name;
            found.push_back("object " + path + ": duplicate member \"" + s + "\"");
          }
        }
      }
    } else {
      ++pos;
    }
  }
  return found;
}

}  // namespace game
