/*
 * Settles a quest against the player's belongings in two directions: GetReward walks the row's
 * reward lists and adds to purse, Hearts or stock, while ClearQuest walks the need lists and
 * removes from stock, tray or doll shelf. The item and count lists run in parallel, so an entry's
 * position ties its name to its count text. Where a reward follows a random tea's price, the
 * payout and the preview lists both go through RandomTeaReward, which keeps the shown amount equal
 * to the paid one. Teas taken from the tray are also counted for the quest's owner.
 */
#include "game/quest/QuestClaim.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/doll/DollShelf.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Hall_CustomerStoryCounts.h"
#include "game/hall/Inventory.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/quest/Item_Quest.h"
#include "game/quest/QuestManager.h"

namespace game {

namespace {

// Text that is not a whole number yields the fallback. Item and money counts pass 1, while Hearts
// pass 0, so an unreadable Heart count pays none.
int CountOf(const std::string& text, int fallback) { return TableReader::WholeNumber(text).value_or(fallback); }

bool IsDoll(const ItemManager::ItemInfo& info) { return Item_Quest::IsDoll(info); }

// These main quests only show what they need; the player keeps it.
bool KeepsItsNeeds(const std::string& code) { return code == "MQuest_0028" || code == "MQuest_0029" || code == "MQuest_0033"; }

}  // namespace

// Null while the main screen or its inventory object is missing; TakeItem then treats the tray as
// holding nothing.
Inventory* QuestClaim::Tray() {
  UIManager* ui = UIManager::instance();
  UI_Main* main = ui ? ui->UI_MAIN() : nullptr;
  if (!main || !main->m_inventory) return nullptr;
  return main->m_inventory->GetComponentInChildren<Inventory>(true);
}

DollShelf* QuestClaim::Shelf() {
  Area* workshop = AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create);
  return workshop ? workshop->gameObject()->GetComponentInChildren<DollShelf>(true) : nullptr;
}

// A price of 250 gives 1000 for RQuest_0001 whatever the count, and 250 * 1.5 * 3 = 1125 for
// RQuest_0003 with a random count of 3. Fractions are cut off, so 37.5 becomes 37. An unknown tea
// or any other quest gives 0, which GetReward takes as nothing to pay.
int QuestClaim::RandomTeaReward(const std::string& code) {
  const ItemManager::ItemInfo* tea = ItemManager::instance()->Get_ItemInfo(m_quests.Get_RandomItemCode(code));
  if (!tea) return 0;
  const float price = static_cast<float>(tea->m_iPriceDollar);
  if (code == "RQuest_0001" || code == "RQuest_0002") return static_cast<int>(price * 4.0f);
  static const char* const kByCount[] = {"RQuest_0003", "RQuest_0004", "RQuest_0005", "RQuest_0006", "RQuest_0007"};
  if (std::find(std::begin(kByCount), std::end(kByCount), code) != std::end(kByCount)) {
    return static_cast<int>(price * 1.5f * static_cast<float>(m_quests.Get_RandomItemCount(code)));
  }
  return 0;
}

void QuestClaim::GetReward(const std::string& code) {
  if (code == "DQuest_0001") {
    // The day's final quest pays by the roulette, which hands out what it lands on itself.
    PopupManager::instance()->Init_RandomRoullet([](int) {});
    return;
  }
  auto found = m_quests.m_questDataDic.find(code);
  if (found == m_quests.m_questDataDic.end()) return;
  // A reference, not a copy: the count texts changed below stay changed in the manager's table.
  questData& row = found->second;
  // A short count list is replaced as a whole, not padded: three items with the single count "5"
  // pay 1 of each. Afterwards index i is valid in both lists.
  if (row.gainitemcount.size() < row.gainitem.size()) row.gainitemcount.assign(row.gainitem.size(), "1");
  ItemManager* items = ItemManager::instance();
  for (size_t i = 0; i < row.gainitem.size(); ++i) {
    const std::string& name = row.gainitem[i];
    if (name.empty()) continue;
    std::string& countText = row.gainitemcount[i];
    if (TextUtil::Contains(countText, "완성")) {
      const int amount = RandomTeaReward(code);
      if (amount <= 0) continue;
      items->Dollar(items->Dollar() + amount);
      items->Dollar_Achivement(amount);
      continue;
    }
    if (countText.empty()) countText.push_back('1');  // (not = "1": gcc 12 warns falsely on that)
    int count = CountOf(countText, 1);
    // The two currency names are tested before the catalogue lookup, so they go to the purse or
    // the Hearts and not through Add_Item.
    if (name == "Dollar") {
      // Counted in hundredths, like the purse.
      items->Dollar(items->Dollar() + count);
      items->Dollar_Achivement(count);
    } else if (name == "Heart") {
      // "35" pays 20 and "abc" pays 0. When the cap is reached the row's text is rewritten too, so
      // later readers of the row see 20.
      count = std::min(CountOf(countText, 0), kMaxHeartReward);
      if (count == kMaxHeartReward) countText = std::to_string(kMaxHeartReward);
      items->Heart(items->Heart() + count);
    } else if (ItemManager::ItemInfo* info = items->Get_ItemInfo(name)) {
      items->Add_Item(info, count);
      // The expansion ticket opens the second hall at once, not only at the next start.
      if (name == "item_addhall") {
        // The cast gives null when the area is absent or is not an Area_Hall, and a hall whose
        // second half is already in use is not opened again.
        auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
        if (hall && !hall->HALL_SECOND_USE()) hall->Open_SecondHall();
      }
    } else {
      engine::Log::Warning("QuestManager: " + code + " rewards " + name + ", which the catalogue does not know");
    }
  }
  UIManager::instance()->Refresh();
}

std::vector<int> QuestClaim::GetRewardItemCode(const std::string& code) {
  std::vector<int> codes;
  auto found = m_quests.m_questDataDic.find(code);
  if (found == m_quests.m_questDataDic.end()) return codes;
  for (const std::string& name : found->second.gainitem) {
    const ItemManager::ItemInfo* info = name.empty() ? nullptr : ItemManager::instance()->Get_ItemInfo(name);
    // An entry without an item still adds a 0, so position i here matches position i in
    // GetRewardItemCount.
    codes.push_back(info && info->m_iItemCode > 0 ? info->m_iItemCode : 0);
  }
  return codes;
}

std::vector<int> QuestClaim::GetRewardItemCount(const std::string& code) {
  std::vector<int> counts;
  auto found = m_quests.m_questDataDic.find(code);
  if (found == m_quests.m_questDataDic.end()) return counts;
  const questData& row = found->second;
  for (size_t i = 0; i < row.gainitem.size(); ++i) {
    // Reads past the end of the counts as empty, which leaves the row untouched, unlike GetReward.
    const std::string countText = i < row.gainitemcount.size() ? row.gainitemcount[i] : std::string();
    if (TextUtil::Contains(countText, "완성")) {
      counts.push_back(RandomTeaReward(code));
    } else if (row.gainitem[i] == "Heart") {
      counts.push_back(std::min(CountOf(countText, 0), kMaxHeartReward));
    } else {
      counts.push_back(countText.empty() ? 1 : CountOf(countText, 1));
    }
  }
  return counts;
}

// One source must cover the whole count; the two are never added together. With 2 in stock, 3 in
// the tray and 4 needed, nothing is taken.
void QuestClaim::TakeItem(int itemCode, int count, int recordCount, const std::string& owner) {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* info = items->Get_ItemInfo(itemCode);
  if (!info || count <= 0) return;
  if (info->m_iItemCount >= count) {
    items->Remove_Item(info, count);
    return;
  }
  Inventory* tray = Tray();
  if (!tray || tray->Get_InventoryItemCount(itemCode) < count) return;
  for (int n = 0; n < count; ++n) tray->Remove_Inventory(itemCode);
  // A tea carried over from the tray was handed to the quest's giver, as a served one would be.
  Set_RequiretInfo(owner, info->m_strVariableName, "", recordCount);
  // Story and chat requirements are separate counters, so the hand-over goes to both. recordCount
  // can differ from count: a random quest may take the table's number but record the random one.
  Set_RequiretInfo(owner, info->m_strVariableName, "Chat", recordCount);
}

void QuestClaim::TakeDolls(int itemCode, int count) {
  DollShelf* shelf = Shelf();
  for (int n = 0; shelf && n < count; ++n) shelf->Remove_Doll(itemCode, false);
}

void QuestClaim::ClearQuest(const std::string& code) {
  auto found = m_quests.m_questDataDic.find(code);
  if (found == m_quests.m_questDataDic.end()) return;
  const questData& row = found->second;
  ItemManager* items = ItemManager::instance();
  if (code == "MQuest_0032") {
    // This quest takes a single Doll_5 and does not look at the row's need lists.
    if (const ItemManager::ItemInfo* doll = items->Get_ItemInfo("Doll_5")) TakeDolls(doll->m_iItemCode, 1);
    return;
  }
  if (code == "RQuest_0020") {
    const auto codes = m_quests.Get_RandomItemCodes(code);
    const auto counts = m_quests.Get_RandomItemCounts(code);
    DollShelf* shelf = Shelf();
    if (!codes || !counts || !shelf) return;
    for (size_t i = 0; i < codes->size() && i < counts->size(); ++i) {
      // Each doll kind is judged alone: a kind the shelf holds too few of is left whole, and the
      // others are still taken.
      if (shelf->Get_DollCount((*codes)[i], false) >= (*counts)[i]) TakeDolls((*codes)[i], (*counts)[i]);
    }
    return;
  }
  const std::vector<std::string> repeats = m_quests.Get_QuestCode_Kind("RepeatQuest");
  const bool repeat = std::find(repeats.begin(), repeats.end(), code) != repeats.end();
  for (size_t i = 0; i < row.needitemcount.size(); ++i) {
    const std::string& countText = row.needitemcount[i];
    const std::string name = i < row.needitem.size() ? row.needitem[i] : std::string();
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(name);
    if (repeat) {
      const int r = m_quests.Get_RandomItemCode(code);
      const int c = m_quests.Get_RandomItemCount(code);
      // Either marker in the table means that both the item and the count come from the random
      // pick, so the row's own name and number are not used.
      if (TextUtil::Contains(countText, "잔") || TextUtil::Contains(name, "완성차")) {
        TakeItem(r, c, c, row.owner);
      } else if (r < 1) {
        // Without a random item the repeat quest falls back to the row's named item, and an
        // unknown name is skipped.
        if (!info) continue;
        const int n = CountOf(countText, 1);
        if (IsDoll(*info)) TakeDolls(info->m_iItemCode, n);
        else TakeItem(info->m_iItemCode, n, n, row.owner);
      } else {
        // The random pick supplies the item while the table supplies the number: with "3" in the
        // table and a random count of 2, three are taken and a tray hand-over is recorded as 2. If
        // the catalogue does not know r, TakeItem finds no entry and takes nothing.
        const ItemManager::ItemInfo* random = items->Get_ItemInfo(r);
        const int n = CountOf(countText, 1);
        if (random && IsDoll(*random)) TakeDolls(r, n);
        else TakeItem(r, n, c, row.owner);
      }
      continue;
    }
    if (countText.empty() || !info) continue;
    // Leaves at the first usable need, before anything has been taken.
    if (KeepsItsNeeds(code)) return;
    const int n = CountOf(countText, 1);
    if (IsDoll(*info)) TakeDolls(info->m_iItemCode, n);
    else TakeItem(info->m_iItemCode, n, n, row.owner);
  }
}

void QuestClaim::Set_RequiretInfo(const std::string& customer, const std::string& itemName, const std::string& key, int count) {
  // A quest without an owner has nobody to count the hand-over for. The name is lowered below, so
  // the spelling in the table does not split one customer's counts.
  if (customer.empty()) return;
  const Hall_CustomerStoryCounts counts(TextUtil::ToLower(customer));
  // The hall's counter adds one hand-over at a time.
  for (int n = 0; n < count; ++n) counts.Set_RequiretInfo(itemName, key);
}

}  // namespace game
