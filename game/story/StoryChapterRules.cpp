/*
 * Works on plain strings and numbers and keeps no state of its own. Masks travel as decimal text:
 * ReadMask parses them, while WithBit and WithoutBit change one bit and print the result.
 * SplitRecord cuts records at "/", and ItemsMet and PresentsMet read entries through EntryName and
 * EntryCount to hold them against the required lists.
 */
#include "game/story/StoryChapterRules.h"

#include "game/data/TableReader.h"

namespace game {

namespace {

// A name without "_" is its own family, since substr then runs to the end.
std::string Family(const std::string& name) { return name.substr(0, name.find('_')); }

// No entries, or a first entry that is empty or a bare ",": nothing was recorded.
bool Blank(const std::vector<std::string>& record) {
  return record.empty() || record.front().empty() || record.front() == ",";
}

}  // namespace

int StoryChapterRules::Bit(int number) {
  // The bound keeps the shift out of the sign bit; the 0 returned makes WithBit and WithoutBit
  // leave the mask's value as it was.
  if (number < 0 || number >= kMaxChapters) return 0;
  return 1 << number;
}

std::optional<int> StoryChapterRules::ReadMask(const std::string& mask) {
  if (mask.empty()) return std::nullopt;
  for (char ch : mask) {
    // Digits only, so a sign is refused too: "-1" gives none.
    if (ch < '0' || ch > '9') return std::nullopt;
  }
  return TableReader::WholeNumber(mask);
}

std::string StoryChapterRules::WithBit(const std::string& mask, int number) {
  // Example: "5" with chapter 1 is 5 | 2, giving "7".
  return std::to_string(ReadMask(mask).value_or(0) | Bit(number));
}

std::string StoryChapterRules::WithoutBit(const std::string& mask, int number) {
  return std::to_string(ReadMask(mask).value_or(0) & ~Bit(number));
}

std::vector<std::string> StoryChapterRules::SplitRecord(const std::string& record) {
  std::vector<std::string> entries;
  if (record.empty()) return entries;
  size_t from = 0;
  while (true) {
    const size_t slash = record.find('/', from);
    // At the last entry slash is npos and the oversized length is cut at the end of the text. A
    // trailing "/" yields a final empty entry.
    entries.push_back(record.substr(from, slash - from));
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  return entries;
}

std::string StoryChapterRules::EntryName(const std::string& entry) { return entry.substr(0, entry.find(',')); }

int StoryChapterRules::EntryCount(const std::string& entry) {
  const size_t comma = entry.find(',');
  if (comma == std::string::npos) return 1;
  return TableReader::WholeNumber(entry.substr(comma + 1)).value_or(1);
}

bool StoryChapterRules::SetsCondition(const std::vector<std::string>* list) {
  return list && !list->empty() && list->front() != ",";
}

bool StoryChapterRules::ItemsMet(const std::vector<std::string>& required, const std::vector<std::string>& served,
                                 const std::function<bool(const std::string&)>& isTea) {
  if (required.empty()) return true;
  if (Blank(served)) return false;
  for (const std::string& want : required) {
    const std::string name = EntryName(want);
    const int count = EntryCount(want);
    const bool tea = isTea && isTea(name);
    bool met = false;
    int sum = 0;
    for (const std::string& entry : served) {
      const std::string item = EntryName(entry);
      const int times = EntryCount(entry);
      if (tea) {
        // Example: a required "BraveTea_1,3" is met by "BraveTea_1,2" and "BraveTea_2,1", the sum
        // going 2, then 3.
        if (Family(item) == Family(name)) sum += times;
        met = sum >= count;
      } else if (item == name) {
        // Other items are not summed: one single entry has to reach the count.
        met = times >= count;
      } else {
        // The gloomy customer's record may carry the short or the long form of its name.
        met = name.find("우울") != std::string::npos &&
              (item.find(name) != std::string::npos || name.find(item) != std::string::npos) && times >= count;
      }
      if (met) break;
    }
    if (!met) return false;
  }
  return true;
}

bool StoryChapterRules::PresentsMet(const std::vector<std::string>& required, const std::vector<std::string>& given) {
  if (required.empty()) return true;
  if (Blank(given)) return false;
  for (const std::string& want : required) {
    bool met = false;
    for (const std::string& entry : given) {
      if (EntryName(entry) == EntryName(want) && EntryCount(entry) >= EntryCount(want)) met = true;
    }
    if (!met) return false;
  }
  return true;
}

}  // namespace game
