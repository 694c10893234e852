/*
 * Turns one quest row into the visible detail page. Init_QuestUI finds the row and stores its code
 * on the page, then fills texts, figure and item icons, has the rows placed, and sets the action
 * button last. The order matters, because the stored code decides the event flag, and that flag
 * decides where texts, needs and button look for their data. What is shown lives on the page
 * object, and the fill also writes default counts back into the row it reads.
 */
#include "game/quest/QuestDetailView.h"

#include <algorithm>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/data/DataBaseManager.h"
#include "game/data/OutputManager.h"
#include "game/data/TableReader.h"
#include "game/data/questData.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestBookUI.h"
#include "game/quest/QuestClaim.h"
#include "game/quest/QuestManager.h"
#include "game/quest/QuestPageLayout.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

namespace {

constexpr const char* kDaily = "DailyQuest";

std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

// The item's name in the player's language; the catalogue holds its text code.
std::string ItemName(const ItemManager::ItemInfo& info) { return OutputManager::instance()->Get_ItemOutput(info.m_strKorName); }

// "a/b/c" in its parts, empty ones kept.
std::vector<std::string> SplitAtBars(const std::string& text) {
  // There is at least one part in the result: text without a bar comes back whole, and empty text
  // gives one empty part.
  std::vector<std::string> out;
  for (size_t start = 0;;) {
    const size_t bar = text.find('/', start);
    out.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

// A missing or empty count is a quiet 0; text that is not a number is also 0 but leaves a warning.
int Count(const std::vector<std::string>& counts, size_t i) {
  if (i >= counts.size() || counts[i].empty()) return 0;
  const std::optional<int> n = TableReader::WholeNumber(counts[i]);
  if (!n) engine::Log::Warning("QuestDetailView: count \"" + counts[i] + "\" is not a number");
  return n.value_or(0);
}

}  // namespace

void QuestDetailView::Init_QuestUI(const std::string& code, int /*itemCode*/) {
  QuestBookUI& page = *m_page;
  questData* found = page.GetQuestData(code);
  if (!found) {
    engine::Log::Warning("QuestDetailView: quest " + code + " has no row");
    page.TurnOffUI();
    return;
  }
  questData& row = *found;
  page.m_cover->SetActive(false);
  page.m_giveItemIcon->SetActive(true);
  page.m_currentQuestCode = code;
  // Compares against m_currentQuestCode, so it has to follow the assignment above and come before
  // the fills that read m_isEvent.
  Set_Event();
  FillTexts(row);
  Set_Spine(row.owner);
  // Drops the previous quest's state; SetActionButton settles it again for this one.
  page.m_isClear = false;
  page.m_howtoButton->SetActive(!row.howto.empty());
  FillItems(row);
  // Comes after FillItems, since the icons have to exist before their rows can be placed.
  QuestPageLayout::PlaceRows(&page);
  SetActionButton(code);
}

void QuestDetailView::FillTexts(questData& row) {
  QuestBookUI& page = *m_page;
  QuestManager* quests = QuestManager::instance();
  ItemManager* items = ItemManager::instance();
  const bool daily = row.kind == kDaily;
  std::string title = row.questname;
  std::string text = row.context;
  // A brace in the context marks text with values to fill in. Daily quests take them from their
  // goal, the others from a random item.
  if (TextUtil::Contains(row.context, "{") && !daily) {
    const ItemManager::ItemInfo* item = nullptr;
    int count = 1;
    // An event quest has its own random item and no random count, so the count stays 1.
    if (page.m_isEvent) {
      item = items->Get_ItemInfo(quests->EventQuestController().RandomItemCode());
    } else {
      item = items->Get_ItemInfo(quests->Get_RandomItemCode(row.code));
      count = quests->Get_RandomItemCount(row.code);
    }
    // Several random items, or none: the page keeps what it showed.
    if (!item) return;
    text = TextFormat::Format(row.context, {ItemName(*item), static_cast<int64_t>(count)});
    page.m_randItemCode = item->m_iItemCode;
  } else if (TextUtil::Contains(row.context, "{") && daily) {
    const std::string need = row.needitem.empty() ? std::string() : row.needitem.front();
    const std::vector<std::string> parts = SplitAtBars(need);
    // The word decides how the goal reads. Money goals need at least one bar: with "x/Dollar" and
    // a count of 12345, the text gets the amount 123.45.
    const std::string word = DailyGoalWord(need);
    if (parts.size() >= 2 && word == "Dollar") {
      const float amount = static_cast<float>(Count(row.needitemcount, 0)) * 0.01f;
      text = TextFormat::Format(row.context, {TextFormat::FormatValue(amount, "N2")});
    } else {
      const ItemManager::ItemInfo* item = items->Get_ItemInfo(word);
      // A word that is no catalogue item, such as an adventure's name, goes into the text as it
      // is.
      text = TextFormat::Format(row.context, {item ? ItemName(*item) : word});
    }
  } else if (row.code == "DQuest_0001" && daily) {
    // The final daily quest shows its progress in the title: a current number of 2 gives 5 - 2,
    // shown as "(3/5)".
    title = row.questname + "(" + std::to_string(5 - quests->CurrentDailyQuestNum()) + "/5)";
  }
  page.m_titleText->text = title;
  page.m_contextText->text = text;
}

std::string QuestDetailView::DailyGoalWord(const std::string& need) {
  // "a/b/c" gives "c" and "a/b" gives "b". Only a need without bars can be an adventure code.
  const std::vector<std::string> parts = SplitAtBars(need);
  if (parts.size() >= 3) return parts[2];
  if (parts.size() == 2) return parts[1];
  if (!TextUtil::Contains(need, "Adventure")) return need;
  DataBaseManager* tables = DataBaseManager::instance();
  const std::vector<std::string> codes = tables->Get_AdventureCodes();
  // The code is looked for in the list first, so the table is asked only for an adventure it has;
  // otherwise the raw need is shown.
  if (std::find(codes.begin(), codes.end(), need) == codes.end()) {
    engine::Log::Warning("QuestDetailView: no adventure " + need);
    return need;
  }
  return Text(tables->Get_AdventureData(need).adventurename);
}

void QuestDetailView::FillItems(questData& row) {
  QuestBookUI& page = *m_page;
  QuestManager* quests = QuestManager::instance();
  ItemManager* items = ItemManager::instance();
  // Icons get a quest kind only for daily quests; for the rest it is empty.
  const std::string kind = row.kind == kDaily ? kDaily : "";
  using TYPE = Item_Quest::TYPE;

  // Given items; a table row with no given items holds one empty element.
  const bool noGive = row.giveitem.empty() || (row.giveitem.size() == 1 && row.giveitem[0].empty());
  page.m_giveItemIcon->SetActive(!noGive);
  if (!noGive) {
    // Pads with empty texts and keeps the counts that are there, unlike the rewards below, where a
    // short list is replaced as a whole. The padding then becomes "0" in the loop.
    if (row.giveitemcount.size() < row.giveitem.size()) row.giveitemcount.resize(row.giveitem.size());
    for (size_t i = 0; i < row.giveitem.size(); ++i) {
      if (row.giveitemcount[i].empty()) row.giveitemcount[i] = "0";
      CreateItemUI(row.giveitem[i], Count(row.giveitemcount, i), TYPE::GIVE, page.m_giveItemRoot, page.m_giveItemList, kind);
    }
  }

  // Rewards; a count list shorter than the item list counts every reward once.
  if (row.gainitemcount.size() < row.gainitem.size()) row.gainitemcount.assign(row.gainitem.size(), "1");
  for (size_t i = 0; i < row.gainitem.size(); ++i) {
    if (row.gainitem[i].empty()) continue;
    if (TextUtil::Contains(row.gainitemcount[i], "완성")) {
      // The same amount the claim pays, already in hundredths.
      const int amount = QuestClaim(*quests).RandomTeaReward(row.code);
      // Passed as "Dollar" so that the icon shows money. With no price to go by there is no icon
      // at all.
      if (amount > 0) CreateItemUI("Dollar", amount, TYPE::GAIN, page.m_gainItemRoot, page.m_gainItemList, "");
      continue;
    }
    // The roulette decides this reward, so no amount can be shown beforehand. The "0" stays in the
    // row, but GetReward leaves for this code before it reads the counts.
    if (row.kind == kDaily && row.code == "DQuest_0001") row.gainitemcount[i] = "0";
    const int count = Count(row.gainitemcount, i);
    // A "Dollar" count is in hundredths; the icon shows it as money.
    CreateItemUI(row.gainitem[i], count, TYPE::GAIN, page.m_gainItemRoot, page.m_gainItemList, kind);
  }

  // Needs.
  for (size_t i = 0; i < row.needitem.size(); ++i) {
    const std::string& need = row.needitem[i];
    if (need.empty()) continue;
    if (row.code == "RQuest_0020") {
      // The needs of this quest are a list of random dolls, one icon for each code. A missing list
      // becomes an empty one and shows nothing; a missing count shows as 0.
      const std::vector<int> codes = quests->Get_RandomItemCodes(row.code).value_or(std::vector<int>{});
      const std::vector<int> counts = quests->Get_RandomItemCounts(row.code).value_or(std::vector<int>{});
      for (size_t j = 0; j < codes.size(); ++j) {
        const ItemManager::ItemInfo* doll = items->Get_ItemInfo(codes[j]);
        CreateItemUI(doll ? doll->m_strVariableName : std::string(), j < counts.size() ? counts[j] : 0, TYPE::NEED,
                     page.m_needItemRoot, page.m_needItemList, "");
      }
    } else if (TextUtil::Contains(need, "{") && row.kind == kDaily) {
      // A daily placeholder is not resolved here: the icon receives the goal text itself along
      // with the daily kind.
      CreateItemUI(need, 0, TYPE::NEED, page.m_needItemRoot, page.m_needItemList, kDaily);
    } else if (TextUtil::Contains(need, "{") && page.m_isEvent) {
      const ItemManager::ItemInfo* tea = items->Get_ItemInfo(quests->EventQuestController().RandomItemCode());
      CreateItemUI(tea ? tea->m_strVariableName : std::string(), 1, TYPE::NEED, page.m_needItemRoot, page.m_needItemList, "");
    } else if (TextUtil::Contains(need, "{")) {
      // If the random item cannot be found, the need gets no icon.
      if (const ItemManager::ItemInfo* tea = items->Get_ItemInfo(quests->Get_RandomItemCode(row.code))) {
        CreateItemUI(tea->m_strVariableName, quests->Get_RandomItemCount(row.code), TYPE::NEED, page.m_needItemRoot,
                     page.m_needItemList, "");
      }
    } else {
      CreateItemUI(need, Count(row.needitemcount, i), TYPE::NEED, page.m_needItemRoot, page.m_needItemList, kind);
    }
  }
}

void QuestDetailView::SetActionButton(const std::string& code) {
  QuestBookUI& page = *m_page;
  QuestManager* quests = QuestManager::instance();
  // The daily quests are held apart from the open list, so their two codes are compared
  // separately.
  const std::vector<std::string>& open = page.Get_CurrentQuestCodeList();
  const bool isOpen = std::find(open.begin(), open.end(), code) != open.end() || code == quests->m_currentDailyQuestCode ||
                      code == quests->m_finDailyQuestCode;
  // Stops the check left from the quest shown before, which would otherwise go on changing the
  // button, even when the new quest needs no repeating check.
  page.Stop_CheckIsClear();
  if (isOpen) {
    // A hidden page runs no check; its button still shows the state it opens with.
    if (page.gameObject()->activeInHierarchy()) page.Start_CheckIsClear();
    else page.ChangeButtonState(page.m_isClear = quests->IsQuestClear(code));
  } else if (page.m_isEvent) {
    // Taken once: an event quest that becomes ready while shown waits for the next fill.
    page.m_isClear = quests->EventQuestController().Is_CurrentQuestClear();
    page.ChangeButtonState(page.m_isClear);
  } else {
    // A quest that is neither open nor the running event gets a fixed button, and no check is
    // started for it.
    page.m_button->Initiate(Text("toast_0094"), "", "button_green", "");
  }
}

void QuestDetailView::Set_Event() {
  QuestBookUI& page = *m_page;
  const questData* event = QuestManager::instance()->EventQuestController().Get_CurrentEventQuest();
  // With no event running the pointer is null and the flag becomes false.
  page.m_isEvent = event && event->code == page.m_currentQuestCode;
}

void QuestDetailView::Set_Spine(const std::string& owner) {
  QuestBookUI& page = *m_page;
  const bool cat = TextUtil::Contains(owner, "cat_");
  // The page has two figures, and this picks the one to fill. Both are switched below, so a change
  // of owner type also hides the figure used before.
  engine::SkeletonGraphic* figure = cat ? page.m_eventSpine.get() : page.m_spine.get();
  if (page.m_spine) page.m_spine->gameObject()->SetActive(!cat);
  if (page.m_eventSpine) page.m_eventSpine->gameObject()->SetActive(cat);
  if (!figure) return;
  ResourceManager::SkeletonPtr data = ResourceManager::instance()->Get_CustomerSpine(owner);
  if (!data) {
    // The figure is already switched on at this point and keeps the skeleton it had.
    engine::Log::Warning("QuestDetailView: no figure for " + owner);
    return;
  }
  figure->skeletonDataName = data->name();
  // The animation names differ by skeleton: "cat_" owners use "S_cat_idle", one owner is matched
  // in any letter case for "S_idle", and the rest use "idle".
  figure->AnimationName = cat ? "S_cat_idle" : TextUtil::ToLower(owner) == "hana" ? "S_idle" : "idle";
  figure->loop = true;
  // Follows the skeleton and animation names, so that the figure is set up from the new values.
  figure->Initialize(true);
  figure->timeScale = 1.0f;
}

void QuestDetailView::CreateItemUI(const std::string& name, int count, Item_Quest::TYPE type, engine::Transform* parent,
                                   std::vector<engine::Ref<engine::GameObject>>& list, const std::string& questKind) {
  if (!parent) return;
  // Cuts at the first bar only: "a/b" becomes "b" and "a/b/c" becomes "b/c", which is not the part
  // DailyGoalWord picks.
  const size_t bar = name.find('/');
  const std::string item = bar == std::string::npos ? name : name.substr(bar + 1);
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(item);
  // The list's size is the index of the next icon, so the list must be empty when a fill begins
  // and must grow by one for each icon.
  Item_Quest* icon = QuestPageLayout::Icon(parent, static_cast<int>(list.size()));
  // An unknown name gives item code 0, but its text is still handed to the icon.
  icon->Initialize(info ? info->m_iItemCode : 0, count, type, item, questKind);
  list.emplace_back(icon->gameObject());
}

}  // namespace game
