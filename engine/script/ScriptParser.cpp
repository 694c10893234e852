/*
 * Turns script text into lines of words: ParseFile loads the bytes, Parse cuts them at line breaks
 * and numbers them, and Split breaks each line into words. Nothing is kept between calls. The
 * first bad line ends the whole parse with a ScriptFailure, so a caller gets the full list or none
 * of it.
 */
#include "engine/script/ScriptParser.h"

#include <fstream>
#include <sstream>

#include "engine/script/ScriptFailure.h"

namespace engine {

namespace {
// '\r' counts as space because ParseFile reads in binary and Parse cuts at '\n' only, which leaves
// a '\r' at the end of each CRLF line.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsSpace(s[b])) ++b;
  while (e > b && IsSpace(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}
}  // namespace

std::vector<ScriptWord> ScriptParser::Split(std::string_view line) {
  std::vector<ScriptWord> words;
  size_t i = 0;
  const size_t n = line.size();
  while (i < n) {
    while (i < n && IsSpace(line[i])) ++i;
    if (i >= n) break;
    if (line[i] == '#') break;  // a comment runs to the end of the line
    ScriptWord word;
    if (line[i] == '"') {
      word.quoted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        char c = line[i];
        // A backslash before any other character is kept as written: \t stays two characters.
        if (c == '\\' && i + 1 < n && (line[i + 1] == '"' || line[i + 1] == '\\' || line[i + 1] == 'n')) {
          word.text += line[i + 1] == 'n' ? '\n' : line[i + 1];
          i += 2;
          continue;
        }
        if (c == '"') {
          closed = true;
          ++i;
          break;
        }
        word.text += c;
        ++i;
      }
      if (!closed) throw ScriptFailure("unterminated quote");
      if (i < n && !IsSpace(line[i]) && line[i] != '#') throw ScriptFailure("a quoted word must end at a space");
    } else {
      // '#' starts a comment only where a word would begin, so a#b is one word.
      while (i < n && !IsSpace(line[i])) {
        if (line[i] == '"') throw ScriptFailure("a quote inside a word");
        word.text += line[i];
        ++i;
      }
    }
    // An empty pair of quotes also gets here and gives a word with no text.
    words.push_back(std::move(word));
  }
  return words;
}

std::vector<ScriptLine> ScriptParser::Parse(std::string_view text, const std::string& file) {
  std::vector<ScriptLine> lines;
  int number = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    ++number;
    ScriptLine line;
    line.file = file;
    line.number = number;
    line.source = Trim(raw);
    try {
      line.words = Split(raw);
    } catch (const ScriptFailure& f) {
      // Split knows neither the file nor the line number, so both are added here.
      throw ScriptFailure(file + ":" + std::to_string(number) + ": " + line.source + "\n  error: " + f.what());
    }
    if (!line.words.empty()) lines.push_back(std::move(line));
    if (end == text.size()) break;
    pos = end + 1;
  }
  return lines;
}

std::vector<ScriptLine> ScriptParser::ParseFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptFailure("cannot read script " + path);
  std::ostringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str(), path);
}

}  // namespace engine
