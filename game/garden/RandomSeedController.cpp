/*
 * Loads the draw table into a map from seed name to prize rows, picks a row at random and passes
 * it to the roulette, or grants it directly when there is none. The seed's name chooses between a
 * free draw and one that passes over the codes saved under that name; both go through Show, and
 * End_Effect announces the prize. IsRandomSeed reads the map without loading it, so it answers
 * false until Start or a draw has filled it.
 */
#include "game/garden/RandomSeedController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/data/TableReader.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupNotice.h"
#include "game/store/StoreManager.h"
#include "game/widgets/RandomScrollEffect.h"

namespace game {

namespace {

// Bounds the search for a prize not yet given. Once the history holds every code of a seed no pick
// could end the loop, so after 100 redraws the last pick stands, repeat or not.
constexpr int kMostRedraws = 100;

// Picks by row index, so a prize listed in two rows has two chances; m_rate takes no part. The
// rows must not be empty, and the result refers into them.
const RandomSeedController::SeedData& Pick(const std::vector<RandomSeedController::SeedData>& rows) {
  return rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
}

}  // namespace

void RandomSeedController::Load_JsonData_RandomSeed() {
  // A filled map is kept, so later calls cost nothing. After a failed read it is still empty, and
  // the next draw tries again through Rows.
  if (!m_randomSeedGetItemDict.empty()) return;
  const std::vector<TableReader::Row>* rows = TableReader::Read(kTable);
  if (!rows) {
    engine::Log::Warning(std::string("RandomSeedController: ") + kTable + " cannot be read");
    return;
  }
  std::vector<TableRow> cells;
  cells.reserve(rows->size());
  for (const TableReader::Row& row : *rows) {
    cells.push_back({row.id, TableReader::Text(row.cells, "SeedVariableName"), TableReader::Text(row.cells, "ItemVariableName"),
                     TableReader::Text(row.cells, "Count"), TableReader::Text(row.cells, "Rate"),
                     TableReader::Text(row.cells, "Note")});
  }
  Load_Rows(cells);
}

void RandomSeedController::Load_Rows(const std::vector<TableRow>& rows) {
  std::map<std::string, std::vector<SeedData>> dict;
  ItemManager* items = ItemManager::instance();
  for (const TableRow& row : rows) {
    ItemManager::ItemInfo* prize = items->Get_ItemInfo(row.itemVariableName);
    if (!prize) {
      engine::Log::Warning("RandomSeedController: row " + row.id + " names no catalogue item \"" + row.itemVariableName +
                           "\"; skipped");
      continue;
    }
    SeedData data;
    data.m_itemCode = prize->m_iItemCode;
    // A count that does not read as a whole number becomes 0, and the row still takes part in the
    // draw.
    data.m_itemCount = TableReader::WholeNumber(row.count).value_or(0);
    data.m_rate = row.rate;
    data.m_note = row.note;
    dict[row.seedVariableName].push_back(data);
  }
  // Replaces the whole map at once, so pointers handed out by Rows before this are no longer
  // valid.
  m_randomSeedGetItemDict = std::move(dict);
}

bool RandomSeedController::IsRandomSeed(int itemCode) const {
  ItemManager::ItemInfo* item = itemCode > 0 ? ItemManager::instance()->Get_ItemInfo(itemCode) : nullptr;
  return item && m_randomSeedGetItemDict.count(item->m_strVariableName) > 0;
}

void RandomSeedController::Get_Item(int itemCode) {
  ItemManager::ItemInfo* item = itemCode > 0 ? ItemManager::instance()->Get_ItemInfo(itemCode) : nullptr;
  if (!item) return;
  const std::string& name = item->m_strVariableName;
  // Only these four names start a draw. Another seed does nothing here even if the table has rows
  // for it, so a new one needs a branch as well as rows.
  if (name == "Random1_Seed") {
    Get_Item(name);
  } else if (name == "Random2_Seed" || name == "Random3_Seed" || name == "Random4_Seed") {
    Get_Item_nonSame(name);
  }
}

// Loads the table on first need. Null means the seed has no rows, so callers can pick from a
// non-null result without testing for empty.
const std::vector<RandomSeedController::SeedData>* RandomSeedController::Rows(const std::string& seedName) {
  if (m_randomSeedGetItemDict.empty()) Load_JsonData_RandomSeed();
  auto it = m_randomSeedGetItemDict.find(seedName);
  return it == m_randomSeedGetItemDict.end() || it->second.empty() ? nullptr : &it->second;
}

void RandomSeedController::Get_Item(const std::string& seedName) {
  const std::vector<SeedData>* rows = Rows(seedName);
  if (!rows) return;
  Show(*rows, Pick(*rows));
}

void RandomSeedController::Get_Item_nonSame(const std::string& seedName) {
  const std::vector<SeedData>* rows = Rows(seedName);
  if (!rows) return;
  const SeedData prize = Get_RandomSeedData(*rows, seedName);
  Show(*rows, prize);
  // Added once the draw is done, so the next draw of this seed finds this prize in its history.
  Save_ItemData(seedName, prize);
}

RandomSeedController::SeedData RandomSeedController::Get_RandomSeedData(const std::vector<SeedData>& rows,
                                                                        const std::string& seedName) {
  const std::string history = SaveManager::instance()->Get_GeneralInfo(seedName);
  SeedData pick = Pick(rows);
  // With a single row or no history there is nothing to avoid, and the first pick stands.
  if (rows.size() < 2 || history.empty()) return pick;
  const std::vector<std::string> given = TableReader::Split(history);
  auto isGiven = [&given](int code) {
    for (const std::string& g : given) {
      // Compares whole codes: a history of "12,15" rules out 12 and 15 but not 1 or 5.
      if (g == std::to_string(code)) return true;
    }
    return false;
  };
  for (int i = 0; i < kMostRedraws && isGiven(pick.m_itemCode); ++i) pick = Pick(rows);
  return pick;
}

std::pair<std::vector<int>, std::vector<int>> RandomSeedController::Make_RandomList_forRandomEffect(
    const std::vector<SeedData>& rows, int length, int prizeCode, int prizeCount) {
  std::pair<std::vector<int>, std::vector<int>> strip;
  if (rows.empty()) return strip;
  while (static_cast<int>(strip.first.size()) < length) {
    const SeedData& row = Pick(rows);
    strip.first.push_back(row.m_itemCode);
    strip.second.push_back(row.m_itemCount);
  }
  // With a length of 23 the prize overwrites index 20, the 21st entry, and two random entries
  // follow it. A strip of 20 or fewer entries has no such place and stays purely random.
  if (kPrizeEntry < length) {
    strip.first[kPrizeEntry] = prizeCode;
    strip.second[kPrizeEntry] = prizeCount;
  }
  return strip;
}

void RandomSeedController::Save_ItemData(const std::string& seedName, const SeedData& prize) {
  SaveManager* save = SaveManager::instance();
  const std::string history = save->Get_GeneralInfo(seedName);
  const std::string code = std::to_string(prize.m_itemCode);
  // "12,15" and a prize of 20 become "12,15,20". The first code goes in without a comma, so the
  // list never starts with an empty entry.
  save->Save_GeneralInfo(seedName, history.empty() ? code : history + "," + code);
}

void RandomSeedController::Show(const std::vector<SeedData>& rows, const SeedData& prize) {
  auto strip = Make_RandomList_forRandomEffect(rows, kStripLength, prize.m_itemCode, prize.m_itemCount);
  PopupManager* popups = PopupManager::instance();
  if (!popups->RandomEffect()) {
    engine::Log::Warning("RandomSeedController: no roulette to show; the prize is granted at once");
    StoreManager* store = StoreManager::instance();
    if (store->Is_PackDollItem(prize.m_itemCode)) {
      store->Pack_DollItems(prize.m_itemCode, prize.m_itemCount);
    } else {
      ItemManager::instance()->Add_Item(prize.m_itemCode, prize.m_itemCount);
    }
    End_Effect(prize.m_itemCode);
    return;
  }
  // The callback runs later, when this controller may be gone; the Ref then tests false and no
  // popup opens.
  engine::Ref<RandomSeedController> self(this);
  popups->Init_RandomRoullet_dollDeco(strip.first, strip.second, [self](int code) { if (self) self->End_Effect(code); });
}

void RandomSeedController::End_Effect(int rewardCode) {
  PopupManager* popups = PopupManager::instance();
  ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(rewardCode);
  std::string title = popups->GetOutputContext("system_0194");
  const size_t at = title.find("{0}");
  // Only the first "{0}" is replaced, by an empty name if the code is not in the catalogue.
  if (at != std::string::npos) title.replace(at, 3, item ? item->m_strKorName : "");
  popups->Initiate_GettingPopup(title, "", rewardCode, PopupNotice::POPUP_TYPE::NORMAL);
}

}  // namespace game
