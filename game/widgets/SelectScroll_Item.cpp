/*
 * Shows a category's items as a snapping strip, with tabs that refill it. Initialize stores the
 * shop type, category and callback, builds the slots through Change_ItemList and starts the Effect
 * coroutine, which sets m_init; before that Update does not snap. Category_Initialize builds the
 * tabs, and pressing one runs Change_SubInfo, which gathers codes, drops those with none left and
 * goes back through Change_ItemList. Disabling the picker destroys the tabs, so they have to be
 * built again for each opening.
 */
#include "game/widgets/SelectScroll_Item.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/SoundResource.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/UI_ScrollAddIcon.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

void SelectScroll_Item::BuildExtras(GameObject* go) {
  UI_ScrollAddIcon* add = UI_ScrollAddIcon::Layout(go, "AddIcon");
  // Both extras stay inactive because they serve as templates: Change_ItemList and
  // Category_Initialize instantiate copies of them.
  add->gameObject()->SetActive(false);
  engine::Button* category = UiBuilder::CreateButton(go, "CategoryBtn", "", {160.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(category), {0.0f, 1.0f}, {100.0f, 110.0f});
  category->gameObject()->SetActive(false);
}

void SelectScroll_Item::BindExtras() {
  m_addIcon = gameObject()->RequireComponentIn<UI_ScrollAddIcon>("AddIcon");
  m_categoryBtn = gameObject()->RequireComponentIn<engine::Button>("CategoryBtn");
}

void SelectScroll_Item::RemapReferences(const engine::CloneMap& map) {
  SelectScroll_Parent::RemapReferences(map);
  m_addIcon = map.Map(m_addIcon.get());
  m_categoryBtn = map.Map(m_categoryBtn.get());
  m_addIconExist = map.Map(m_addIconExist.get());
  for (auto& b : m_categoryBtns) b = map.Map(b.get());
}

void SelectScroll_Item::Update() {
  if (m_init) Snap();
}

void SelectScroll_Item::OnDisable() {
  SelectScroll_Parent::OnDisable();
  Clear_Category();
}

void SelectScroll_Item::Initialize(const std::vector<int>& codes, Func func, engine::Vector3 position,
                                   ItemManager::SHOP_TYPE type, const std::string& category,
                                   const std::string& subCategory) {
  transform()->setPosition(position);
  Initialize(codes, std::move(func), type, category, subCategory);
}

// The order matters. The shop type must be stored before Change_ItemList, which uses it to decide
// on an add slot, and the new sub-category only after the comparison that tells Start_Effect
// whether to reset to the first slot. Category_Initialize writes m_strSubCategory too, so calling
// it first with the same sub-category means no reset.
void SelectScroll_Item::Initialize(const std::vector<int>& codes, Func func, ItemManager::SHOP_TYPE type,
                                   const std::string& category, const std::string& subCategory) {
  gameObject()->SetActive(true);
  m_eShopType = type;
  m_func = std::move(func);
  m_strCategory = category;
  Change_ItemList(codes);
  Start_Effect(subCategory != m_strSubCategory);
  m_strSubCategory = subCategory;
  // Change_ItemList set up the add slot while m_strSubCategory still held the previous value, so
  // it is initialized again with the new one.
  if (m_addIconExist) m_addIconExist->Init(this, m_eShopType, m_strCategory, m_strSubCategory);
}

void SelectScroll_Item::Change_ItemList(const std::vector<int>& codes) {
  DestroySlots();
  for (int code : codes) Add_Item(code);
  // Cleared before the early return, so that a strip without an add slot keeps no reference to the
  // last one.
  m_addIconExist = nullptr;
  if (m_eShopType == ItemManager::SHOP_TYPE::end || !m_addIcon || !m_root) return;
  GameObject* go = GameObject::Instantiate(m_addIcon->gameObject(), m_root->transform());
  auto* add = go->GetComponent<UI_ScrollAddIcon>();
  add->Init(this, m_eShopType, m_strCategory, m_strSubCategory);
  m_addIconExist = add;
  Add_Item(go);
}

namespace {
// With the flag, the scrollbar is put to 0 at once and again a frame later, and a second wait
// passes before the middle slot is selected. The picker can be destroyed during either wait, so
// alive is tested after each one before self is touched. Without the flag there is no wait and the
// index and scroll value stay as they are.
engine::Routine Effect(SelectScroll_Item* self, engine::Ref<SelectScroll_Item> alive, bool flag) {
  if (flag) {
    self->m_iIndex = 0;
    if (self->m_scrollbar) self->m_scrollbar->setValue(0.0f);
    self->SetText();
    co_await engine::WaitEndOfFrame();
    if (!alive) co_return;
    if (self->m_scrollbar) self->m_scrollbar->setValue(0.0f);
    co_await engine::WaitEndOfFrame();
    if (!alive) co_return;
  }
  self->Set_ItemSelected(self->Selected_Item());
  self->m_init = true;
}
}  // namespace

void SelectScroll_Item::Start_Effect(bool flag) { StartCoroutine(Effect(this, this, flag), "Start_Effect"); }

void SelectScroll_Item::Set_Animation() {
  if (m_init) SelectScroll_Parent::Set_Animation();
}

void SelectScroll_Item::Play_SFXSound() {
  SelectScroll_Parent::Play_SFXSound();
  if (m_sound) m_sound->Play_SFXSound("sfx_button1", false);
}

void SelectScroll_Item::Refresh() {
  for (auto& go : m_itemObjectList) {
    if (!go) continue;
    if (auto* slot = go->GetComponent<Item_SelectScroll>()) slot->Refresh();
  }
}

void SelectScroll_Item::Set_Index(int itemCode) {
  for (int i = 0; i < SlotCount(); ++i) {
    GameObject* go = m_itemObjectList[static_cast<size_t>(i)].get();
    auto* slot = go ? go->GetComponent<Item_SelectScroll>() : nullptr;
    // The add slot and slots with no item bound are passed over; m_itemInfo is tested before
    // ITEM_CODE is read.
    if (slot && slot->m_itemInfo && slot->ITEM_CODE() == itemCode) {
      Move_ClickIndex(i);
      return;
    }
  }
}

int SelectScroll_Item::Get_UseItemCount(int /*itemCode*/) const { return 0; }

void SelectScroll_Item::Clear_Category() {
  for (auto& b : m_categoryBtns) {
    if (b) GameObject::Destroy(b.get());
  }
  m_categoryBtns.clear();
}

namespace {
// A tab's word in the player's language: "all" is the shop's own word; a sub-info without a text
// of its own shows none rather than its raw name.
std::string TabLabel(const std::string& subInfo) {
  // "season" looks up "picker_tab_season"; getting the code itself back counts as having no text.
  const std::string code = subInfo == "all" ? "system_0136" : "picker_tab_" + subInfo;
  const std::string text = PopupManager::instance()->GetOutputContext(code);
  if (text != code) return text;
  engine::Log::Warning("SelectScroll_Item: no text for the tab " + subInfo);
  return std::string();
}

void ShowSelected(GameObject* button, bool selected) {
  if (auto* image = button->GetComponent<engine::Image>()) image->color = selected ? Constant::g_colMain : Constant::g_colRealWhite;
  // Light on the selected tab's green, dark on the others' white.
  if (engine::Transform* label = button->transform()->Find("Text")) {
    if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->color = selected ? Constant::g_colRealWhite : Constant::g_colBalck;
  }
}
}  // namespace

void SelectScroll_Item::UnSelect_AllCategory() {
  for (auto& b : m_categoryBtns) {
    if (b) ShowSelected(b.get(), false);
  }
}

void SelectScroll_Item::Category_Initialize(const std::string& category, const std::string& subCategory,
                                            const std::vector<std::string>& subInfos,
                                            const std::vector<std::string>& iconNames) {
  Clear_Category();
  m_strCategory = category;
  m_strSubCategory = subCategory;
  m_subInfos = subInfos;
  // Each tab says its word; the pictures named in iconNames have no sprites to draw yet.
  (void)iconNames;
  // Leaving here on an empty list also protects the front() call at the end, which needs at least
  // one tab.
  if (subInfos.empty() || !m_categoryBtn) return;
  for (size_t i = 0; i < subInfos.size(); ++i) {
    GameObject* go = GameObject::Instantiate(m_categoryBtn->gameObject(), m_categoryBtn->transform()->parent());
    go->setName("CategoryBtn_" + subInfos[i]);
    // Tabs are 180 apart and the template is 160 wide, which leaves a gap of 20: the third tab (i
    // = 2) sits at x = 460.
    UiBuilder::RectOf(go)->setAnchoredPosition({100.0f + 180.0f * static_cast<float>(i), 110.0f});
    go->SetActive(true);
    if (engine::Transform* label = go->transform()->Find("Text")) {
      label->gameObject()->GetComponent<engine::Text>()->text = TabLabel(subInfos[i]);
    }
    std::string sub = subCategory;
    std::string info = subInfos[i];
    engine::Ref<GameObject> self = go;
    // The listener keeps its own copies of both strings, as the parameters are gone by the time of
    // a press. Change_SubInfo unselects all the tabs, so the pressed one is lit after it, provided
    // it still exists.
    go->GetComponent<engine::Button>()->onClick.AddListener([this, sub, info, self] {
      Change_SubInfo(sub, info);
      if (self) ShowSelected(self.get(), true);
    });
    m_categoryBtns.emplace_back(go);
  }
  UnSelect_AllCategory();
  // Only the colour changes here; the slots stay as they were until a tab is pressed.
  ShowSelected(m_categoryBtns.front().get(), true);
}

void SelectScroll_Item::Change_SubInfo(const std::string& subCategory, const std::string& subInfo) {
  UnSelect_AllCategory();
  ItemManager* items = ItemManager::instance();
  std::vector<int> codes;
  if (subCategory == "paper") {
    // Paper sub-infos carry a mode after the first underscore: "x_all" lists all of x, "x_season"
    // asks for x with the season flag true, and any other mode, or no underscore at all, asks with
    // it false.
    size_t cut = subInfo.find('_');
    std::string info = subInfo.substr(0, cut);
    std::string mode = cut == std::string::npos ? std::string() : subInfo.substr(cut + 1);
    if (mode == "all") codes = items->Get_ItemCodes_By_SubInfo(m_strCategory, "paper", info);
    else codes = items->Get_ItemCodes_By_Season(m_strCategory, "paper", info, mode == "season");
  } else if (subInfo == "all") {
    codes = items->Get_ItemCodes_By_SubCategory(items->Get_ItemCodes_By_Category(m_strCategory), subCategory);
  } else if (subInfo == "season") {
    codes = items->Get_ItemCodes_By_Season(m_strCategory, subCategory, "season", true);
  } else {
    codes = items->Get_ItemCodes_By_SubInfo(m_strCategory, subCategory, subInfo);
  }
  std::vector<int> held;
  for (int code : codes) {
    ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    // An item stays only if at least one is left after those in use: 3 held with 2 used passes, 3
    // with 3 used does not. Codes without item info are dropped too.
    if (info && info->m_iItemCount - Get_UseItemCount(code) >= 1) held.push_back(code);
  }
  Change_ItemList(held);
  // Runs after the rebuild because it searches the new slots; with nothing held there is no item
  // slot to move to.
  if (!held.empty()) Set_Index(held.front());
}

}  // namespace game
