/*
 * Holds the rules of the accessory draw without keeping any state: randomness and candidate lists
 * come in through callbacks. A roll becomes a rank, the rank is moved to one that has candidates,
 * and the reel is then filled around the chosen prize.
 */
#include "game/store/DollAccDraw.h"

#include <algorithm>

#include "game/data/TableReader.h"

namespace game {

namespace {

// "20" followed by the text as a day yyyyMMdd; 0 when that is no whole number.
int Day(const std::string& part) { return TableReader::WholeNumber("20" + part).value_or(0); }

}  // namespace

// The upper bounds are inclusive: 80 still gives S, 81 passes the first sum and gives A at 230,
// and whatever exceeds 800 falls through to E.
int DollAccDraw::Rank_Of(int roll) {
  int sum = 0;
  for (int rank = 0; rank < kRankCount - 1; ++rank) {
    sum += kRankWidths[rank];
    if (roll <= sum) return rank;
  }
  return kRankCount - 1;
}

int DollAccDraw::Rank_ByName(const std::string& name) {
  for (int rank = 0; rank < kRankCount; ++rank)
    if (name == kRankNames[rank]) return rank;
  return -1;
}

// With "240301/240315", 20240314 qualifies and 20240315 no longer does. A part that is no number
// becomes day 0, which the tests refuse.
bool DollAccDraw::Note_Qualifies(const std::string& note, const std::string& seasonCode, int today) {
  if (note.empty() || note == seasonCode) return true;
  if (const size_t slash = note.find('/'); slash != std::string::npos) {
    const int first = Day(note.substr(0, slash));
    const int end = Day(note.substr(slash + 1));
    return first >= 1 && first <= today && today < end;
  }
  const int day = Day(note);
  return day >= 1 && today >= day;
}

// A roll of 3 tries 3, 2, 1, 0 and then 4, 5.
std::optional<int> DollAccDraw::Rank_WithCandidates(int rolled, const std::function<std::vector<int>(int)>& candidatesOf) {
  for (int rank = rolled; rank >= 0; --rank)
    if (!candidatesOf(rank).empty()) return rank;
  for (int rank = rolled + 1; rank < kRankCount; ++rank)
    if (!candidatesOf(rank).empty()) return rank;
  return std::nullopt;
}

std::vector<int> DollAccDraw::Make_Reel(int count, int prize, const std::vector<int>& qualifying,
                                        const std::function<int(int)>& pick) {
  std::vector<int> reel;
  if (count <= 0) return reel;
  std::vector<int> left = qualifying;
  // Distinct codes while they last, drawn without putting back, so the fill ends however few qualify.
  while (static_cast<int>(reel.size()) < count && !left.empty()) {
    const size_t at = static_cast<size_t>(pick(static_cast<int>(left.size())));
    // The index is clamped, so a pick outside the range takes the last code instead of reading
    // past the end.
    const int code = left[std::min(at, left.size() - 1)];
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(std::min(at, left.size() - 1)));
    // The code has already left the pool, so a duplicate is dropped without stalling the loop.
    if (std::find(reel.begin(), reel.end(), code) == reel.end()) reel.push_back(code);
  }
  // Too few: repeat what qualifies (or the prize itself when nothing does).
  while (static_cast<int>(reel.size()) < count) {
    const size_t at = qualifying.empty() ? 0 : std::min(static_cast<size_t>(pick(static_cast<int>(qualifying.size()))), qualifying.size() - 1);
    reel.push_back(qualifying.empty() ? prize : qualifying[at]);
  }
  // Overwrites a filled entry: for 23 entries that is index 20, equal to kPrizeEntry. Reels
  // shorter than 3 take the prize last.
  if (count >= 3) reel[static_cast<size_t>(count - 3)] = prize;
  else reel.back() = prize;
  return reel;
}

}  // namespace game
