/*
 * Converts the spinning run between its saved text and a struct. Text writes four fields, while
 * Parse also takes shorter records and falls back to defaults for what it cannot read.
 */
#include "game/doll/SpinRecord.h"

#include <vector>

#include "game/core/TextUtil.h"
#include "game/data/TableReader.h"

namespace game {

namespace {

// Empty parts are kept, and even an empty text gives one part, so codes[0] in Parse exists for any
// input.
std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t next = text.find(at, start);
    parts.push_back(text.substr(start, next == std::string::npos ? std::string::npos : next - start));
    if (next == std::string::npos) break;
    start = next + 1;
  }
  return parts;
}

}  // namespace

SpinRecord SpinRecord::Parse(const std::string& text) {
  SpinRecord record;
  const std::vector<std::string> fields = Split(text, '/');
  if (fields.size() < 2) return record;
  record.m_endTime = fields[0];
  const std::vector<std::string> codes = Split(fields[1], ',');
  // The game's own writer always puts two numbers here; anything else names no material.
  record.m_oolCode = TableReader::WholeNumber(codes[0]).value_or(-1);
  record.m_threadCode = codes.size() >= 2 ? TableReader::WholeNumber(codes[1]).value_or(-1) : -1;
  // "end/11,22/true/3" has four fields, so the flag is fields[2]; in "end/11,22/true" it is the
  // last one.
  const std::string& flag = fields.size() > 3 ? fields[fields.size() - 2] : fields.back();
  record.m_isAuto = TextUtil::ToLower(flag) == "true";
  if (fields.size() >= 4) {
    const int count = TableReader::WholeNumber(fields.back()).value_or(0);
    record.m_count = count < 2 ? 1 : count;
  }
  return record;
}

std::string SpinRecord::Text(const std::string& endTime, int oolCode, int threadCode, bool isAuto, int count) {
  // An empty end time leaves a leading "/", which Parse reads back as an empty first field.
  return endTime + "/" + std::to_string(oolCode) + "," + std::to_string(threadCode) + "/" + TextUtil::FlagText(isAuto) +
         "/" + std::to_string(count);
}

}  // namespace game
