// The arithmetic of story and chat chapters: chapter bits in the saved masks, the serving records
// split into entries, and whether what was served and given meets a chapter's requirement lists.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class StoryChapterRules {
 public:
  // Chapters a 32-bit mask can hold.
  static constexpr int kMaxChapters = 31;

  // 2 to the power n; 0 for a number outside 0..30.
  static int Bit(int number);
  // The mask text with the chapter's bit set (OR) or cleared (AND-NOT); an unreadable mask is
  // taken as empty. Setting a bit already set changes nothing.
  static std::string WithBit(const std::string& mask, int number);
  static std::string WithoutBit(const std::string& mask, int number);
  // The mask as a number; none when it is not a decimal integer (an empty text is none too).
  static std::optional<int> ReadMask(const std::string& mask);

  // A saved record ("BraveTea_1,3/Water_1,1") split at "/"; the empty text gives no entries.
  static std::vector<std::string> SplitRecord(const std::string& record);
  // An entry's item and count; a missing or unreadable count reads as 1.
  static std::string EntryName(const std::string& entry);
  static int EntryCount(const std::string& entry);

  // The served teas of one family ("BraveTea_1", "BraveTea_2": the part before the first "_") count
  // together towards a required tea of that family; each requirement is met at most once, so one
  // tea served often never stands in for another tea the chapter asks for. isTea tells a tea by
  // name; without it (chats) teas are compared like any item.
  static bool ItemsMet(const std::vector<std::string>& required, const std::vector<std::string>& served,
                       const std::function<bool(const std::string&)>& isTea);
  // Each required present was given at least its count.
  static bool PresentsMet(const std::vector<std::string>& required, const std::vector<std::string>& given);
  // A list sets a condition unless it is empty or its first entry is ",".
  static bool SetsCondition(const std::vector<std::string>* list);
};

}  // namespace game
