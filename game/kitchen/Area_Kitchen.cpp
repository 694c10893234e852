/*
 * Ties together the kitchen's displays, its recipes and what customers can order.
 * Initialize_Recipe compares the saved display contents with the recipe table and fills
 * m_recipeDict and m_iOrderList, from which the menu pickers and recipe lookups work. It has to
 * run again when the displayed items change, as LoadData and Clear_Display make it do. Display
 * calls are handed to m_display and are skipped while there is none; calls to the cup panel go
 * through Screen(), which looks the UI up when it is first needed.
 */
#include "game/kitchen/Area_Kitchen.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/ItemManager.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/TodayMenuController.h"
#include "game/kitchen/KitchenLayout.h"
#include "game/kitchen/Kitchen_Display.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {

// The length of the all-zero list that ShelfException saves to empty a display. Code 0 marks an
// empty slot, which Initialize_Recipe skips.
constexpr int kShelfSlots = 12;

}  // namespace

// Looks for the kitchen in three places: the area the manager knows, a component on that area's
// object, then every object of the scene. An exception from the manager counts as no area, so the
// search goes on. The result is null if nothing is found.
Area_Kitchen* Area_Kitchen::Get() {
  Area* area = nullptr;
  try {
    area = AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Kitchen);
  } catch (const std::exception&) {
    area = nullptr;
  }
  if (auto* kitchen = dynamic_cast<Area_Kitchen*>(area)) return kitchen;
  if (area) {
    if (auto* beside = area->gameObject()->GetComponent<Area_Kitchen>()) return beside;
  }
  // A scene without a strip entry for the kitchen (a test bench) still has one kitchen.
  for (engine::GameObject* go : engine::Engine::Get().ObjectsInOrder()) {
    // An object waiting to be destroyed can still hold its component, so it must not be returned.
    if (go->destroyPending()) continue;
    if (auto* kitchen = go->GetComponent<Area_Kitchen>()) return kitchen;
  }
  return nullptr;
}

// An unknown name gives 0, the same value that marks an empty display slot.
int Area_Kitchen::CodeOf(const std::string& variableName) const {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(variableName);
  return info ? info->m_iItemCode : 0;
}

// Searches below the area's own UI first and then asks UIManager, keeping whatever it finds. The
// result can still be null, so callers test it; a later call then searches again.
UI_Kitchen* Area_Kitchen::Screen() {
  if (!m_UI_Kitchen && m_area_UI) m_UI_Kitchen = m_area_UI->GetComponentInChildren<UI_Kitchen>(true);
  if (!m_UI_Kitchen) m_UI_Kitchen = UIManager::instance()->UI_KITCHEN();
  return m_UI_Kitchen;
}

void Area_Kitchen::Start() {
  Screen();
  if (!m_display) m_display = gameObject()->GetComponentInChildren<Kitchen_Display>(true);
  if (!m_display) {
    // The scene lays out the area alone: the kitchen brings its own displays and sink.
    m_display = KitchenLayout::Build_Displays(gameObject());
    m_display->m_areaKitchen = this;
  }
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* fridge = items->Get_ItemInfo(std::string("machine_refridgerator"));
  m_hasRefridge = fridge && fridge->m_iItemCount > 0;
  m_eventRefrigeMatCode.push_back(CodeOf("Milkfoam"));
  // Both moves must come before Initialize_Recipe, which reads the displays they shift. Their
  // order matters too: if neither shelf is owned and displays 3 and 4 hold X and Y, the first call
  // puts them in 4 and 5 and the second in 5 and 6, leaving 3 and 4 empty.
  ShelfException("4thShelfException", "item_addtea3", 3, 4, 5);
  ShelfException("5thShelfException", "item_addtea4", 4, 5, 6);
  Initialize_Recipe();
  if (UI_Kitchen* screen = Screen()) screen->Setup_Manufactory();
}

void Area_Kitchen::Select_Area() {
  Area::Select_Area();
  UI_Kitchen* screen = Screen();
  // Without a screen the cup panel counts as closed, so the inventory is shown.
  if (!(screen && screen->Manufactory_Active())) {
    if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(true);
  }
  Refresh_Display();
}

void Area_Kitchen::LoadData() {
  Area::LoadData();
  // The order list depends on saved displays, so it is rebuilt after the base class has loaded.
  Initialize_Recipe();
  if (m_display) m_display->Initiate_Display(0);
}

// Moves display contents up by one index when the fridge is owned, the shelf item is not, and the
// first display holds something. The flag is saved even when nothing had to move, so each key is
// handled once per save and a later change of the displays cannot trigger it.
void Area_Kitchen::ShelfException(const std::string& key, const std::string& shelfItem, int first, int second,
                                  int third) {
  SaveManager* save = SaveManager::instance();
  if (!save->Get_GeneralInfo(key).empty()) return;
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* shelf = items->Get_ItemInfo(shelfItem);
  ItemManager::ItemInfo* fridge = items->Get_ItemInfo(std::string("machine_refridgerator"));
  const std::vector<int> a = save->Get_KichenDisplayInfo(first);
  const bool anyCode = std::any_of(a.begin(), a.end(), [](int c) { return c > 0; });
  if ((!shelf || shelf->m_iItemCount < 1) && fridge && fridge->m_iItemCount > 0 && anyCode) {
    // The second display is read before it is overwritten with the first one's contents; otherwise
    // its items would be lost.
    const std::vector<int> b = save->Get_KichenDisplayInfo(second);
    save->Save_KichenDisplayInfo(first, std::vector<int>(kShelfSlots, 0));
    save->Save_KichenDisplayInfo(second, a);
    save->Save_KichenDisplayInfo(third, b);
    engine::Log::Info("Area_Kitchen: moved the displays of old saves under " + key);
  }
  save->Save_GeneralFlag(key, true);
}

// Rebuilds the recipes and the order list in two steps: collect what is on display, then test each
// table row against it. m_recipeDict is keyed by row number, so a tea with two rows has two
// entries. Pointers and references into the old contents do not survive the call.
void Area_Kitchen::Initialize_Recipe() {
  ++m_iRecipeRebuilds;
  ItemManager* items = ItemManager::instance();
  SaveManager* save = SaveManager::instance();
  JsonNode table = JsonManager::instance()->Get_JsonData(kRecipeTable, true);
  m_recipeDict.clear();
  m_iOrderList.clear();

  // What is shown: codes (hot water variants as one) and one category entry per occupied slot.
  std::vector<int> shown;
  // Unlike the codes, which are only tested for presence, categories are counted. Two slots with
  // the same category give two entries, which a recipe asking for that category twice needs.
  std::vector<std::string> categories;
  const int hotWater = CodeOf("Water_Hot");
  for (int d = 0; d < m_iMaxShelfCount; ++d) {
    for (int code : save->Get_KichenDisplayInfo(d)) {
      if (code == 0) continue;
      ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
      if (!info) continue;
      // The suffix "_permanent" has 10 characters, so "Milk_permanent" becomes "Milk". The length
      // test makes sure a name is left over, and the item itself is kept if no base item exists.
      if (TextUtil::Contains(info->m_strVariableName, "_permanent") && info->m_strVariableName.size() > 10) {
        const std::string base = info->m_strVariableName.substr(0, info->m_strVariableName.size() - 10);
        if (ItemManager::ItemInfo* b = items->Get_ItemInfo(base)) info = b;
      }
      if (TextUtil::Contains(info->m_strVariableName, "Water_Hot")) {
        if (std::find(shown.begin(), shown.end(), hotWater) == shown.end()) shown.push_back(hotWater);
      } else {
        shown.push_back(info->m_iItemCode);
      }
      if (!info->m_strSubInfo.empty()) categories.push_back(info->m_strSubInfo);
    }
  }
  // Owned ice counts as shown: the ice machine serves it without a display slot.
  if (ItemManager::ItemInfo* ice = items->Get_ItemInfo(std::string("Ice")); ice && ice->m_iItemCount >= 1) {
    shown.push_back(ice->m_iItemCode);
    if (!ice->m_strSubInfo.empty()) categories.push_back(ice->m_strSubInfo);
  }

  if (table.IsNone()) engine::Log::Warning("Area_Kitchen: the recipe table cannot be read");
  const int rows = table.Count();
  for (int i = 0; i < rows; ++i) {
    JsonNode row = table[i];
    KitchenRecipeData r;
    for (int m = 1; m <= 5; ++m) {
      const int code = row["Material" + std::to_string(m)].AsInt();
      // The first empty column ends the list, so materials and categories must be filled from
      // column 1 without gaps.
      if (code == 0) break;
      r.m_iCodeList.push_back(code);
    }
    for (int c = 1; c <= 3; ++c) {
      const std::string cat = row["CategoryMaterial" + std::to_string(c)].Value();
      if (cat.empty()) break;
      r.m_strCategoryList.push_back(cat);
    }
    r.m_isOrder = row["MustOrder"].AsInt() != 0;
    r.iBookCode = row["Book"].AsInt();
    r.m_iItemCode = row["ItemCode"].AsInt();
    // Recorded before the row can be skipped below, so a tea without ingredients still has a book
    // code. emplace keeps the first code when a tea has several rows.
    m_bookDict.emplace(r.m_iItemCode, r.iBookCode);
    // all_of is true for an empty list, so a row without any ingredient would otherwise always be
    // orderable.
    if (r.m_iCodeList.empty() && r.m_strCategoryList.empty()) continue;
    bool orderable = std::all_of(r.m_iCodeList.begin(), r.m_iCodeList.end(), [&](int c) {
      return std::find(shown.begin(), shown.end(), c) != shown.end();
    });
    if (orderable) {
      // Each recipe works on its own copy, because a matched entry is used up. With categories A
      // and B on display, a recipe that asks for A twice takes the only A, finds no second one and
      // fails.
      std::vector<std::string> left = categories;
      for (const std::string& cat : r.m_strCategoryList) {
        auto it = std::find(left.begin(), left.end(), cat);
        if (it == left.end()) {
          orderable = false;
          break;
        }
        left.erase(it);
      }
    }
    // A tea whose two rows can both be made is listed twice, which doubles its chance in an even
    // draw from this list.
    if (orderable) m_iOrderList.push_back(r.m_iItemCode);
    m_recipeDict[i] = std::move(r);
  }
  // The two extra entries need more than 20 orderable ones: 20 stay 20, while 21 become 23.
  if (m_iOrderList.size() > 20) {
    m_iOrderList.push_back(CodeOf("NothingTea1"));
    m_iOrderList.push_back(CodeOf("NothingTea2"));
  }
  // The list is therefore never left empty, which Get_RendomMenu needs for its draw and its index.
  if (m_iOrderList.empty()) m_iOrderList.push_back(CodeOf("Water_1"));
  if (UI_Kitchen* screen = Screen()) screen->Initialize_Recipe(m_recipeDict);
  engine::Log::Info("Area_Kitchen: recipes rebuilt, " + std::to_string(m_iOrderList.size()) + " orderable of " +
                    std::to_string(m_recipeDict.size()) + " recipes");
}

// Hands out the live list, not a copy, so the next rebuild changes what the caller sees.
std::vector<int>& Area_Kitchen::Get_OrderMenu() {
  if (m_iOrderList.empty()) Initialize_Recipe();
  return m_iOrderList;
}

// Tries today's menu first, then a season tea, then an even draw from the order list. Today's menu
// counts only if it can be ordered now, and the season list is cut down to orderable teas
// beforehand, so no branch returns a tea the displays cannot supply.
int Area_Kitchen::Get_RendomMenu() {
  if (m_iOrderList.empty()) Initialize_Recipe();
  const std::vector<int> season = Get_Intersection_Lists(m_iOrderList, m_seasonMenuList);
  const int pick = engine::Random::Range(0, static_cast<int>(m_iOrderList.size()));
  const int menu = TodayMenuController::instance()->MENU();
  if (menu >= 1) {
    const int roll = engine::Random::Range(0, 100);
    if (roll <= m_todayMenuPercent && std::find(m_iOrderList.begin(), m_iOrderList.end(), menu) != m_iOrderList.end())
      return menu;
  }
  const int roll = engine::Random::Range(0, 100);
  if (roll <= m_seasonMenuPercent && !season.empty())
    return season[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(season.size())))];
  return m_iOrderList[static_cast<size_t>(pick)];
}

int Area_Kitchen::Get_RendomMenu_forQuest() {
  static const char* kSpecial[] = {"BraveTea_1",     "BraveTea_2",     "SupportTea_1", "SupportTea_2",
                                   "SincerityTea_1", "SincerityTea_2", "HeartTea_1"};
  ItemManager* items = ItemManager::instance();
  // Draws up to 51 times, for attempts 0 to 50, and rejects the named teas and any tea with a
  // note. The limit ends the search when the order list holds nothing else, and Water_1 is the
  // answer then.
  for (int attempt = 0; attempt <= 50; ++attempt) {
    const int code = Get_RendomMenu();
    ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    if (!info) continue;
    const bool special = std::any_of(std::begin(kSpecial), std::end(kSpecial),
                                     [&](const char* n) { return info->m_strVariableName == n; });
    if (!special && info->m_strNote.empty()) return code;
  }
  return CodeOf("Water_1");
}

// Keeps the order of a and drops repeats: {3, 5, 3, 7} with {7, 3} gives {3, 7}. A tea listed
// twice for ordering therefore counts once in the season draw.
std::vector<int> Area_Kitchen::Get_Intersection_Lists(const std::vector<int>& a, const std::vector<int>& b) {
  std::vector<int> out;
  for (int v : a) {
    if (std::find(b.begin(), b.end(), v) != b.end() && std::find(out.begin(), out.end(), v) == out.end())
      out.push_back(v);
  }
  return out;
}

// Collects the teas whose note equals the season code, whether or not they can be made now. It
// reads m_recipeDict, so the recipes must be built first. An empty code just clears the list.
void Area_Kitchen::Reset_SeasonMenus(const std::string& seasonCode) {
  m_seasonMenuList.clear();
  if (seasonCode.empty()) return;
  ItemManager* items = ItemManager::instance();
  for (const auto& [pos, r] : m_recipeDict) {
    ItemManager::ItemInfo* tea = items->Get_ItemInfo(r.m_iItemCode);
    if (!tea || tea->m_strNote != seasonCode) continue;
    if (std::find(m_seasonMenuList.begin(), m_seasonMenuList.end(), r.m_iItemCode) == m_seasonMenuList.end())
      m_seasonMenuList.push_back(r.m_iItemCode);
  }
}

// The pointer leads into m_recipeDict and is valid only until the next Initialize_Recipe. The keys
// are row numbers, so the item code has to be searched for.
const Area_Kitchen::KitchenRecipeData* Area_Kitchen::Get_RecipeDict(int itemCode) const {
  for (const auto& [pos, r] : m_recipeDict)
    if (r.m_iItemCode == itemCode) return &r;
  return nullptr;
}

const Area_Kitchen::KitchenRecipeData* Area_Kitchen::Get_Recipe(int bookCode) const {
  for (const auto& [pos, r] : m_recipeDict)
    if (r.iBookCode == bookCode) return &r;
  return nullptr;
}

int Area_Kitchen::Get_Recipe_BookCode(int itemCode) const {
  if (auto it = m_bookDict.find(itemCode); it != m_bookDict.end()) return it->second;
  engine::Log::Warning("Area_Kitchen: no book code for tea " + std::to_string(itemCode));
  // These two codes can be in the order list without a table row, so they stand in as their own
  // book code. Any other tea without an entry gives -1.
  if (itemCode == CodeOf("NothingTea1") || itemCode == CodeOf("NothingTea2")) return itemCode;
  return -1;
}

// Lists the teas that use a material. No value means the material is unknown, while an empty list
// means that no tea qualifies.
std::optional<std::vector<int>> Area_Kitchen::Get_ItemList_Material(const std::string& variableName) const {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* mat = items->Get_ItemInfo(variableName);
  if (!mat) return std::nullopt;
  const int today = TimeManager::Get_GameToday();
  std::vector<int> out;
  for (const auto& [pos, r] : m_recipeDict) {
    ItemManager::ItemInfo* tea = items->Get_ItemInfo(r.m_iItemCode);
    if (!tea) continue;
    const std::string& v = tea->m_strVariableName;
    // rfind with position 0 matches only at the start of the name, so this is a prefix test.
    if (v.rfind("BraveTea_", 0) == 0 || v.rfind("SupportTea_", 0) == 0 || v.rfind("SincerityTea_", 0) == 0) continue;
    if (!tea->m_strNote.empty() && !TextUtil::Contains(tea->m_strNote, "SP_")) {
      int release = 0;
      try {
        size_t used = 0;
        // The note is read as a number behind "20" and compared with today's value: "1234" gives
        // 201234. stoi stops at the first character that is not a digit, so the length test is
        // needed: "12x4" uses 4 of 6 characters, release becomes 0 and the tea is left out. Notes
        // containing "SP_" skip this check.
        release = std::stoi("20" + tea->m_strNote, &used);
        if (used != tea->m_strNote.size() + 2) release = 0;
      } catch (const std::exception&) {
        release = 0;
      }
      if (release < 1 || release > today) continue;
    }
    // There is no break, so a tea appears once for each matching material column and may repeat in
    // the result.
    for (int c : r.m_iCodeList)
      if (c == mat->m_iItemCode) out.push_back(r.m_iItemCode);
  }
  return out;
}

// ---- displays and cup panel ----

bool Area_Kitchen::Is_Display_Contain(int itemCode) const { return m_display && m_display->Is_Contain(itemCode); }

// Without a display this counts as a failure too, so the player gets the toast in either case.
bool Area_Kitchen::Set_Display_Menu(int itemCode, bool setting, bool refrigerator) {
  const bool done = m_display && m_display->Setting_Display_Menu(itemCode, setting, refrigerator);
  if (done) {
    m_display->Refresh();
  } else {
    PopupManager::instance()->Initiate_ToastPopup("toast_0111");
  }
  return done;
}

void Area_Kitchen::Select_Menu_By_ItemCode(int itemCode, bool select) {
  if (m_display) m_display->Select_By_ItemCode(itemCode, select);
}

void Area_Kitchen::Change_Display(int index) {
  if (m_display) m_display->Initiate_Display(index);
}

bool Area_Kitchen::Set_RelocateMode() { return m_display && m_display->Set_ReLocateMode(); }

bool Area_Kitchen::IsRelocatedMode() const { return m_display && m_display->RELOCATE_MODE(); }

void Area_Kitchen::Refresh_ShelfCount() {
  if (m_display) m_display->Set_ShelfCount();
}

void Area_Kitchen::Set_RefrigdeBuy(bool bought) {
  if (m_display) m_display->IsRefridgeBuy(bought);
}

void Area_Kitchen::Set_Refrigde2Buy(bool bought) {
  if (m_display) m_display->IsRefridge2Buy(bought);
}

void Area_Kitchen::Reset_Display() {
  if (m_display) m_display->Reset_Display();
  // The ice dispenser's use belongs to the same cup.
  if (UI_Kitchen* screen = Screen()) screen->Reset_IceUsed();
}

void Area_Kitchen::OnClick_ClearDisplay() {
  // The popup can outlast the kitchen, so its callback tests the Ref first. Nothing is cleared
  // until that callback runs.
  engine::Ref<Area_Kitchen> self(this);
  PopupManager::instance()->Initiate_SimplePopup(
      "simplepopup186", nullptr, [self]() { if (self) self->Clear_Display(); }, "Icon", "", 0, "");
}

void Area_Kitchen::Clear_Display() {
  if (m_display) m_display->Reset_CurrentDisplay();
  // Customers must not go on ordering teas whose materials were just cleared away.
  Initialize_Recipe();
}

void Area_Kitchen::Refresh_Display() {
  if (m_display) m_display->Refresh();
}

bool Area_Kitchen::DisplaySlot_Clicked(Item_DisplaySlot* slot) {
  UI_Kitchen* screen = Screen();
  return screen && screen->DisplaySlot_Clicked(slot);
}

bool Area_Kitchen::Manufactory_Contain(int itemCode) {
  UI_Kitchen* screen = Screen();
  return screen && screen->Manufactory_Contain(itemCode);
}

void Area_Kitchen::Set_NameDisplay(bool on) {
  if (m_display) m_display->Set_Names(on);
}

void Area_Kitchen::Refresh_Names() {
  UI_Kitchen* screen = Screen();
  // With no screen to ask, the names are shown.
  Set_NameDisplay(screen ? screen->DisplayText() : true);
}

}  // namespace game
