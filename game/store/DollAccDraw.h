// The arithmetic of the doll-accessory draw: the rank a roll gives, when a table note lets a row be
// drawn, the rank that has candidates, and the reel shown while the prize is drawn.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class DollAccDraw {
 public:
  // Ranks from the rarest: S 0 to E 5.
  static constexpr int kRankCount = 6;
  // Per-mille widths of the ranks S to E; a roll 0..999 is compared with their running sums.
  static constexpr int kRankWidths[kRankCount] = {80, 150, 170, 200, 200, 200};
  // The chance page's figures, in percent.
  static constexpr int kRankPercents[kRankCount] = {8, 15, 17, 20, 20, 20};
  static constexpr const char* kRankNames[kRankCount] = {"S", "A", "B", "C", "D", "E"};
  static constexpr int kReelLength = 23;
  // The reel's entry the roulette stops on: the prize.
  static constexpr int kPrizeEntry = kReelLength - 3;

  // The rank of a roll 0..999: up to 80 S, up to 230 A, 400 B, 600 C, 800 D, else E.
  static int Rank_Of(int roll);
  // -1 for a name that is no rank.
  static int Rank_ByName(const std::string& name);

  // Whether a row with this note can be drawn today (yyyyMMdd): an empty note or the season's code
  // always; "a/b" from the day "20a" up to but not including "20b"; else from the day "20" + note.
  static bool Note_Qualifies(const std::string& note, const std::string& seasonCode, int today);

  // The rank to draw from: the rolled rank when it has candidates, else the nearest better rank with
  // some, else the nearest worse one; none when no rank has any (then nothing may be charged).
  static std::optional<int> Rank_WithCandidates(int rolled, const std::function<std::vector<int>(int)>& candidatesOf);

  // The reel: distinct codes drawn from the qualifying ones while enough qualify, repeats once they
  // run out, and always exactly count entries with the prize at entry count - 3. `pick(n)` draws
  // uniformly from 0..n-1.
  static std::vector<int> Make_Reel(int count, int prize, const std::vector<int>& qualifying,
                                    const std::function<int(int)>& pick);
};

}  // namespace game
