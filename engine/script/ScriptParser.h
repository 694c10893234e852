// Reads a scenario script into lines of words: one command a line, '#' starts a comment, double quotes
// keep spaces (and '#') inside one word; inside quotes \" \\ and \n (a line break) are escapes.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptWord {
  std::string text;
  bool quoted = false;  // written in quotes: a shown text rather than a path or keyword
  bool operator==(const ScriptWord&) const = default;
};

struct ScriptLine {
  std::string file;
  int number = 0;           // 1-based line in the file
  std::string source;       // the line as written, trimmed
  std::vector<ScriptWord> words;
};

class ScriptParser {
 public:
  // Splits one line into words; fails (ScriptFailure) on an unterminated quote.
  static std::vector<ScriptWord> Split(std::string_view line);
  // Every line that holds a command; blank and comment lines are left out.
  static std::vector<ScriptLine> Parse(std::string_view text, const std::string& file);
  static std::vector<ScriptLine> ParseFile(const std::string& path);
};

}  // namespace engine
