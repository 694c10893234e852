#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/garden/HarvestCatchUp.h"

namespace {

using game::HarvestCatchUp;
using game::SaveHarvestInfo;
using DateTime = HarvestCatchUp::DateTime;

// The moment of every load below.
const DateTime kNow = std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} + std::chrono::hours{9};
// A tea tree: three stages of 600, 1200 and 1800 seconds.
const std::vector<int> kStages{600, 1200, 1800};
constexpr int kNone = 1 << 30;

// Seconds from the load as a time text; kNone for no text.
std::string At(int seconds) {
  if (seconds == kNone) return "";
  return game::TextFormat::FormatDate(kNow + std::chrono::seconds{seconds}, game::TimeManager::kTimeTextFormat);
}

struct Case {
  const char* what;
  const char* level;
  const char* condition;
  int end;
  int timeStart, timeEnd, supplyStart, supplyEnd;
  const char* wantLevel;
  const char* wantCondition;
  int wantEnd;
};

constexpr int H = 3600;

const Case kCases[] = {
  Case{"no buffs: a stage ended 10 h ago stays as saved", "FIRST", "NORMAL", -10 * H, kNone, kNone, kNone, kNone,
       "FIRST", "NORMAL", -10 * H},
  Case{"a stage still running stays", "SECOND", "NORMAL", 500, kNone, kNone, kNone, kNone, "SECOND", "NORMAL", 500},
  // The supply buff watered at the ends of stages 1 and 2; stage 3 ran out from the end of stage 2.
  Case{"supply over two stage ends", "FIRST", "NORMAL", -3 * H, kNone, kNone, -5 * H, H, "THIRD", "NORMAL",
       -3 * H + 1200 + 1800},
  Case{"supply that began after the stage end waters nothing", "FIRST", "NORMAL", -3 * H, kNone, kNone, -2 * H, H,
       "FIRST", "NORMAL", -3 * H},
  Case{"supply that ended before the stage end waters nothing", "FIRST", "NORMAL", -3 * H, kNone, kNone, -5 * H,
       -4 * H, "FIRST", "NORMAL", -3 * H},
  // A watered plant grows again: it is NORMAL, not left waiting to die once the buff is over.
  Case{"a waiting plant watered by the supply buff is left NORMAL", "FIRST", "CARE", -2 * H, kNone, kNone, -5 * H,
       -2 * H + 600, "SECOND", "NORMAL", -2 * H + 1200},
  // A seed waits for the player's first watering; no buff waters it.
  Case{"a seed at ZERO is never watered", "ZERO", "CARE", -2 * H, kNone, kNone, -5 * H, H, "ZERO", "CARE", -2 * H},
  // The stage [-300, 300] overlapped the time buff [-120, 1000] for the 120 s up to now.
  Case{"time-buff credit up to now", "FIRST", "NORMAL", 300, -120, 1000, kNone, kNone, "FIRST", "NORMAL", 180},
  Case{"a time buff that starts later than the stage credits nothing", "FIRST", "NORMAL", 300, 900, 2000, kNone,
       kNone, "FIRST", "NORMAL", 300},
  Case{"a time buff that ended before the stage credits nothing", "FIRST", "NORMAL", 300, -2000, -900, kNone,
       kNone, "FIRST", "NORMAL", 300},
  // The rest [-200, 100] of a small pot overlapped the time buff for its 200 s so far.
  Case{"a rest is shortened by the time buff", "THIRD", "REST", 100, -500, 500, kNone, kNone, "THIRD", "REST",
       -100},
  Case{"a finished plant is not caught up", "FORTH", "Complete", -2 * H, -5 * H, H, -5 * H, H, "FORTH", "Complete",
       -2 * H},
  Case{"a dead plant is not caught up", "SECOND", "DEAD", kNone, -5 * H, H, -5 * H, H, "SECOND", "DEAD", kNone},
  Case{"an unknown level stops the catch-up", "SIXTH", "NORMAL", -2 * H, kNone, kNone, -5 * H, H, "SIXTH",
       "NORMAL", -2 * H},
};

TEST(HarvestCatchUp, MovesTheRecordAsTheLiveClockWould) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    SaveHarvestInfo record;
    record.m_iPotCode = 7011;
    record.m_iDirtCode = 7007;
    record.m_iItemCode = 7001;
    record.m_strLevel = c.level;
    record.m_strCondition = c.condition;
    record.m_strLastTime = At(c.end);
    const HarvestCatchUp::Buffs buffs{At(c.timeEnd), At(c.timeStart), At(c.supplyEnd), At(c.supplyStart)};
    HarvestCatchUp::Run(record, kStages, 300.0f, buffs, kNow);
    EXPECT_EQ(record.m_strLevel, c.wantLevel);
    EXPECT_EQ(record.m_strCondition, c.wantCondition);
    EXPECT_EQ(record.m_strLastTime, At(c.wantEnd));
  }
}

TEST(HarvestCatchUp, StartIsTheEndLessTheCountdownOfTheSavedState) {
  SaveHarvestInfo record;
  record.m_iItemCode = 7001;
  record.m_strLevel = "SECOND";
  record.m_strCondition = "NORMAL";
  record.m_strLastTime = At(0);
  EXPECT_EQ(HarvestCatchUp::StartOf(record, kStages, 300.0f), At(-1200));
  record.m_strCondition = "REST";
  EXPECT_EQ(HarvestCatchUp::StartOf(record, kStages, 900.0f), At(-900));
  record.m_strLastTime = "";
  EXPECT_EQ(HarvestCatchUp::StartOf(record, kStages, 300.0f), "");
  record.m_strLastTime = "not a time";
  EXPECT_EQ(HarvestCatchUp::StartOf(record, kStages, 300.0f), "");
  record.m_strLastTime = At(0);
  record.m_iItemCode = 0;
  EXPECT_EQ(HarvestCatchUp::StartOf(record, kStages, 300.0f), "");
}

}  // namespace
