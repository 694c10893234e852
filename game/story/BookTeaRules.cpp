/*
 * Stateless checks on a tea's note: release depends on the season schedule or the date, and the
 * filter on the same season mark plus the tea's kind.
 */
#include "game/story/BookTeaRules.h"

#include <optional>

#include "game/core/TextUtil.h"
#include "game/data/TableReader.h"

namespace game::BookTeaRules {

namespace {
constexpr const char* kSeasonMark = "SP_";
constexpr const char* kSummerNote = "25_summer";
}  // namespace

bool IsReleased(const std::string& note, int today, const Seasons& seasons) {
  if (note.empty()) return true;
  // Without a schedule callback a season tea counts as not yet released.
  if (TextUtil::Contains(note, kSeasonMark)) return seasons.isPrevSeason && seasons.isPrevSeason(note);
  if (note == kSummerNote) return seasons.summerRunning;
  // "240315" becomes 20240315, so plain integer order is date order.
  const std::optional<int> first = TableReader::WholeNumber("20" + note);
  return first && *first >= 1 && today >= *first;
}

bool PassesFilter(const std::string& kind, const std::string& note, bool isHot) {
  const bool season = TextUtil::Contains(note, kSeasonMark);
  if (kind.empty()) return true;
  if (kind == "Hot") return !season && isHot;
  if (kind == "Ice") return !season && !isHot;
  if (kind == "Season") return season;
  return false;
}

}  // namespace game::BookTeaRules
