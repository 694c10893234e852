// The rules by which the book's tea list admits a tea: its release by catalogue note on the game day,
// and the four filters (all, hot, iced, season).
#pragma once
#include <functional>
#include <string>

namespace game::BookTeaRules {

// What the release rules ask of the season schedule.
struct Seasons {
  // Whether the season of an "SP_" note has started.
  std::function<bool(const std::string&)> isPrevSeason;
  // Whether the summer mileage event runs (the note "25_summer").
  bool summerRunning = false;
};

// An empty note is always released; "SP_" waits for its season; "25_summer" for the summer event;
// any other note is a first day "yyMMdd" (today is yyyyMMdd), and one that does not read is never.
bool IsReleased(const std::string& note, int today, const Seasons& seasons);

// "" passes all; "Hot" and "Ice" pass the teas of that kind outside the seasons; "Season" passes the
// season teas; any other kind passes nothing.
bool PassesFilter(const std::string& kind, const std::string& note, bool isHot);

}  // namespace game::BookTeaRules
