/*
 * Runs the countdown of one featured tea and answers which ingredients its recipe still needs.
 * Start loads the recipe table and then the saved menu, so the title is set up with the restored
 * state. From there Update counts the remaining seconds down, while the save holds an absolute end
 * time from which Get_Data works out the rest at the next start. Can_Remove joins the two halves,
 * looking up the running menu's code in the recipe map.
 */
#include "game/hall/TodayMenuController.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/ItemManager.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/hall/UI_TodayMenu_Title.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/popup/PopupManager.h"
#include "game/story/StoryManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void TodayMenuController::Start() {
  Load_JsonData();
  m_menuCode = 0;
  Get_Data();
  if (m_titleUI) m_titleUI->Init_Title();
}

void TodayMenuController::Update() {
  if (m_remainTime > 0.0f) {
    if (TutorialManager::instance()->m_isTuto || StoryManager::instance()->m_isStory) return;
    // Marks that a menu has run in this session. Without it the ending below would save and show
    // its toast in every frame that has no menu; a menu already expired at loading ends silently.
    m_isFirst = true;
    // The hall clock: its scale stays 1, so pausing game time does not stop the menu.
    m_remainTime -= engine::Time::deltaTime();
  }
  if (m_remainTime <= 0.0f && m_isFirst) {
    m_menuCode = 0;
    // Also resets the remaining time to exactly 0, dropping the negative rest of the last frame.
    Save_Menu(0, 0.0f);
    if (m_titleUI) m_titleUI->Init_Title();
    PopupManager::instance()->Initiate_ToastPopup("toast_0229");
    m_isFirst = false;
    engine::Log::Info("TodayMenuController: today's menu ended");
  }
}

void TodayMenuController::Save_Menu(int itemCode, float seconds) {
  SaveManager::instance()->Save_GeneralInfo(m_saveKey,
                                            std::to_string(itemCode) + "/" + TimeManager::Calculate_DestTime(seconds));
  m_remainTime = seconds;
  m_menuCode = itemCode;
  if (m_titleUI) m_titleUI->Reset();
}

void TodayMenuController::Get_Data() {
  m_remainTime = 0.0f;
  m_menuCode = 0;
  const std::string saved = SaveManager::instance()->Get_GeneralInfo(m_saveKey);
  const size_t slash = saved.find('/');
  if (saved.empty() || slash == std::string::npos) return;
  int code = 0;
  try {
    size_t used = 0;
    code = std::stoi(saved.substr(0, slash), &used);
    // The number must fill the whole part before the slash: for "12x/..." stoi stops after 2
    // characters while the slash is at 3, so the record is refused.
    if (used != slash) return;
  } catch (const std::exception&) {
    engine::Log::Warning("TodayMenuController: unreadable saved menu \"" + saved + "\"");
    return;
  }
  std::string end = saved.substr(slash + 1);
  if (const size_t more = end.find('/'); more != std::string::npos) end = end.substr(0, more);
  const double left = TimeManager::Calculate_TimeDiff(end);
  if (left <= 0.0 || !ItemManager::instance()->Get_ItemInfo(code)) return;
  m_remainTime = static_cast<float>(left);
  m_menuCode = code;
}

bool TodayMenuController::Can_Remove(int itemCode) {
  if (m_recipeDic.empty()) Load_JsonData();
  if (m_menuCode == 0 || m_remainTime <= 0.0f) return true;
  auto it = m_recipeDic.find(m_menuCode);
  if (it == m_recipeDic.end()) return true;
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!info) return true;
  for (int code : it->second.m_matCode)
    if (code != 0 && code == itemCode) return false;
  for (const std::string& cat : it->second.m_matCategory)
    if (!cat.empty() && cat == info->m_strSubInfo) return false;
  return true;
}

const std::map<int, ItemPopupUI::RecipeData>& TodayMenuController::Get_Dict() {
  if (m_recipeDic.empty()) Load_JsonData();
  return m_recipeDic;
}

void TodayMenuController::Load_JsonData() {
  JsonNode table = JsonManager::instance()->Get_JsonData(Area_Kitchen::kRecipeTable, true);
  if (table.IsNone() || table.Count() == 0) {
    engine::Log::Warning("TodayMenuController: the recipe table cannot be read");
    return;
  }
  // Cleared only once the new table has proved readable, so a failed reload keeps the old recipes.
  m_recipeDic.clear();
  m_recipeOrder.clear();
  for (int i = 0; i < table.Count(); ++i) {
    JsonNode row = table[i];
    ItemPopupUI::RecipeData r;
    r.m_itemCode = row["ItemCode"].AsInt();
    r.m_mustOrder = row["MustOrder"].AsInt();
    r.m_isHot = row["HotnIce"].Value() == "1";
    for (int m = 0; m < 5; ++m) r.m_matCode[static_cast<size_t>(m)] = row["Material" + std::to_string(m + 1)].AsInt();
    for (int c = 0; c < 3; ++c) r.m_matCategory[static_cast<size_t>(c)] = row["CategoryMaterial" + std::to_string(c + 1)].Value();
    const int code = r.m_itemCode;
    // For a repeated code the first row wins, and the order list grows only on a real insert,
    // which keeps it in step with the map.
    if (m_recipeDic.emplace(code, std::move(r)).second) m_recipeOrder.push_back(code);
  }
}

}  // namespace game
