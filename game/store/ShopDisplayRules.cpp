/*
 * Decides whether an item is listed, reading the player and the day from a Context, so the rules
 * themselves touch no manager. Live fills that Context: plain values are read once, while its
 * functions ask the managers at each call. Currency and Material are ladders of early returns, so
 * the order of the tests is part of the rule.
 */
#include "game/store/ShopDisplayRules.h"

#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/data/CurrencyShopData.h"
#include "game/data/MateriorShopData.h"
#include "game/data/TableReader.h"
#include "game/season/MileageShopManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/DailyShopController.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The one-day sale of "foolsday" goods, by the device's local date.
constexpr int kFoolsDay = 20250401;
constexpr const char* kStarterPlantQuest = "MQuest_0008";

bool Either(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

}  // namespace

ShopDisplayRules::Context ShopDisplayRules::Live() {
  Context c;
  c.gameDay = TimeManager::Get_GameToday();
  // A date text that does not read as a number gives 0, and then no currency row with a single
  // start date opens.
  c.localDate = TableReader::WholeNumber(DailyShopController::Get_CurrentTime()).value_or(0);
  MileageShopManager* mileage = MileageShopManager::instance();
  c.mileageEvent = mileage->m_isEvent;
  c.mileageType = static_cast<int>(mileage->m_type);
  c.seasonCode = SeasonPassManager::instance()->m_currentSeasonCode;
  c.owned = [](const std::string& name) {
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
    return info && info->m_iItemCount >= 1;
  };
  // Kept apart from owned so that Material can ignore a prerequisite that names no known item.
  c.exists = [](const std::string& name) { return ItemManager::instance()->Get_ItemInfo(name) != nullptr; };
  c.completions = [](const std::string& code) {
    auto quest = SaveManager::instance()->Get_QuestInfo(code);
    return quest ? quest->m_iCompleteCount : 0;
  };
  c.isPrevSeason = [](const std::string& code) { return SeasonPassManager::instance()->Is_PrevSeasonItem(code); };
  c.spent = [](const std::string& name) {
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
    return info && StoreManager::instance()->Is_SpentPack(info->m_iItemCode);
  };
  return c;
}

// The prefix lets dates compare as plain integers: "250401" gives 20250401.
int ShopDisplayRules::DateNote(const std::string& note) {
  return TableReader::WholeNumber("20" + note).value_or(0);
}

std::string ShopDisplayRules::EventWord(int mileageType) {
  switch (mileageType) {
    case 0: return "halloween";
    case 1: return "newyear";
    case 2: return "christmas";
    case 3: return "summer";
    default: return {};
  }
}

bool ShopDisplayRules::Currency(const std::string& name, const CurrencyShopData* row, const Context& c) {
  if (name == "Starpowder") return false;
  if (Either(name, {"item_share1", "item_share3", "item_addtea1", "item_adddoll1", "item_adddoll2", "item_addharvest1",
                    "kit_2020xmase", "kit_startertea", "kit_servebuster1"}) &&
      c.owned(name))
    return false;
  // A pack whose capped goods are all in (a shelf already built) is not offered again, however
  // often the daily tab takes the pack itself back.
  if (c.spent && c.spent(name)) return false;
  // A row with a note is settled by that note alone; the quest and season rules below never see
  // it.
  if (row && !row->note.empty()) {
    const std::string& note = row->note;
    // MileageShop_Type NEWYEAR 1, HALLOWEEN 0.
    if (note == "23_newyear" || note == "24_newyear") return c.mileageEvent && c.mileageType == 1;
    if (Has(note, "halloween")) return c.mileageEvent && c.mileageType == 0;
    // A slash makes a range with both ends included, judged by gameDay: "250401/250407" lists from
    // 20250401 through 20250407. An unreadable end becomes 0 and closes the range.
    if (const size_t slash = note.find('/'); slash != std::string::npos) {
      const int from = DateNote(note.substr(0, slash));
      const int to = DateNote(note.substr(slash + 1));
      return from <= c.gameDay && c.gameDay <= to;
    }
    const int from = DateNote(note);
    // A single date has no end and goes by the local date; an unreadable one becomes 0 and hides
    // the item.
    return from >= 1 && c.localDate >= from;
  }
  if (name == "kit_starterplant" && c.completions(kStarterPlantQuest) < 1) return false;
  if (Has(name, "SeasonPass")) {
    if (name == "SeasonPass_2105") return false;
    if (name == "SeasonPass") return !c.seasonCode.empty();
  }
  return true;
}

bool ShopDisplayRules::Material(const std::string& name, const MateriorShopData& row, const Context& c) {
  const std::string& note = row.note;
  const bool owned = c.owned(name);
  if (Has(note, "23_")) {
    // Outside an event these goods are listed only for a player who owns them.
    if (!c.mileageEvent) return owned;
    return Has(note, EventWord(c.mileageType).c_str());
  }
  // Comes before the ownership rules below, so even an owned item is hidden while its prerequisite
  // is not owned.
  if (!row.prerequisite.empty() && c.exists(row.prerequisite) && !c.owned(row.prerequisite)) return false;
  if (note == "foolsday") return owned || c.localDate == kFoolsDay;
  if (!note.empty() && !Has(note, "SP_")) {
    const int from = DateNote(note);
    // From the start day on everyone sees the item; before it, or with an unreadable date, only
    // owners do.
    if (from >= 1 && c.gameDay >= from) return true;
    return owned && name != "Cotton_SpecialTea";
  }
  if (row.pricetype == "event" && !owned) return false;
  if (Has(name, "pack_addtea3") && owned) return false;
  // One-time goods, which leave the list once owned.
  if (Either(name, {"kit_startertea", "machine_refridgerator", "item_addharvest1", "item_addharvest2", "item_dry"}) ||
      Has(name, "item_addtea") || Has(name, "pack_addtea") || Has(name, "pack_adddoll") || Has(name, "item_adddoll"))
    return !owned;
  if (Either(name, {"DiedTeatree", "RestingPot", "Dry_mildew"})) return owned;
  if (name == "kit_starterplant") return c.completions(kStarterPlantQuest) >= 1;
  if (note.empty()) {
    if (c.seasonCode.empty() && row.pricetype == "sesson") return owned;
    return true;
  }
  // Only notes with "SP_" get this far. In the running season a "sesson" row still needs the item
  // to be owned; an earlier season's row is kept for owners.
  if (note == c.seasonCode) return row.pricetype == "sesson" ? owned : true;
  return owned && c.isPrevSeason(note);
}

}  // namespace game
