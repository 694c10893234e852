/*
 * Fills a cup with layers of material and works out which tea they make. The cup comes first: its
 * size decides how many layers are open, and materials then fill them from the highest index, the
 * bottom, up to index 0, the top. Taps and the restore of a saved cup share the same adding path,
 * so the same checks apply to both. Find_Beverage() compares the filled layers with the recipes,
 * and Reset_Manufactory() empties the cup for the next one. Initialize() has to succeed before
 * anything else is called, because it creates the layer objects that most methods use unchecked.
 */
#include "game/kitchen/Kitchen_Manufactory.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Pictures.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/kitchen/Item_DisplaySlot.h"
#include "game/kitchen/Kitchen_ManufactorySlot.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"

namespace game {

namespace {


void Toast(const std::string& text) { PopupManager::instance()->Initiate_ToastPopup(text); }

// The number of layers a cup holds. 0 means the text names no cup size, and Change_Cup() then
// refuses the item.
int CupSize(const std::string& subInfo) {
  if (subInfo == "Small") return 2;
  if (subInfo == "Middle") return 3;
  if (subInfo == "Large") return 4;
  if (subInfo == "Huge") return 5;
  return 0;
}

UI_Kitchen* Screen() { return UIManager::instance()->UI_KITCHEN(); }

// A material's layer in the cup: its own layer picture where one is drawn, else a band in the colour of
// its kind, under the material's name the layer shows.
struct Layer {
  engine::SpritePtr picture;
  // Stays white when a picture was found; the colour of the kind is used only with a null picture.
  engine::Color tint = engine::Color::white();
};
Layer LayerOf(const ItemManager::ItemInfo& mat) {
  // The spine name has priority and the main sprite name stands in when it is empty; "_mat" is
  // then added to find the layer picture.
  const std::string stem = mat.m_strSpineName.empty() ? mat.m_strMainSpriteName : mat.m_strSpineName;
  if (engine::SpritePtr picture = Pictures::Find("Item_Kitchen", stem + "_mat")) return {picture};
  const std::string& kind = mat.m_strSubCategory;
  const std::string& name = mat.m_strVariableName;
  engine::Color tint{0.86f, 0.72f, 0.56f, 1.0f};
  // Water_Hot has to be tested before Water, since a name with the first also contains the second.
  // Both name tests outrank the kind, and a kind not listed keeps the default tint above.
  if (TextUtil::Contains(name, "Water_Hot")) tint = {0.97f, 0.74f, 0.6f, 1.0f};
  else if (TextUtil::Contains(name, "Water")) tint = {0.68f, 0.86f, 0.96f, 1.0f};
  else if (kind == "tea") tint = {0.62f, 0.79f, 0.46f, 1.0f};
  else if (kind == "flowertea") tint = {0.96f, 0.72f, 0.8f, 1.0f};
  else if (kind == "fruittea") tint = {0.98f, 0.8f, 0.45f, 1.0f};
  else if (kind == "dilution") tint = {0.96f, 0.94f, 0.9f, 1.0f};
  else if (kind == "add") tint = {0.95f, 0.86f, 0.66f, 1.0f};
  return {nullptr, tint};
}

}  // namespace

void Kitchen_Manufactory::Awake() { Initialize(); }

// The inventory and the cook button trade places: while the cup panel is enabled the inventory is
// hidden and the button shown, and OnDisable() reverses both. Neither does anything before
// Initialize() has set m_init.
void Kitchen_Manufactory::OnEnable() {
  if (!m_init) return;
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(false);
  if (btn_Cook) btn_Cook->SetActive(true);
}

void Kitchen_Manufactory::OnDisable() {
  if (!m_init) return;
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(true);
  if (btn_Cook) btn_Cook->SetActive(false);
}

void Kitchen_Manufactory::Show(bool on) { gameObject()->SetActive(on); }

void Kitchen_Manufactory::Initialize() {
  // Runs once. If the template or the cup base is not set yet, m_init stays false and a later call
  // can still do the work.
  if (m_init || !m_slotOrigin || !m_cupbase) return;
  m_init = true;
  Show(false);
  auto* cupRect = m_cupbase->GetComponent<engine::RectTransform>();
  // The height the layers share. For example, a cup 300 high with a bottom padding of 20 leaves
  // 280, which is 70 for each layer of a "Large" cup.
  m_fHeight = (cupRect ? cupRect->sizeDelta().y : 0.0f) - m_fCupBottomPadding;
  for (int i = 0; i < m_iMaxSlotCount; ++i) {
    engine::GameObject* copy = engine::GameObject::Instantiate(m_slotOrigin->gameObject(), m_cupbase->transform());
    copy->setName("Layer" + std::to_string(i));
    copy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    copy->SetActive(false);
    // The component is used at once, so the template must carry a Kitchen_ManufactorySlot.
    m_slots[static_cast<size_t>(i)] = copy->GetComponent<Kitchen_ManufactorySlot>();
    m_slots[static_cast<size_t>(i)]->Reset_Slot();
  }
  ItemManager* items = ItemManager::instance();
  auto code = [items](const char* name) {
    ItemManager::ItemInfo* info = items->Get_ItemInfo(std::string(name));
    return info ? info->m_iItemCode : 0;
  };
  // The number in the item name is not the number of layers: NothingTea1 is for three, NothingTea2
  // for up to two, NothingTea3 for four or more. An unknown name gives code 0.
  m_iNothing_Three = code("NothingTea1");
  m_iNothing_Two = code("NothingTea2");
  m_iNothing_Four = code("NothingTea3");
  // Set before the restore below, which reaches the display through it.
  if (!m_area_Kitchen) m_area_Kitchen = Area_Kitchen::Get();

  // The saved cup first, then its layers in the order they were added (the highest index first),
  // so that each lands where it was: the layers keep their order across a restart.
  const std::vector<int> saved = SaveManager::instance()->Get_KichenManufactoryInfo();
  if (!saved.empty() && saved[0] != 0) {
    if (ItemManager::ItemInfo* cup = items->Get_ItemInfo(saved[0])) {
      Add_Manufactory_Item(cup);
      // saved[0] is the cup, so layer k sits at saved[k + 1]: with six entries the loop starts at
      // k = 4 and reads saved[5]. Each material passes the same checks as a tapped one, so one
      // whose stock has run out is not put back.
      for (int k = std::min<int>(m_iMaxSlotCount, static_cast<int>(saved.size()) - 1) - 1; k >= 0; --k) {
        const int c = saved[static_cast<size_t>(k + 1)];
        if (c == 0) continue;
        if (ItemManager::ItemInfo* mat = items->Get_ItemInfo(c)) {
          Add_Manufactory_Item(mat);
        } else {
          engine::Log::Warning("Kitchen_Manufactory: saved layer code " + std::to_string(c) + " is unknown");
        }
      }
    } else {
      engine::Log::Warning("Kitchen_Manufactory: saved cup code " + std::to_string(saved[0]) + " is unknown");
    }
  }
}

// Codes by layer index, top layer first, with 0 for an empty layer. The array has five places, so
// m_iMaxSlotCount must not exceed five.
std::array<int, 5> Kitchen_Manufactory::LayerCodes() const {
  std::array<int, 5> codes{};
  for (int i = 0; i < m_iMaxSlotCount; ++i) {
    const auto& s = m_slots[static_cast<size_t>(i)];
    codes[static_cast<size_t>(i)] = s && s->ITEMCODE() ? *s->ITEMCODE() : 0;
  }
  return codes;
}

void Kitchen_Manufactory::Save() {
  const std::array<int, 5> codes = LayerCodes();
  SaveManager::instance()->Save_KichenManufactoryInfo(m_iCupCode.value_or(0), std::vector<int>(codes.begin(), codes.end()));
}

bool Kitchen_Manufactory::DisplaySlot_Clicked(Item_DisplaySlot* slot) {
  // The panel is shown before adding because Add_Manufactory_Item() hides it again when no cup has
  // been chosen; showing it afterwards would undo that.
  Show(true);
  if (!slot || !Add_Manufactory_Item(slot->ITEM_INFO())) {
    if (slot) slot->Reset_Slot();
    return false;
  }
  Save();
  return true;
}

bool Kitchen_Manufactory::DisplaySlot_Clicked(ItemManager::ItemInfo* info) {
  // A refused item leaves the panel as Add_Manufactory_Item() left it; it is shown only on
  // success.
  if (!Add_Manufactory_Item(info)) return false;
  Show(true);
  return true;
}

bool Kitchen_Manufactory::Add_Manufactory_Item(ItemManager::ItemInfo* info) {
  if (!info) return false;
  if (info->m_strSubCategory == ItemManager::Name(ItemManager::TeaMat_SUB_CATEGORY::cup)) {
    // The old cup's display slot is released while m_iCupCode still holds its code; Change_Cup()
    // overwrites it.
    if (m_iCupCode && m_area_Kitchen) m_area_Kitchen->Select_Menu_By_ItemCode(*m_iCupCode, false);
    return Change_Cup(info);
  }
  if (!m_iCupCode) {
    Toast(info->m_strKorName);
    Show(false);
    return false;
  }
  // Stock is checked for materials only, as a cup has already returned above.
  if (info->m_iItemCount <= 0) {
    Toast("toast_0102");
    return false;
  }
  return Set_SlotMenu(info);
}

// Reads m_cupSize and m_fSlotHeight, so both must be up to date. With three layers of height 90,
// layer 2 sits at the bottom padding, layer 1 90 above it and layer 0 180 above it.
void Kitchen_Manufactory::PlaceLayer(int layer) {
  auto* rt = m_slots[static_cast<size_t>(layer)]->gameObject()->GetComponent<engine::RectTransform>();
  if (!rt) return;
  rt->setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  rt->setPivot({0.5f, 0.0f});
  // The first material sits at the bottom of the cup: the highest index is the lowest layer.
  rt->setAnchoredPosition({0.0f, m_fCupBottomPadding + static_cast<float>(m_cupSize - 1 - layer) * m_fSlotHeight});
}

bool Kitchen_Manufactory::Change_Cup(ItemManager::ItemInfo* cup) {
  if (UI_Kitchen* screen = Screen()) screen->Refrigerator_Off();
  if (m_area_Kitchen) m_area_Kitchen->Refresh_Display();
  const int n = CupSize(cup->m_strSubInfo);
  if (n == 0) return false;
  m_iCupCode = cup->m_iItemCode;
  // Refreshed again because Manufactory_Contain() now answers for the new cup instead of the old
  // one.
  if (m_area_Kitchen) m_area_Kitchen->Refresh_Display();
  const int o = m_cupSize;
  // The first cup has no layers to move, and a cup of the same size keeps them where they are.
  if (o >= 1 && n != o) {
    std::array<int, 5> codes = LayerCodes();
    std::array<int, 5> moved{};
    // Shift by the whole difference, so that the filled layers stay at the highest indices and the
    // first material added stays at the bottom whatever the change of size.
    const int d = n - o;
    // From two layers to four, d = 2 and old layers 0 and 1 become 2 and 3. From four to two, d =
    // -2: old layers 2 and 3 become 0 and 1, while 0 and 1, the last to be filled, drop out.
    for (int k = 0; k < m_iMaxSlotCount; ++k) {
      const int from = k - d;
      if (k < n && from >= 0 && from < o) moved[static_cast<size_t>(k)] = codes[static_cast<size_t>(from)];
    }
    ItemManager* items = ItemManager::instance();
    for (int k = 0; k < m_iMaxSlotCount; ++k) {
      Kitchen_ManufactorySlot* layer = m_slots[static_cast<size_t>(k)];
      // Every layer is cleared before the shifted codes are written, so no material stays behind
      // at its old index.
      layer->Reset_Slot();
      if (moved[static_cast<size_t>(k)] == 0) continue;
      layer->gameObject()->SetActive(true);
      ItemManager::ItemInfo* mat = items->Get_ItemInfo(moved[static_cast<size_t>(k)]);
      const Layer look = mat ? LayerOf(*mat) : Layer{};
      layer->Set_Menu(moved[static_cast<size_t>(k)], look.picture, look.tint);
    }
    // A material that no longer fits leaves the cup: its display slot is free to tap again.
    if (m_area_Kitchen) {
      for (int c : codes)
        if (c != 0 && std::find(moved.begin(), moved.end(), c) == moved.end()) m_area_Kitchen->Select_Menu_By_ItemCode(c, false);
    }
  }
  // Both values must be set before the loop, since PlaceLayer() computes positions from them. n
  // cannot be 0 here because of the early return above.
  m_cupSize = n;
  m_fSlotHeight = m_fHeight / static_cast<float>(n);
  for (int k = 0; k < m_iMaxSlotCount; ++k) {
    Kitchen_ManufactorySlot* layer = m_slots[static_cast<size_t>(k)];
    if (k < n) {
      layer->gameObject()->SetActive(true);
      layer->Set_Height(m_fSlotHeight);
      PlaceLayer(k);
    } else {
      // Layers beyond the cup's size are emptied and made inactive, which is how
      // Get_UseSlot_Count() knows to skip them.
      layer->Reset_Slot();
      layer->gameObject()->SetActive(false);
    }
  }
  Show(true);
  return true;
}

// Climbs from the bottom layer to the first empty one and fills it. Every filled layer is passed
// on the way, so a material already in the cup is refused before a free layer is reached. A full
// cup returns false.
bool Kitchen_Manufactory::Set_SlotMenu(ItemManager::ItemInfo* info) {
  ItemManager* items = ItemManager::instance();
  for (int k = m_cupSize - 1; k >= 0; --k) {
    Kitchen_ManufactorySlot* layer = m_slots[static_cast<size_t>(k)];
    if (!layer->CAN_SET()) break;
    if (!layer->ITEMCODE()) return Set_SlotMenu(k, info);
    ItemManager::ItemInfo* there = items->Get_ItemInfo(*layer->ITEMCODE());
    // Compares names, not codes, so two different items whose names both contain Water_Hot cannot
    // share a cup.
    if (there && TextUtil::Contains(info->m_strVariableName, "Water_Hot") && TextUtil::Contains(there->m_strVariableName, "Water_Hot")) {
      Toast("toast_0101");
      return false;
    }
    if (*layer->ITEMCODE() == info->m_iItemCode) return false;
  }
  if (m_cupSize == 3) Toast("system_0345");
  return false;
}

bool Kitchen_Manufactory::Set_SlotMenu(int k, ItemManager::ItemInfo* info) {
  if (!info || k < 0 || k >= m_cupSize) return false;
  Kitchen_ManufactorySlot* layer = m_slots[static_cast<size_t>(k)];
  if (!layer->gameObject()->activeSelf() || layer->ITEMCODE()) return false;
  const Layer look = LayerOf(*info);
  return layer->Set_Menu(info->m_iItemCode, look.picture, look.tint);
}

// Counts filled layers from the bottom and stops at the first empty one. In a four-layer cup with
// layers 3 and 2 filled, index 4 is inactive and skipped, 3 and 2 are counted, and layer 1 ends
// the count at 2.
int Kitchen_Manufactory::Get_UseSlot_Count() const {
  int count = 0;
  for (int k = m_iMaxSlotCount - 1; k >= 0; --k) {
    const auto& layer = m_slots[static_cast<size_t>(k)];
    if (!layer || !layer->gameObject()->activeSelf()) continue;
    if (!layer->ITEMCODE() || *layer->ITEMCODE() < 1) break;
    ++count;
  }
  return count;
}

std::optional<int> Kitchen_Manufactory::Find_Beverage() {
  const int n = Get_UseSlot_Count();
  if (n == 0) return std::nullopt;
  // The answer when no recipe fits, chosen by the number of layers; four and five share one.
  int answer = n <= 2 ? m_iNothing_Two : (n == 3 ? m_iNothing_Three : m_iNothing_Four);
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* hotWater = items->Get_ItemInfo(std::string("Water_Hot"));
  ItemManager::ItemInfo* heartTea = items->Get_ItemInfo(std::string("HeartTea_1"));
  bool found = false;
  if (m_recipeDict) {
    for (const auto& [pos, recipe] : *m_recipeDict) {
      // Only recipes that ask for exactly as many materials as the cup holds are compared; the
      // first one that fits wins.
      if (static_cast<int>(recipe.m_iCodeList.size() + recipe.m_strCategoryList.size()) != n) continue;
      std::vector<int> cup;
      for (int k = 0; k < m_iMaxSlotCount && !found; ++k) {
        const auto& layer = m_slots[static_cast<size_t>(k)];
        if (layer->ITEMCODE()) {
          int c = *layer->ITEMCODE();
          ItemManager::ItemInfo* mat = items->Get_ItemInfo(c);
          std::string v = mat ? mat->m_strVariableName : std::string();
          if (TextUtil::Contains(v, "permanent") || TextUtil::Contains(v, "each")) {
            // A name ending in _each or _permanent is replaced by the item named before the last
            // underscore, so recipes need to list only that base item. A name such as Peach also
            // contains "each", but its last part is not exactly that, so it keeps its code.
            const size_t cut = v.rfind('_');
            const std::string last = cut == std::string::npos ? v : v.substr(cut + 1);
            if (last == "each" || last == "permanent") {
              if (ItemManager::ItemInfo* base = items->Get_ItemInfo(v.substr(0, cut))) c = base->m_iItemCode;
            }
          }
          // Variants of Water_Hot count as the plain Water_Hot item.
          cup.push_back(TextUtil::Contains(v, "Water_Hot") && v != "Water_Hot" && hotWater ? hotWater->m_iItemCode : c);
          if (v == "HeartTea" && heartTea) {
            answer = heartTea->m_iItemCode;
            found = true;
          }
        }
      }
      if (found) break;
      // The layers were read from the top down; reversed, the list runs in the order the materials
      // were added, as an ordered recipe needs.
      std::reverse(cup.begin(), cup.end());
      int matched = 0;
      bool orderBroken = false;
      for (size_t i = 0; i < recipe.m_iCodeList.size(); ++i) {
        const int want = recipe.m_iCodeList[i];
        // An ordered recipe compares position by position and fits once the last material agrees.
        // An unordered one takes each code it finds out of the cup, so one material cannot satisfy
        // two entries.
        if (recipe.m_isOrder) {
          if (i >= cup.size() || cup[i] != want) {
            orderBroken = true;
            break;
          }
          if (i == cup.size() - 1) {
            answer = recipe.m_iItemCode;
            found = true;
            break;
          }
        } else if (auto it = std::find(cup.begin(), cup.end(), want); it != cup.end()) {
          cup.erase(it);
          ++matched;
        }
      }
      if (found) break;
      if (orderBroken) continue;
      // What is left in the cup is matched by sub info against a copy of the categories, each
      // usable once. With n = 3, two codes and one category, the codes bring matched to 2 and a
      // fitting third material to 3, which completes the recipe.
      std::vector<std::string> cats = recipe.m_strCategoryList;
      while (matched <= 5 && !cup.empty()) {
        ItemManager::ItemInfo* first = items->Get_ItemInfo(cup.front());
        auto it = first ? std::find(cats.begin(), cats.end(), first->m_strSubInfo) : cats.end();
        if (it == cats.end()) break;
        cats.erase(it);
        cup.erase(cup.begin());
        ++matched;
      }
      if (matched == n) {
        answer = recipe.m_iItemCode;
        found = true;
        break;
      }
    }
  }
  // The panel closes, but the layers keep their contents until Reset_Manufactory().
  Show(false);
  engine::Log::Info("Kitchen_Manufactory: the cup makes tea " + std::to_string(answer));
  return answer;
}

void Kitchen_Manufactory::Reset_Manufactory() {
  m_iCupCode.reset();
  if (m_area_Kitchen) m_area_Kitchen->Reset_Display();
  for (auto& layer : m_slots) {
    if (!layer) continue;
    layer->Reset_Slot();
    layer->gameObject()->SetActive(false);
  }
  // With size 0 the next cup counts as a first one, so Change_Cup() shifts nothing.
  m_cupSize = 0;
  if (UI_Kitchen* screen = Screen()) screen->Refrigerator_On();
  Show(false);
}

// Covers the cup as well as its layers, so the display slot the cup came from counts as in use
// too.
bool Kitchen_Manufactory::Manufactory_Contain(int itemCode) const {
  if (m_iCupCode && *m_iCupCode == itemCode) return true;
  for (const auto& layer : m_slots)
    if (layer && layer->ITEMCODE() && *layer->ITEMCODE() == itemCode) return true;
  return false;
}

}  // namespace game
