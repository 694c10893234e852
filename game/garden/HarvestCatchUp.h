// Moves a saved harvest slot record forward over the time the slot was not running, from its
// saved end time and the garden's two buffs, the way the live slot clock would have.
#pragma once
#include <string>
#include <vector>

#include "game/core/SaveHarvestInfo.h"
#include "game/core/TimeManager.h"

namespace game {

class HarvestCatchUp {
 public:
  using DateTime = TimeManager::DateTime;

  // The garden's buff texts as saved ("yyyyMMddHHmmss" UTC; empty when none).
  struct Buffs {
    std::string timeEnd;
    std::string timeStart;
    std::string supplyEnd;
    std::string supplyStart;
  };

  // Level names by number, ZERO 0 to NONE 6; any other name reads as 6.
  static int LevelOf(const std::string& name);
  static std::string LevelName(int level);

  // Seconds of time buff inside [from, to], counted only up to now and never negative.
  static double TimeBuffCredit(const Buffs& buffs, DateTime from, DateTime to, DateTime now);

  // Where the record's countdown began, worked back from its end: for a rest the rest time,
  // otherwise the stage of its level. Empty without an end time or an item.
  static std::string StartOf(const SaveHarvestInfo& record, const std::vector<int>& stages, float restTime);

  // Catches the record up: a rest loses its time-buff credit; a growing plant loses its credit
  // per stage and, where the supply buff was running at a stage's end, was watered there and went
  // on with the next stage (then it is left NORMAL, as a watered plant is). A seed waiting for its
  // first watering, a finished or dead plant and an empty slot stay as saved.
  static void Run(SaveHarvestInfo& record, const std::vector<int>& stages, float restTime, const Buffs& buffs,
                  DateTime now);

 private:
  // None for an empty or unreadable text.
  static bool Parse(const std::string& text, DateTime& out);
};

}  // namespace game
