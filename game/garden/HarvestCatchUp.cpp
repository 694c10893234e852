/*
 * Replays a saved countdown on calendar times: StartOf works back from the saved end to the start,
 * and Run lays the stages out again from there, each shortened by its TimeBuffCredit. Run must be
 * given each stretch of time buff once. With a 600 s rest and a buff running from its start, a run
 * at 100 s moves the end to 500 s, and a second run with the same buff start would move it to 400
 * s.
 */
#include "game/garden/HarvestCatchUp.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "game/core/TextFormat.h"

namespace game {

namespace {

// The index is the level number; saved records hold these texts, so a changed spelling makes old
// records read as 6.
constexpr const char* kLevelNames[] = {"ZERO", "FIRST", "SECOND", "THIRD", "FORTH", "REST", "NONE"};

HarvestCatchUp::DateTime Plus(HarvestCatchUp::DateTime t, double seconds) {
  return t + std::chrono::milliseconds(static_cast<long long>(std::llround(seconds * 1000.0)));
}

double Between(HarvestCatchUp::DateTime from, HarvestCatchUp::DateTime to) {
  return std::chrono::duration<double>(to - from).count();
}

std::string Text(HarvestCatchUp::DateTime t) { return TextFormat::FormatDate(t, TimeManager::kTimeTextFormat); }

}  // namespace

int HarvestCatchUp::LevelOf(const std::string& name) {
  for (int i = 0; i < 7; ++i) {
    if (name == kLevelNames[i]) return i;
  }
  return 6;
}

std::string HarvestCatchUp::LevelName(int level) { return kLevelNames[std::clamp(level, 0, 6)]; }

bool HarvestCatchUp::Parse(const std::string& text, DateTime& out) {
  if (text.empty()) return false;
  try {
    out = TimeManager::Get_DateTime(text);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

double HarvestCatchUp::TimeBuffCredit(const Buffs& buffs, DateTime from, DateTime to, DateTime now) {
  DateTime end;
  if (!Parse(buffs.timeEnd, end) || end <= from) return 0.0;
  DateTime start = from;
  DateTime buffStart;
  if (Parse(buffs.timeStart, buffStart) && buffStart > from) start = buffStart;
  // The credit is the overlap of interval and buff up to now: interval 0 to 600 s, buff 100 to 400
  // s and now at 300 s give 200 s.
  const DateTime stop = std::min({to, now, end});
  // A buff that began after the interval credits nothing; it never lengthens the interval.
  return std::max(0.0, Between(start, stop));
}

std::string HarvestCatchUp::StartOf(const SaveHarvestInfo& record, const std::vector<int>& stages, float restTime) {
  if (record.m_iItemCode == 0) return "";
  DateTime end;
  if (!Parse(record.m_strLastTime, end)) return "";
  double duration = 0.0;
  if (record.m_strCondition == "REST") {
    duration = restTime;
  } else {
    // Levels count from 1 and stages from 0, and ZERO shares the first stage; a level past the
    // list leaves the duration 0.
    const int k = std::max(LevelOf(record.m_strLevel), 1) - 1;
    if (k < static_cast<int>(stages.size())) duration = stages[static_cast<size_t>(k)];
  }
  return Text(Plus(end, -duration));
}

void HarvestCatchUp::Run(SaveHarvestInfo& record, const std::vector<int>& stages, float restTime, const Buffs& buffs,
                         DateTime now) {
  // The saved times are whole seconds; so is the credit, or every reload would shave a fraction
  // off an end written back in whole seconds.
  now = std::chrono::floor<std::chrono::seconds>(now);
  DateTime start;
  if (!Parse(StartOf(record, stages, restTime), start)) return;
  if (record.m_strCondition == "REST") {
    const DateTime nominal = Plus(start, restTime);
    record.m_strLastTime = Text(Plus(start, restTime - TimeBuffCredit(buffs, start, nominal, now)));
    return;
  }
  if (record.m_strCondition == "DEAD") return;
  int level = LevelOf(record.m_strLevel);
  // The live clock never waters a seed that waits for its first watering.
  if (level == 0 || level > 5) return;
  const int n = static_cast<int>(stages.size());
  DateTime supplyEnd;
  const bool supply = Parse(buffs.supplyEnd, supplyEnd);
  bool watered = false;
  // With stages of 600, 600 and 900 s from FIRST, supply throughout, no time buff and now at 1000
  // s, the record stops at SECOND, ending at 1200 s.
  while (level <= n) {
    const double duration = stages[static_cast<size_t>(std::max(level, 1) - 1)];
    const DateTime nominal = Plus(start, duration);
    record.m_strLevel = LevelName(level);
    const DateTime end = Plus(start, duration - TimeBuffCredit(buffs, start, nominal, now));
    record.m_strLastTime = Text(end);
    if (watered) record.m_strCondition = "NORMAL";
    if (end > now || !supply) return;
    DateTime from = start;
    DateTime supplyStart;
    if (Parse(buffs.supplyStart, supplyStart) && supplyStart >= start) from = supplyStart;
    // The supply buff must begin before the stage's end and last beyond it; a tie on either side
    // means no watering.
    if (end <= from || supplyEnd <= end) return;
    // The last stage's end finishes the plant; only the ends before it are waterings.
    if (level == n) return;
    // The next stage begins at the shortened end, not at now, so the time since then counts
    // towards it.
    start = end;
    ++level;
    watered = true;
    if (level >= 6) return;
  }
}

}  // namespace game
