/*
 * Builds and runs a scrolling shop page that shows either package slots or saved interior sets
 * under one scroll content. Open_InteriorPackShop rebuilds the tabs and selects the first one;
 * later tab taps come back to ChangeSubCategory, which refills the package slots or hands over to
 * Init_CustomSlotList. Package slots are pooled and reused between tabs, while set slots are
 * destroyed and made anew. Both lists share one scroll position, set through Move_Content. The
 * templates and roots that Layout stores must be in place before tabs or slots can be made.
 */
#include "game/interior/ShopScroll_InteriorPackage.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/Constant.h"
#include "game/core/Item.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/interior/CustomInteriorSlot.h"
#include "game/interior/CustomInteriorSlot_Null.h"
#include "game/interior/InteriorPackageController.h"
#include "game/interior/InteriorSetUI.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/ButtonSubCategory.h"
#include "game/store/CurrencyItemPurchase.h"
#include "game/store/StoreManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/ScrollbarLayout.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

constexpr float kTabHeight = 70.0f;
constexpr engine::Vector2 kPackageCell{500.0f, 280.0f};
// A set slot is as wide as two package cells, so both lists fill about the same width.
constexpr engine::Vector2 kCustomCell{1000.0f, 280.0f};

ItemManager::ItemInfo* Info(const char* name) { return ItemManager::instance()->Get_ItemInfo(std::string(name)); }
// An unknown item counts as 0 here and in MaxOf. The test 0 < 0 then fails, so an item without
// data is never offered for sale.
int CountOf(const char* name) {
  const ItemManager::ItemInfo* info = Info(name);
  return info ? info->m_iItemCount : 0;
}
int MaxOf(const char* name) {
  const ItemManager::ItemInfo* info = Info(name);
  return info ? info->m_iItemMaxCount : 0;
}

InteriorPackageController* Packages() { return StoreManager::instance()->InteriorPackController(); }

// The copy gets a scale of 1 and is switched on whatever the template's own state. A caller that
// wants it hidden must switch it off again, as Init_InteriorPackageShopScroll does.
GameObject* Instantiate(GameObject* templ, GameObject* parent) {
  GameObject* go = GameObject::Instantiate(templ, parent->transform());
  go->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  go->SetActive(true);
  return go;
}

}  // namespace

ShopScroll_InteriorPackage* ShopScroll_InteriorPackage::Layout(GameObject* parent, engine::Vector2 size) {
  GameObject* go = UiBuilder::CreateRect(parent, "PackageShop", size)->gameObject();
  auto* shop = go->AddComponent<ShopScroll_InteriorPackage>();
  GameObject* holder = GameObject::Create("Templates", go, true);
  // The inactive holder keeps the templates off the screen without each of them having to be
  // switched off.
  holder->SetActive(false);

  // The tab row above the list, where the item shop has its filter row.
  engine::RectTransform* tabs = UiBuilder::CreateRect(go, "SubCategories", {size.x - 20.0f, kTabHeight});
  // The offset is 70 + 15 = 85 up from the top edge, which puts the row above the list and not
  // over its first slots.
  UiBuilder::Place(tabs, {0.5f, 1.0f}, {0.0f, kTabHeight + 15.0f});
  auto* row = tabs->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 10.0f;
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  row->childControlWidth = false;
  row->childControlHeight = false;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  engine::Button* tab = UiBuilder::CreateButton(holder, "SubCategoryTab", "", {180.0f, kTabHeight});
  if (auto* image = tab->GetComponent<engine::Image>()) image->color = Constant::g_colMain;
  auto* sub = tab->gameObject()->AddComponent<ButtonSubCategory>();
  if (engine::Transform* text = tab->transform()->Find("Text")) {
    sub->m_categoryNameText = text->gameObject()->GetComponent<engine::Text>();
    if (sub->m_categoryNameText) sub->m_categoryNameText->fontSize = 28;
  }

  GameObject* scroll = UiBuilder::CreateRect(go, "Scroll", size)->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(scroll), {0.5f, 0.5f}, {0.0f, 0.0f});
  auto* rect = scroll->AddComponent<engine::ScrollRect>();
  rect->horizontal = false;
  GameObject* viewport = UiBuilder::CreateRect(scroll, "Viewport", size)->gameObject();
  UiBuilder::Fill(UiBuilder::RectOf(viewport));
  viewport->AddComponent<engine::Image>()->color = engine::Color::clear();
  viewport->AddComponent<engine::RectMask2D>();
  engine::RectTransform* content = UiBuilder::CreateRect(viewport, "Content", {size.x, 0.0f});
  // With the anchors and the pivot on the top edge, a y of 0 shows the start of the list and a
  // larger y moves further down it. Move_Content and the saved position rely on this direction.
  content->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content->setPivot({0.5f, 1.0f});
  content->setSizeDelta({0.0f, 0.0f});
  content->setAnchoredPosition({0.0f, 0.0f});
  auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->childAlignment = engine::TextAnchor::UpperCenter;
  column->childControlWidth = false;
  column->childControlHeight = false;
  column->childForceExpandWidth = false;
  column->childForceExpandHeight = false;
  // The content starts with height 0 and takes its height from the visible slot root, which has a
  // fitter of its own. Without both fitters the scroll range would not grow with the slots.
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  rect->setContent(content);
  rect->setViewport(UiBuilder::RectOf(viewport));
  rect->setVerticalScrollbar(ScrollbarLayout::BuildVertical(scroll, 12.0f));

  // Package slots two to a row; set slots one to a row, 290 apart.
  GameObject* slots = UiBuilder::CreateRect(content->gameObject(), "PackageSlots", {size.x, 0.0f})->gameObject();
  auto* grid = slots->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kPackageCell;
  grid->spacing = {10.0f, 10.0f};
  grid->padding = engine::RectOffset(10, 10, 10, 10);
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  slots->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  GameObject* sets = UiBuilder::CreateRect(content->gameObject(), "SetSlots", {size.x, 0.0f})->gameObject();
  auto* list = sets->AddComponent<engine::VerticalLayoutGroup>();
  // The gap is 290 - 280 = 10, so slot tops lie exactly kCustomSlotPitch apart. The scroll
  // positions are computed as multiples of that pitch, so a new cell height needs no change there.
  list->spacing = ShopScroll_InteriorPackage::kCustomSlotPitch - kCustomCell.y;
  list->padding = engine::RectOffset(0, 0, 10, 10);
  list->childAlignment = engine::TextAnchor::UpperCenter;
  list->childControlWidth = false;
  list->childControlHeight = false;
  list->childForceExpandWidth = false;
  list->childForceExpandHeight = false;
  sets->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  sets->SetActive(false);

  // The button sits in the same layout group as the set slots, so its place among the children
  // decides where it appears.
  ButtonPopup* more = ButtonPopup::Layout(sets, "GoToStore", {kCustomCell.x - 200.0f, 110.0f});
  more->Initiate(PopupManager::instance()->GetOutputContext("label_set_more"), "", "button_yellow", "");

  shop->m_scrollBar = rect;
  shop->m_gotoStoreButton = more->gameObject();
  shop->m_slotRoot = slots;
  shop->m_customSlotListRoot = sets;
  shop->m_storeSlot = InteriorSetUI::Layout(holder, "PackageSlot", kPackageCell)->gameObject();
  shop->m_customSlot = CustomInteriorSlot::Layout(holder, "SetSlot", kCustomCell)->gameObject();
  shop->m_customNullSlot = CustomInteriorSlot_Null::Layout(holder, "EmptySetSlot", kCustomCell)->gameObject();
  shop->m_subCategoryRoot = tabs->gameObject();
  shop->m_subCategoryBtn = tab->gameObject();
  go->SetActive(false);
  return shop;
}

// A cloned shop must use its own children and templates, not those of the shop it was copied from.
// A new object reference that Layout fills needs a line here too.
void ShopScroll_InteriorPackage::RemapReferences(const engine::CloneMap& map) {
  m_scrollBar = map.Map(m_scrollBar.get());
  m_gotoStoreButton = map.Map(m_gotoStoreButton.get());
  m_slotRoot = map.Map(m_slotRoot.get());
  m_customSlotListRoot = map.Map(m_customSlotListRoot.get());
  m_storeSlot = map.Map(m_storeSlot.get());
  m_customSlot = map.Map(m_customSlot.get());
  m_customNullSlot = map.Map(m_customNullSlot.get());
  m_categoryRoot = map.Map(m_categoryRoot.get());
  m_subCategoryRoot = map.Map(m_subCategoryRoot.get());
  m_subCategoryBtn = map.Map(m_subCategoryBtn.get());
}

void ShopScroll_InteriorPackage::Start() {
  // The listener holds a Ref instead of a bare pointer, so a click that arrives after the shop is
  // gone does nothing.
  engine::Ref<ShopScroll_InteriorPackage> self(this);
  if (auto* button = m_gotoStoreButton ? m_gotoStoreButton->GetComponent<engine::Button>() : nullptr)
    button->onClick.AddListener([self] { if (self) self->GoToStore(); });
}

// Grows the pool to the number of packages and never shrinks it. The loop starts at the present
// size, so a second call adds only what is lacking: with 5 slots and 8 packages it makes 3. The
// new slots stay hidden until AddItem shows them.
void ShopScroll_InteriorPackage::Init_InteriorPackageShopScroll() {
  if (m_slotRoot) m_slotRoot->SetActive(true);
  InteriorPackageController* packages = Packages();
  const int count = packages ? packages->Get_PackageCount() : 0;
  for (int i = static_cast<int>(m_slotList.size()); i < count; ++i) {
    if (!m_storeSlot || !m_slotRoot) break;
    GameObject* slot = Instantiate(m_storeSlot.get(), m_slotRoot.get());
    slot->SetActive(false);
    m_slotList.emplace_back(slot);
  }
  if (gameObject()->activeInHierarchy()) ValueFix();
}

void ShopScroll_InteriorPackage::Clear_Tabs() {
  if (m_categoryRoot) {
    // The loop runs over a copy of the child list, so destroying children cannot disturb the
    // iteration.
    const std::vector<engine::Transform*> children = m_categoryRoot->transform()->children();
    for (engine::Transform* child : children) GameObject::Destroy(child->gameObject());
  }
  if (m_subCategoryRoot) {
    const std::vector<engine::Transform*> children = m_subCategoryRoot->transform()->children();
    for (engine::Transform* child : children) {
      // Destruction may come later than this call, so the old tab is hidden at once. Otherwise it
      // could still take up room in the row beside the tabs that Build_Tabs is about to add.
      child->gameObject()->SetActive(false);
      GameObject::Destroy(child->gameObject());
    }
  }
  m_subCategoryList.clear();
  m_subCategoryButtonList.clear();
}

// Fills the name list and the button list in the same order, so index i means the same tab in
// both; ChangeSubCategory depends on that to colour the right one. Clear_Tabs must run first, or
// the buttons of an earlier call would remain in front.
void ShopScroll_InteriorPackage::Build_Tabs() {
  InteriorPackageController* packages = Packages();
  if (!packages || !m_subCategoryBtn || !m_subCategoryRoot) return;
  m_subCategoryList = packages->Get_PackageCategorys();
  engine::Ref<ShopScroll_InteriorPackage> self(this);
  for (const std::string& name : m_subCategoryList) {
    GameObject* go = Instantiate(m_subCategoryBtn.get(), m_subCategoryRoot.get());
    go->setName("Tab_" + name);
    auto* tab = go->GetComponent<ButtonSubCategory>();
    tab->SetSubCategory(m_categoryName, name);
    // The tab's taps come here; the newly got items keep their marks.
    tab->SetOwner([self](const std::string& c, const std::string& s) { if (self) self->ChangeSubCategory(c, s); }, true);
    if (tab->m_categoryNameText) tab->m_categoryNameText->text = ButtonSubCategory::TranslateCategory_Kor(name);
    // The button calls the tab, and the tab reports through the owner callback set above. Each
    // step holds a Ref, so neither a destroyed tab nor a destroyed shop is called.
    engine::Ref<ButtonSubCategory> ref(tab);
    if (auto* button = go->GetComponent<engine::Button>()) button->onClick.AddListener([ref] { if (ref) ref->ClickSubCategoryButton(); });
    m_subCategoryButtonList.emplace_back(tab);
  }
}

void ShopScroll_InteriorPackage::Open_InteriorPackShop() {
  Clear_Tabs();
  InteriorPackageController* packages = Packages();
  // This fills the list only while it is empty. The tab change below replaces it again, unless the
  // first tab is "SET", which leaves the package names alone.
  if (m_currentPackageNameList.empty() && packages) m_currentPackageNameList = packages->Get_PackageNames("");
  Build_Tabs();
  ChangeSubCategory(m_categoryName, m_subCategoryList.empty() ? "all" : m_subCategoryList.front());
}

void ShopScroll_InteriorPackage::ChangeSubCategory(const std::string&, const std::string& subCategory) {
  for (size_t i = 0; i < m_subCategoryButtonList.size(); ++i) {
    ButtonSubCategory* tab = m_subCategoryButtonList[i].get();
    if (!tab) continue;
    if (i < m_subCategoryList.size() && m_subCategoryList[i] == subCategory) tab->ChangeColor_Select_Interior();
    else tab->ChangeColor_Default_Interior();
  }
  // The set tab returns early and leaves the package slots and names as they were; hiding their
  // root is enough. The next package tab clears and refills them.
  if (subCategory == "SET") {
    Init_CustomSlotList();
    return;
  }
  // The whole pool is hidden and its item data reset before any slot is filled. Going from 8
  // packages to 3 thus leaves the last 5 slots hidden instead of showing packages of the previous
  // tab.
  for (const engine::Ref<GameObject>& slot : m_slotList) {
    if (!slot) continue;
    slot->SetActive(false);
    if (auto* item = slot->GetComponent<game::Item>()) item->Reset_ItemInfo();
  }
  m_currentPackageNameList.clear();
  if (m_slotRoot) m_slotRoot->SetActive(true);
  if (m_customSlotListRoot) m_customSlotListRoot->SetActive(false);
  InteriorPackageController* packages = Packages();
  const std::vector<std::string> names = packages ? packages->Get_PackageNames(subCategory == "all" ? "" : subCategory) : std::vector<std::string>{};
  for (size_t i = 0; i < names.size(); ++i) {
    m_currentPackageNameList.push_back(names[i]);
    AddItem(static_cast<int>(i), names[i]);
  }
  ValueFix();
}

// Shows a package in the pooled slot at this index, or appends a new slot when the pool is too
// short. The caller counts up from 0 without gaps, so an appended slot lands at the index asked
// for.
void ShopScroll_InteriorPackage::AddItem(int index, const std::string& name) {
  GameObject* slot = nullptr;
  if (index < static_cast<int>(m_slotList.size())) {
    slot = m_slotList[static_cast<size_t>(index)].get();
  } else if (m_storeSlot && m_slotRoot) {
    slot = Instantiate(m_storeSlot.get(), m_slotRoot.get());
    m_slotList.emplace_back(slot);
  }
  if (!slot) return;
  slot->SetActive(true);
  if (auto* set = slot->GetComponent<InteriorSetUI>()) set->Init_InteriorSet(name);
}

void ShopScroll_InteriorPackage::Refresh() {
  for (const engine::Ref<GameObject>& slot : m_slotList) {
    // Hidden slots are skipped because AddItem fills them afresh when they are next shown.
    if (!slot || !slot->activeSelf()) continue;
    if (auto* set = slot->GetComponent<InteriorSetUI>()) set->Refresh();
  }
}

// Rebuilds the set list from the save data and the owned slot items: saved sets first, then empty
// slots, then the button. It also switches the page from the package root to the set root, so a
// call from outside changes what is shown.
void ShopScroll_InteriorPackage::Init_CustomSlotList() {
  for (const engine::Ref<GameObject>& slot : m_customSlotList)
    if (slot) {
      slot->SetActive(false);
      GameObject::Destroy(slot.get());
    }
  m_customSlotList.clear();
  if (m_slotRoot) m_slotRoot->SetActive(false);
  if (!m_customSlotListRoot) return;
  m_customSlotListRoot->SetActive(true);
  const std::vector<std::string> names = SaveManager::instance()->Get_Keys_fromCustomInteriorData();
  for (const std::string& name : names) {
    if (!m_customSlot) break;
    GameObject* slot = Instantiate(m_customSlot.get(), m_customSlotListRoot.get());
    if (auto* set = slot->GetComponent<CustomInteriorSlot>()) set->Init_CustomSlot(name, "");
    m_customSlotList.emplace_back(slot);
  }
  const int a = CountOf("interior_addslot");
  const int b = CountOf("pack_interior_addslot");
  // One slot is free, each single item adds one and each pack adds three. With a = 2 and b = 1
  // that is 1 + 2 + 3 = 6 slots, so 4 saved sets are followed by 2 empty ones. If there are more
  // saved sets than slots, the sets still all appear and no empty one is added.
  const int slots = 1 + a + 3 * b;
  for (int i = static_cast<int>(names.size()); i < slots && m_customNullSlot; ++i) {
    GameObject* slot = Instantiate(m_customNullSlot.get(), m_customSlotListRoot.get());
    if (auto* empty = slot->GetComponent<CustomInteriorSlot_Null>()) empty->Init_Null();
    m_customSlotList.emplace_back(slot);
  }
  if (m_gotoStoreButton) {
    // The button stays while either item is below its maximum. GoToStore makes the same two tests,
    // so a visible button has something to offer; change them together.
    const bool more = a < MaxOf("interior_addslot") || 3 * b < 3 * MaxOf("pack_interior_addslot");
    m_gotoStoreButton->SetActive(more);
    // The slots made above were added after the button in child order, so it has to be moved
    // behind them to stay at the bottom.
    if (more) m_gotoStoreButton->transform()->SetAsLastSibling();
  }
  if (gameObject()->activeInHierarchy()) ValueFix();
  // The view itself goes to the top; this only sets what Reload_Pos will use. With 4 saved sets it
  // is 4 * 290 - 290 = 870, the distance from the first set down to the fourth.
  m_save_y = static_cast<float>(names.size()) * kCustomSlotPitch - kCustomSlotPitch;
}

bool ShopScroll_InteriorPackage::StoreButtonShown() const { return m_gotoStoreButton && m_gotoStoreButton->activeSelf(); }

void ShopScroll_InteriorPackage::Move_Content(float y) {
  engine::RectTransform* content = m_scrollBar ? m_scrollBar->content() : nullptr;
  if (!content) return;
  // Slots that were just added or hidden do not change the content's size until a layout pass.
  // Forcing one first means the position is set on the final height.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  content->setAnchoredPosition({content->anchoredPosition().x, y});
}

// Remembers the scroll position for Reload_Pos. Init_CustomSlotList overwrites the remembered
// value, so a rebuild between saving and reloading loses it.
void ShopScroll_InteriorPackage::Save_Pos() {
  engine::RectTransform* content = m_scrollBar ? m_scrollBar->content() : nullptr;
  if (content) m_save_y = content->anchoredPosition().y;
}

void ShopScroll_InteriorPackage::Reload_Pos() { Move_Content(m_save_y); }

// Moves to the last slot of the set list, empty slots included: with 6 slots, y is 5 * 290 = 1450.
// The scroll component is off during the jump so that it does not act on the content at the same
// time.
void ShopScroll_InteriorPackage::Set_CustomSlotListScroll() {
  if (!m_scrollBar) return;
  m_scrollBar->setEnabled(false);
  Move_Content(static_cast<float>(static_cast<int>(m_customSlotList.size()) - 1) * kCustomSlotPitch);
  m_scrollBar->setEnabled(true);
}

void ShopScroll_InteriorPackage::ValueFix() { Move_Content(0.0f); }

// Offers single slots for hearts until their maximum is reached and only then the pack for cash.
// With both at their maximum no popup opens. The purchase itself waits for the popup's callback.
void ShopScroll_InteriorPackage::GoToStore() {
  PopupManager* popups = PopupManager::instance();
  engine::Ref<ShopScroll_InteriorPackage> self(this);
  if (CountOf("interior_addslot") < MaxOf("interior_addslot")) {
    const ItemManager::ItemInfo* info = Info("interior_addslot");
    popups->Initiate_SimplePopup(info, "simplepopup123", [self] { if (self) self->Buy_Slot(); }, nullptr,
                                 ResourceManager::ATLAS::Item_SpecialShop, "heart", info ? info->m_iPriceHeart : 0);
  } else if (3 * CountOf("pack_interior_addslot") < 3 * MaxOf("pack_interior_addslot")) {
    const ItemManager::ItemInfo* info = Info("pack_interior_addslot");
    popups->Initiate_SimplePopup(info, "simplepopup_interior_slotpack", nullptr, [self] { if (self) self->Buy_Slot_Package(); },
                                 ResourceManager::ATLAS::Item_SpecialShop, "cash", 0);
  }
}

// Takes the price and the balance when the player confirms, not when the popup opened, and leaves
// everything unchanged if the item is unknown or the hearts are short. The item must be added
// before the list is rebuilt, since the rebuild counts owned items. The final scroll then brings
// the end of the list, with the new slot, into view.
void ShopScroll_InteriorPackage::Buy_Slot() {
  ItemManager::ItemInfo* info = Info("interior_addslot");
  if (!info) return;
  ItemManager* items = ItemManager::instance();
  const int price = info->m_iPriceHeart;
  if (items->Heart() < price) return;
  items->Heart(items->Heart() - price);
  CurrencyItemPurchase::Money_Effect("Heart", -price);
  items->Add_Item(info->m_iItemCode, 1);
  Init_CustomSlotList();
  Set_CustomSlotListScroll();
}

// This only starts the purchase. No slot is added and the list is not rebuilt here.
void ShopScroll_InteriorPackage::Buy_Slot_Package() { PurchaseManager::instance()->BuyProductID("pack_interior_addslot"); }

}  // namespace game
