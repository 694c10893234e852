/*
 * Decides which open quests have met their goals and carries out what follows: the announcement,
 * the claim and the opening of features. A repeating routine has the manager run its check; Pass
 * judges item quests by stock or tray, and DollQuests judges the doll quests through the manager's
 * counter. The results meet in the manager's m_clearDatas, where the old flag is compared with the
 * new one so that a quest is announced on the change and not on every pass. Claim asks the manager
 * whether the quest is clear, then pays, closes it and takes the needs, in that order.
 */
#include "game/quest/QuestGoalTests.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Inventory.h"
#include "game/mainscreen/UI_Main.h"
#include "game/quest/QuestClaim.h"
#include "game/quest/QuestManager.h"

namespace game {

namespace {

using OPEN = QuestOpen;

// The two lists differ in the special flag passed to the doll counter. A code in either one is
// left out of the item tests in Pass, so a new doll quest has to be added to the right list.
const std::vector<std::string> kPlainDollQuests = {"RQuest_0008", "RQuest_0009", "RQuest_0010", "RQuest_0011", "MQuest_0020"};
const std::vector<std::string> kSpecialDollQuests = {"MQuest_0029", "MQuest_0033", "MQuest_0032"};

// The quests whose goal is owning one item: met while it is held.
const std::map<std::string, std::string> kOwnItemQuests = {
    {"NQuest_0001", "item_addtea1"}, {"NQuest_0002", "machine_refridgerator"}, {"NQuest_0005", "item_addharvest1"},
    {"NQuest_0007", "item_dry"},     {"NQuest_0008", "machine_roast"},         {"NQuest_0009", "item_adddoll1"},
    {"MQuest_0004", "Coffee"},       {"MQuest_0013", "machine_ice"},           {"MQuest_0011", "item_faster"},
};

engine::Routine CheckerLoop(engine::Ref<QuestManager> quests) {
  for (;;) {
    // Tested again after each wait, so the loop ends once the manager is gone. The check runs
    // before the wait, which makes the first pass immediate.
    if (!quests) co_return;
    quests->Check_ClearQuest_Pass();
    co_await engine::WaitSeconds(QuestManager::kCheckPeriod);
  }
}

// Count text that is not a whole number asks for one.
int ParseCount(const std::string& text) { return TableReader::WholeNumber(text).value_or(1); }

// The areas that stand for a feature.
std::optional<AreaManager::Area_Flag> AreaOf(OPEN feature) {
  // Only these three features have an area to open; the others give no value, and AddAreas passes
  // over them.
  switch (feature) {
    case OPEN::HARVEST: return AreaManager::Area_Flag::Tea_Harvest;
    case OPEN::ROASTING: return AreaManager::Area_Flag::Tea_Roasting;
    case OPEN::SPINNING: return AreaManager::Area_Flag::Doll_Spnning;
    default: return std::nullopt;
  }
}

}  // namespace

// Covers RQuest_0020 as well, which is in neither list because its dolls come from the random pick
// and not from the row.
bool QuestGoalTests::IsDollQuest(const std::string& code) {
  return code == "RQuest_0020" || std::find(kPlainDollQuests.begin(), kPlainDollQuests.end(), code) != kPlainDollQuests.end() ||
         std::find(kSpecialDollQuests.begin(), kSpecialDollQuests.end(), code) != kSpecialDollQuests.end();
}

void QuestGoalTests::StartChecker(QuestManager& quests) {
  quests.StartCoroutine(CheckerLoop(engine::Ref<QuestManager>(&quests)), "Check_ClearQuest_Cor");
}

Inventory* QuestGoalTests::Tray() {
  UIManager* ui = UIManager::instance();
  UI_Main* main = ui ? ui->UI_MAIN() : nullptr;
  if (!main || !main->m_inventory) return nullptr;
  return main->m_inventory->GetComponentInChildren<Inventory>(true);
}

int QuestGoalTests::StockCount(const std::string& name) const {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
  return info ? info->m_iItemCount : 0;
}

int QuestGoalTests::TrayCount(int itemCode) const {
  Inventory* tray = Tray();
  return tray ? tray->Get_InventoryItemCount(itemCode) : 0;
}

// Either place must hold the full count alone: 1 in stock and 2 in the tray do not meet 3.
bool QuestGoalTests::Owned(int itemCode, int stock, int count) const { return stock >= count || TrayCount(itemCode) >= count; }

void QuestGoalTests::Pass() {
  int metCount = 0;
  // A copy, so a change to the manager's list during the pass cannot disturb the loop.
  const std::vector<std::string> open = m_quests.m_currentQuestCodes;
  for (const std::string& code : open) {
    if (code.empty() || m_quests.m_questDataDic.count(code) == 0) continue;
    bool& flag = m_quests.m_clearDatas[code];
    // Read before Special, which may already change the flag; the comparison at the end needs the
    // state from the pass before.
    const bool wasMet = flag;
    // The special check and the item tests may disagree within one pass; the quest is announced once,
    // when the pass as a whole finds it newly met, not each time one test flips the flag.
    Special(code, false);
    // A quest met earlier still counts toward the badge, though it is not announced again.
    if (wasMet) ++metCount;
    if (!IsDollQuest(code)) {
      questData& row = m_quests.m_questDataDic[code];
      for (size_t i = 0; i < row.needitemcount.size(); ++i) {
        if (row.needitemcount[i].empty()) continue;
        const std::string name = i < row.needitem.size() ? row.needitem[i] : std::string();
        if (ItemManager::instance()->Get_ItemInfo(name)) {
          // ItemsMet judges the whole list, so each known entry of the same quest gets the same
          // answer.
          flag = ItemsMet(row.needitem, row.needitemcount);
        } else {
          const int item = m_quests.Get_RandomItemCode(code);
          // Without a recorded random item there is nothing to test, and the flag stays as Special
          // or an earlier pass left it.
          if (m_quests.m_QuestRandomItems.count(code) == 0 || item < 0) continue;
          // A brace in the count text asks for the random count, while plain text such as "3" is
          // used as the number.
          const int needed = row.needitemcount[i].find('{') != std::string::npos ? m_quests.Get_RandomItemCount(code)
                                                                                  : ParseCount(row.needitemcount[i]);
          const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(item);
          flag = Owned(item, info ? info->m_iItemCount : 0, needed);
        }
        if (flag) ++metCount;
      }
    }
    if (flag && !wasMet) Announce(code);
  }
  // Only raises the badge; a pass with nothing met leaves it as it is.
  if (metCount > 0) UIManager::instance()->SetActive_NewIcon_inNote(BookType::QUEST, true, 0);
}

bool QuestGoalTests::ItemsMet(std::vector<std::string>& names, std::vector<std::string>& counts) {
  int met = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    // The default is written into the caller's list, so the row keeps "1" from then on.
    if (counts[i].empty()) counts[i] = "1";
    const ItemManager::ItemInfo* info = i < names.size() ? ItemManager::instance()->Get_ItemInfo(names[i]) : nullptr;
    // A need the catalogue does not know can never be held, so it is never met.
    if (!info || info->m_strSubInfo == "spine") continue;
    if (Owned(info->m_iItemCode, info->m_iItemCount, ParseCount(counts[i]))) ++met;
  }
  // Every count entry has to be met: 2 of 3 is not enough, and an unknown or "spine" item keeps
  // the quest unmet. An empty list is not met either.
  return !counts.empty() && met >= static_cast<int>(counts.size());
}

bool QuestGoalTests::DollsByCode(const std::vector<int>& itemCodes, const std::vector<int>& counts, bool includeLock) {
  // Until a doll counter is set, no doll quest of this kind can be met.
  if (!m_quests.m_dollCounter) return false;
  for (size_t i = 0; i < itemCodes.size() && i < counts.size(); ++i) {
    if (m_quests.m_dollCounter(itemCodes[i], false, includeLock) < counts[i]) return false;
  }
  // With no codes the loop tests nothing, so the empty list has to be refused here.
  return !itemCodes.empty();
}

bool QuestGoalTests::DollsByName(const std::vector<std::string>& names, std::vector<std::string>& counts, bool special,
                                 bool includeLock) {
  // Starts as met if there is anything to count, and any shortfall turns it off. The loop does not
  // stop early, so every empty count is filled with "1".
  bool all = !counts.empty();
  for (size_t i = 0; i < counts.size(); ++i) {
    if (counts[i].empty()) counts[i] = "1";
    const ItemManager::ItemInfo* info = i < names.size() ? ItemManager::instance()->Get_ItemInfo(names[i]) : nullptr;
    const int have = info && m_quests.m_dollCounter ? m_quests.m_dollCounter(info->m_iItemCode, special, includeLock) : 0;
    if (have < ParseCount(counts[i])) all = false;
  }
  return all;
}

void QuestGoalTests::DollQuests() {
  QuestManager& q = m_quests;
  if (q.IsCurrentQuest("RQuest_0020") && q.m_QuestRandomItems.count("RQuest_0020") != 0) {
    const auto codes = q.Get_RandomItemCodes("RQuest_0020");
    const auto counts = q.Get_RandomItemCounts("RQuest_0020");
    // Has to read the flag before the next line overwrites it. While unmet, m_isFirst is armed;
    // the pass that finds the dolls announces and disarms it, and later met passes see a true flag
    // and stay quiet until the quest falls back to unmet.
    if (!q.m_clearDatas["RQuest_0020"]) q.m_isFirst = true;
    q.m_clearDatas["RQuest_0020"] = codes && counts && DollsByCode(*codes, *counts, false);
    if (q.m_clearDatas["RQuest_0020"] && q.m_isFirst) {
      Announce("RQuest_0020");
      q.m_isFirst = false;
    }
  }
  auto check = [&](const std::vector<std::string>& list, bool special) {
    for (const std::string& code : list) {
      // A quest that is not open or has no row keeps its flag.
      if (!q.IsCurrentQuest(code) || q.m_questDataDic.count(code) == 0) continue;
      questData& row = q.m_questDataDic[code];
      q.m_clearDatas[code] = q.Is_ClearQuest_Doll(code, row.needitem, row.needitemcount, special);
    }
  };
  check(kPlainDollQuests, false);
  check(kSpecialDollQuests, true);
}

void QuestGoalTests::Harvest(const std::string& code) {
  // Only this quest has a harvest goal, and without the harvest callback there is nothing to ask.
  if (code != "MQuest_0008" || !m_quests.IsCurrentQuest(code) || !m_quests.m_harvestContains) return;
  const ItemManager::ItemInfo* seed = ItemManager::instance()->Get_ItemInfo("TeaTree_Seed");
  // A missing seed ends the test without lowering any flag; only a positive answer goes on to
  // Check_ClearQuest.
  if (!seed || !m_quests.m_harvestContains(seed->m_iItemCode)) return;
  m_quests.Check_ClearQuest(code);
}

// Gives 1 when a special goal is met. A 0 can mean unmet or simply no special goal, and in the
// second case the flag is left alone. Pass asks without announcing, since it announces by itself.
int QuestGoalTests::Special(const std::string& code, bool announce) {
  bool& flag = m_quests.m_clearDatas[code];
  auto meet = [&]() {
    // Tested before the flag is raised, so a goal that was already met is not announced again.
    if (!flag && announce) Announce(code);
    flag = true;
    return 1;
  };
  if (auto own = kOwnItemQuests.find(code); own != kOwnItemQuests.end()) {
    if (StockCount(own->second) > 0) return meet();
    // MQuest_0011 is the exception: having no item_faster in stock does not lower its flag here.
    if (code != "MQuest_0011") flag = false;
    return 0;
  }
  if (code == "MQuest_0027" && m_quests.m_questDataDic.count(code) != 0) {
    const questData& row = m_quests.m_questDataDic[code];
    const int needed = row.needitemcount.empty() ? 1 : ParseCount(row.needitemcount.front());
    // The three souls count together: with 3 needed, 1 + 0 + 2 is enough. The number comes from
    // the first count entry, or is 1 when there is none.
    if (StockCount("Soul_Nightmare") + StockCount("Soul_Saddy") + StockCount("Soul_Downy") >= needed) return meet();
    flag = false;
    return 0;
  }
  return 0;
}

// Repeats the doll tests with locked dolls included and leaves the clear flags alone, so a caller
// can tell whether locks are what holds the quest back.
bool QuestGoalTests::LockedDollsWouldDo(const std::string& code) {
  QuestManager& q = m_quests;
  if (code == "RQuest_0020") {
    const auto codes = q.Get_RandomItemCodes(code);
    const auto counts = q.Get_RandomItemCounts(code);
    return q.IsCurrentQuest(code) && codes && counts && DollsByCode(*codes, *counts, true);
  }
  const bool plain = std::find(kPlainDollQuests.begin(), kPlainDollQuests.end(), code) != kPlainDollQuests.end();
  const bool special = std::find(kSpecialDollQuests.begin(), kSpecialDollQuests.end(), code) != kSpecialDollQuests.end();
  if ((!plain && !special) || q.m_questDataDic.count(code) == 0) return false;
  questData& row = q.m_questDataDic[code];
  return DollsByName(row.needitem, row.needitemcount, special, true);
}

void QuestGoalTests::Announce(const std::string& code) {
  auto row = m_quests.m_questDataDic.find(code);
  // The widget needs the owner from the row, so a code without a row is not announced.
  if (row == m_quests.m_questDataDic.end()) return;
  // The main screen's quest-clear widget; a tap on it opens the quest in the book.
  UIManager* ui = UIManager::instance();
  if (UI_Main* main = ui ? ui->UI_MAIN() : nullptr) main->Init_QuestClearWidget(code, row->second.owner);
  if (ui) ui->SetActive_NewIcon_inNote(BookType::QUEST, true, 0);
  engine::Log::Info("QuestManager: goal met for " + code);
}

// QuestClaim holds nothing but the reference to the manager, so a short-lived one for each call is
// enough.
void QuestGoalTests::PayReward(const std::string& code) { QuestClaim(m_quests).GetReward(code); }

void QuestGoalTests::TakeNeeds(const std::string& code) { QuestClaim(m_quests).ClearQuest(code); }

bool QuestGoalTests::Claim(const std::string& code) {
  // The daily codes may be empty when no daily quest runs, so an empty code is ruled out before it
  // could match one.
  const bool daily = !code.empty() && (code == m_quests.m_currentDailyQuestCode || code == m_quests.m_finDailyQuestCode);
  if ((!m_quests.IsCurrentQuest(code) && !daily) || !m_quests.IsQuestClear(code) || m_quests.m_questDataDic.count(code) == 0) {
    engine::Log::Warning("QuestManager: " + code + " cannot be claimed now");
    return false;
  }
  // A daily quest whose day has run out is gone, even when the list still names it.
  if (daily) {
    const std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(code);
    // No record, no stored time, or a difference of zero or less all count as run out.
    if (!record || record->m_strTime.empty() || TimeManager::Calculate_TimeDiff(record->m_strTime) <= 0.0) {
      engine::Log::Warning("QuestManager: " + code + " has run out and cannot be claimed");
      return false;
    }
  }
  // Paid before the quest is closed, while the price of a random tea can still be looked up.
  PayReward(code);
  m_quests.Clear_Quest(code);
  TakeNeeds(code);
  return true;
}

void QuestGoalTests::AddAreas(std::initializer_list<QuestOpen> features) {
  for (QuestOpen feature : features) {
    if (const auto area = AreaOf(feature)) AreaManager::instance()->Open_Area(*area);
  }
}

void QuestGoalTests::OpenForThisRun(QuestOpen feature) {
  const int n = static_cast<int>(feature);
  // Checked before the number is used as an index; anything outside 1 to 12 is ignored.
  if (n < 1 || n > 12) return;
  // Sets only the flag in memory, whereas OpenByQuest also hands the feature to Save_AreaOpen.
  m_quests.m_canOpenSomething[static_cast<size_t>(n)] = true;
  AddAreas({feature});
}

void QuestGoalTests::OpenByQuest(const std::string& code) {
  // Several quests may lead to one feature: GIVE_TEA is opened by four of them and GIVE_DOLL by
  // two. A quest not listed here opens nothing.
  static const std::map<std::string, OPEN> kOpens = {
      {"MQuest_0006", OPEN::INTEROIR}, {"MQuest_0008", OPEN::HARVEST},    {"MQuest_0021", OPEN::SPECIAL_SHOP},
      {"MQuest_0016", OPEN::ROASTING}, {"MQuest_0028", OPEN::SPINNING},   {"MQuest_0020", OPEN::MAKE_DOLL},
      {"MQuest_0024", OPEN::GIVE_DOLL}, {"NQuest_0014", OPEN::GIVE_DOLL}, {"MQuest_0025", OPEN::GIVE_TEA},
      {"NQuest_0015", OPEN::GIVE_TEA}, {"NQuest_0016", OPEN::GIVE_TEA},   {"NQuest_0017", OPEN::GIVE_TEA},
      {"MQuest_0030", OPEN::ADVENTURE}, {"MQuest_0032", OPEN::FIX_DOLL},
  };
  auto it = kOpens.find(code);
  if (it == kOpens.end()) return;
  m_quests.m_canOpenSomething[static_cast<size_t>(it->second)] = true;
  m_quests.Save_AreaOpen(it->second);
  AddAreas({it->second});
}

}  // namespace game
