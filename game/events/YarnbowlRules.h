// The yarn bowl's pure rules: the saved slot flags in both forms, the rarity rolls, the reel and
// the gauge carry-over, free of the screen so tests can call them directly.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game {

class YarnbowlRules {
 public:
  static constexpr int kSlotCount = 17;
  static constexpr int kMaxCost = 1000;
  static constexpr int kReelLength = 23;
  static constexpr int kReelPrize = 20;
  // Chances in 100 that the grand prize stays in a draw with other prizes left.
  static constexpr int kGrandPrizeStays = 7;

  // A saved flag part: still to be won unless it reads as a whole number of 1 or more or as
  // "false" in any case ("True"/"0" still to be won, "False"/"1" won).
  static bool StillToWin(const std::string& part);
  // The per-mille class of a roll 0..999 ("S" up to 80, "A" to 230, "B" to 400, "C" to 600, "D" to
  // 800, else "E").
  static std::string RateOfMille(int roll);
  // The per-cent class of a roll 0..99 ("A2" up to 3, "B2" to 15, "C2" to 32, else "D2").
  static std::string RateOfCent(int roll);
  // The count or fill value of a cell: a whole number, 0 when it is none.
  static int Amount(const std::string& text);
  // The slots of the reel's 23 entries for the candidate slots: with 5 or more, each a uniform
  // pick; with fewer, each candidate once in order, then uniform picks. pick(n) rolls 0..n-1.
  static std::vector<int> Reel(const std::vector<int>& candidates, const std::function<int(int)>& pick);
  // The gauge after a draw from the gauge: the excess over 1000 carries over.
  static int AfterDraw(int gauge);
  // "~ yy.MM.dd" of a "yyyyMMdd" day; empty for a shorter text.
  static std::string EndDayText(const std::string& day);
  // The 17 flags in the "0"/"1" form ("1" once won).
  static std::string DigitFlags(const std::vector<bool>& stillToWin);
  // The 17 flags in the "True"/"False" form ("True" while still to be won).
  static std::string WordFlags(const std::vector<bool>& stillToWin);
};

}  // namespace game
