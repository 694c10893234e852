/*
 * Checks the rules that decide which teas the book lists, by release note and by filter. They are
 * plain functions: the season schedule and the summer flag are handed in, so no manager has to be
 * loaded. Each table row is one call, and its inputs are printed when it fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/story/BookTeaRules.h"

namespace {

using game::BookTeaRules::IsReleased;
using game::BookTeaRules::PassesFilter;
using game::BookTeaRules::Seasons;

// Seasons up to "SP_2104" have started.
Seasons SeasonsUpTo2104(bool summer) {
  Seasons s;
  s.isPrevSeason = [](const std::string& note) {
    // Compares the digits after the last underscore: 2012 has started, 2501 has not. std::stoi
    // throws on "summer", so a summer note must be settled before the schedule is asked.
    const size_t at = note.rfind('_');
    return at != std::string::npos && std::stoi(note.substr(at + 1)) <= 2104;
  };
  s.summerRunning = summer;
  return s;
}

TEST(BookTeaRulesTest, ReleaseByNoteOnTheGameDay) {
  struct Case {
    const char* note;
    int today;
    bool summer;
    bool released;
  };
  const Case cases[] = {
      {"", 20260101, false, true},
      {"SP_2104", 20260101, false, true},
      {"SP_2012", 20260101, false, true},
      {"SP_2501", 20260101, false, false},
      {"25_summer", 20260101, true, true},
      {"25_summer", 20260101, false, false},
      // The first day "20" + yyMMdd is listed, the day before it is not.
      {"261229", 20261229, false, true},
      {"261229", 20261228, false, false},
      {"261229", 20270101, false, true},
      // A note that does not read as a date never releases.
      {"soon", 20991231, false, false},
      {"-1", 20991231, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsReleased(c.note, c.today, SeasonsUpTo2104(c.summer)), c.released) << c.note << " on " << c.today;
  }
}

TEST(BookTeaRulesTest, WithoutASeasonScheduleNoSeasonTeaIsReleased) {
  // The schedule callback is unset here and must not be called; the season counts as not started.
  EXPECT_FALSE(IsReleased("SP_2001", 20260101, Seasons{}));
  EXPECT_TRUE(IsReleased("", 20260101, Seasons{}));
}

TEST(BookTeaRulesTest, FiltersKeepSeasonTeasOutOfHotAndIced) {
  struct Case {
    const char* kind;
    const char* note;
    bool hot;
    bool passes;
  };
  // An empty kind lets everything through, an unknown one nothing. "Season" goes by the note's
  // form, so a dated tea fails it.
  const Case cases[] = {
      {"", "", true, true},          {"", "SP_2104", false, true},    {"Hot", "", true, true},
      {"Hot", "", false, false},     {"Hot", "SP_2104", true, false}, {"Ice", "", false, true},
      {"Ice", "", true, false},      {"Ice", "SP_2104", false, false}, {"Season", "SP_2104", true, true},
      {"Season", "", true, false},   {"Season", "261229", false, false}, {"Other", "", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PassesFilter(c.kind, c.note, c.hot), c.passes) << c.kind << " / " << c.note << " / " << c.hot;
  }
}

}  // namespace
