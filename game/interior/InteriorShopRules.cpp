/*
 * Decides which interior items a shop may list, from plain facts about an item and the day. Gather
 * and Today read the managers and clocks, while the rules work on what they are passed, so they
 * can be run with made-up values. ItemList and DecoShop each settle their special cases first and
 * leave the rest to SharedLines, where the first matching line decides.
 */
#include "game/interior/InteriorShopRules.h"

#include <charconv>

#include "engine/core/DeviceClock.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/data/InteriorShopData.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/DailyShopController.h"
#include "game/store/StoreClock.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {

// True only if the whole text is a number that fits an int: "20250310" passes, while "", "2025a"
// and an overflowing value fail. On failure out must not be used, as "2025a" still writes 2025 to
// it.
bool ReadsAsInt(const std::string& text, int& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

// Calling an empty std::function would throw, so a Day without the season test counts as no
// previous season.
bool PrevAndOwned(const InteriorShopRules::Facts& f, const InteriorShopRules::Day& day) {
  return day.isPrevSeason && day.isPrevSeason(f.note) && f.owned();
}

// The lines both shops share, after their own first lines.
bool SharedLines(const InteriorShopRules::Facts& f, const InteriorShopRules::Day& day) {
  const bool season = f.priceType == "sesson";
  // This must come before the date test: a note with "SP" from another season ends here, while the
  // current season's note falls through and is listed for everyone.
  if (!season && !f.note.empty() && f.note.find("SP") != std::string::npos && f.note != day.currentSeason) return PrevAndOwned(f, day);
  int n = 0;
  // The noted day itself still counts: with "20250310" the item is open to all on 20250310 and
  // from 20250311 only to its owners.
  if (!season && ReadsAsInt(f.note, n) && n < day.today) return f.owned();
  if (season && f.note == day.currentSeason) return f.owned();
  if (season) return PrevAndOwned(f, day);
  return true;
}

}  // namespace

bool InteriorShopRules::ItemList(const Facts& f, const Day& day) {
  if (!f.hasRow) return false;
  if (f.variableName == "deco_kitty" || f.variableName == "deco_doggy" || f.priceType == "event") return f.owned();
  if (f.priceType == "foolsday") return f.owned() || day.localDate == 20250401;
  return SharedLines(f, day);
}

// An "event" item has no line of its own here, so with an empty note it is listed even when not
// owned.
bool InteriorShopRules::DecoShop(const Facts& f, const Day& day) {
  if (!f.hasRow) return false;
  if (f.variableName == "deco_kitty" || f.variableName == "deco_doggy") return f.owned();
  return SharedLines(f, day);
}

std::vector<int> InteriorShopRules::Filtered(const std::vector<int>& source, Filter filter, const FactsOf& facts) {
  std::vector<int> shown;
  for (int code : source) {
    const Facts f = facts(code);
    if (f.count < 0) continue;
    bool keep = true;
    if (filter == Filter::SOMETHING_HAVE) keep = f.owned();
    else if (filter == Filter::SOMETHING_HAVENT) keep = f.count < 1;
    else if (filter == Filter::SOMETHING_UNSALE) keep = f.hasRow && (f.price.empty() || f.price == "0");
    if (keep) shown.push_back(code);
  }
  return shown;
}

std::vector<int> InteriorShopRules::Season(const std::vector<int>& source, const std::string& seasonCode, const Day& day,
                                           const FactsOf& facts) {
  std::vector<int> shown;
  const bool current = seasonCode == day.currentSeason;
  for (int code : source) {
    const Facts f = facts(code);
    if (!f.hasRow || f.note != seasonCode) continue;
    if (current || f.owned()) shown.push_back(code);
  }
  return shown;
}

// Either lookup may fail and leaves its defaults: count -1 makes Filtered skip the code, and
// hasRow false makes both shop rules refuse it.
InteriorShopRules::Facts InteriorShopRules::Gather(int itemCode) {
  Facts f;
  if (const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode)) {
    f.count = info->m_iItemCount;
    f.variableName = info->m_strVariableName;
  }
  if (const InteriorShopData* row = StoreManager::instance()->Get_InteriorShopData(itemCode)) {
    f.hasRow = true;
    f.priceType = row->pricetype;
    f.price = row->price;
    f.note = row->note;
  }
  return f;
}

InteriorShopRules::Day InteriorShopRules::Today() {
  Day day;
  SeasonPassManager* season = SeasonPassManager::instance();
  day.currentSeason = season->m_currentSeasonCode;
  day.today = StoreClock::Parse_Date(DailyShopController::Get_CurrentTime());
  day.localDate = StoreClock::Parse_Date(TextFormat::FormatDate(engine::DeviceClock::LocalNow(), "yyyyMMdd"));
  // The lambda keeps the manager's pointer, so a Day must not outlive the season pass manager.
  day.isPrevSeason = [season](const std::string& note) { return season->Is_PrevSeasonItem(note); };
  return day;
}

}  // namespace game
