/*
 * Stateless helpers that turn saved text, rolls and slot lists into results. Whatever is random
 * comes from the caller, as a roll or as the pick function, so the same input gives the same
 * result. DigitFlags and WordFlags write what StillToWin later reads part by part.
 */
#include "game/events/YarnbowlRules.h"

#include <algorithm>
#include <cctype>

#include "game/data/TableReader.h"

namespace game {

bool YarnbowlRules::StillToWin(const std::string& part) {
  // The number test comes first; "0" and text that is no number go on to the word test, so an
  // unknown word counts as still to be won.
  if (const auto n = TableReader::WholeNumber(part); n && *n >= 1) return false;
  std::string lower = part;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower != "false";
}

std::string YarnbowlRules::RateOfMille(int roll) {
  // The class widths 80, 150, 170, 200, 200 and 200, as running sums.
  if (roll <= 80) return "S";
  // The limits are inclusive: of the rolls 0..999, "S" gets 81 values (0..80), "A" 150 and "E" 199
  // (801..999).
  if (roll <= 230) return "A";
  if (roll <= 400) return "B";
  if (roll <= 600) return "C";
  if (roll <= 800) return "D";
  return "E";
}

std::string YarnbowlRules::RateOfCent(int roll) {
  // Of the rolls 0..99 the classes get 4, 12, 17 and 67 values.
  if (roll <= 3) return "A2";
  if (roll <= 15) return "B2";
  if (roll <= 32) return "C2";
  return "D2";
}

int YarnbowlRules::Amount(const std::string& text) { return TableReader::WholeNumber(text).value_or(0); }

std::vector<int> YarnbowlRules::Reel(const std::vector<int>& candidates, const std::function<int(int)>& pick) {
  std::vector<int> reel;
  // Returns before pick could be asked for a roll among 0 entries.
  if (candidates.empty()) return reel;
  const int n = static_cast<int>(candidates.size());
  if (n < 5) reel = candidates;
  while (static_cast<int>(reel.size()) < kReelLength) reel.push_back(candidates[static_cast<size_t>(pick(n))]);
  return reel;
}

// A gauge of 1250 leaves 250; 1000 or less leaves 0.
int YarnbowlRules::AfterDraw(int gauge) { return gauge - kMaxCost >= 1 ? gauge - kMaxCost : 0; }

std::string YarnbowlRules::EndDayText(const std::string& day) {
  if (day.size() < 8) return "";
  return "~ " + day.substr(2, 2) + "." + day.substr(4, 2) + "." + day.substr(6, 2);
}

std::string YarnbowlRules::DigitFlags(const std::vector<bool>& stillToWin) {
  std::string out;
  for (size_t i = 0; i < stillToWin.size(); ++i) out += (i ? "," : "") + std::string(stillToWin[i] ? "0" : "1");
  return out;
}

std::string YarnbowlRules::WordFlags(const std::vector<bool>& stillToWin) {
  std::string out;
  for (size_t i = 0; i < stillToWin.size(); ++i) out += (i ? "," : "") + std::string(stillToWin[i] ? "True" : "False");
  return out;
}

}  // namespace game
