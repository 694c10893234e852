/*
 * Builds the bag's whole object tree in code and wires its buttons to the InventoryScroll
 * component. Build makes the card, tabs, list, shortcut and info panel first, then adds the
 * component, hands it references to them and only then connects the handle and the category tabs,
 * whose callbacks need it. The remaining methods are called by the bag while it runs, to place and
 * tint the tabs and to resize the list. Callbacks hold engine::Ref handles and check them, so a
 * press does nothing once its target is gone.
 */
#include "game/core/ResourceManager.h"
#include "game/widgets/ScrollbarLayout.h"
#include "game/mainscreen/InventoryLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SoundManager.h"
#include "game/mainscreen/AddIcon_Inven.h"
#include "game/mainscreen/InventoryScroll.h"
#include "game/popup/PopupManager.h"
#include "game/store/ButtonCategory.h"
#include "game/store/ButtonStoreItem.h"
#include "game/store/ButtonSubCategory.h"
#include "game/store/PopupShopInfo.h"
#include "game/store/PopupShopInfoLayout.h"
#include "game/widgets/CloseButton.h"
#include "game/widgets/NewIcon.h"
#include "game/widgets/RecycleScrollRect.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

// Under the shop frame (25), so a shop opened from the bag lies over it; over the main screen's buttons (22).
constexpr int kSortingOrder = 24;
constexpr float kListWidth = 1000.0f;
constexpr float kListHeight = 1275.0f;
// Four cells of 230 and three gaps of 18 take 974 of the list's 1000 units; a wider cell or gap
// must still fit four to a row.
constexpr Vector2 kCell{230.0f, 250.0f};
constexpr Vector2 kCategoryTab{235.0f, 90.0f};
constexpr float kSubRowWidth = 1000.0f;

const Color kCard{1.0f, 0.97f, 0.92f, 1.0f};
const Color kInk{0.2f, 0.15f, 0.1f, 1.0f};
const Color kTab{0.93f, 0.87f, 0.78f, 1.0f};
const Color kTabSelected{0.95f, 0.66f, 0.45f, 1.0f};
const Color kPanel{0.99f, 0.93f, 0.84f, 1.0f};

std::string Word(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

engine::Text* Label(GameObject* parent, const char* name, const std::string& text, int size, Vector2 box,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
  engine::Text* t = UiBuilder::CreateText(parent, name, text, size, anchor, box);
  t->color = kInk;
  // The label takes no touches, so a press on it reaches what lies beneath.
  t->raycastTarget = false;
  return t;
}

void Badge(GameObject* parent) {
  engine::Image* mark = UiBuilder::CreateImage(parent, "NewIcon", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "badge_new"), {26.0f, 26.0f});
  // The badge overlaps the corner of its tab and must not swallow presses meant for it.
  mark->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(mark), {1.0f, 1.0f}, {-16.0f, -16.0f});
  // Starts switched off; the bag lights it through Set_TabBadge when the tab holds something new.
  mark->gameObject()->AddComponent<NewIcon>()->IsActive(false);
}

// The caption starts empty and is filled in later: by Build for a category tab, by Place_Tab for a
// sub-category tab.
engine::Button* TabButton(GameObject* parent, const std::string& name, Vector2 size) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", size);
  if (auto* image = button->GetComponent<engine::Image>()) image->color = kTab;
  if (auto* text = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
    text->color = kInk;
    text->fontSize = 30;
  }
  Badge(button->gameObject());
  return button;
}

}  // namespace

std::string InventoryLayout::TabLabel(const std::string& key) {
  // The tabs' own translation first; our text table for the keys it leaves as they are.
  const std::string own = ButtonSubCategory::TranslateCategory_Kor(key);
  // An unchanged key means there was no translation. For "harvest" the next try is
  // "bag_tab_harvest", and if the lookup hands that code back as it was, the plain key "harvest"
  // is shown.
  if (own != key) return own;
  const std::string code = "bag_tab_" + key;
  const std::string text = Word(code);
  return text == code ? key : text;
}

InventoryScroll* InventoryLayout::Build(GameObject* parent) {
  auto* canvas = parent->AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kSortingOrder;

  engine::Image* dim = UiBuilder::CreatePanel(parent, "Dim", {1080.0f, 1920.0f}, Color{0.0f, 0.0f, 0.0f, 0.55f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  // The card starts below the money display, which stays shown over the bag.
  engine::Image* cardImage = UiBuilder::CreatePanel(parent, "Card", {1040.0f, 1620.0f}, kCard);
  UiBuilder::Place(UiBuilder::RectOf(cardImage), {0.5f, 0.5f}, {0.0f, -110.0f});
  GameObject* card = cardImage->gameObject();

  // Left empty here, since InventoryScroll::OnEnable writes the title each time the bag is shown.
  engine::Text* title = Label(card, "Title", "", 50, {700.0f, 90.0f});
  title->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(title), {0.5f, 1.0f}, {0.0f, -30.0f});
  engine::Button* close = CloseButton::Create(card, "BtnClose");
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-30.0f, -30.0f});
  engine::Ref<GameObject> bagObject(parent);
  // Closing only hides the object; InventoryScroll::OnDisable does the tidying, so the back key,
  // which hides it too, ends the same way.
  close->onClick.AddListener([bagObject]() {
    if (!bagObject) return;
    SoundManager::instance()->Play_Audio("sfx_button2");
    bagObject->SetActive(false);
  });

  // The four category tabs, in the order of the category list.
  GameObject* categories = UiBuilder::CreateRect(card, "Categories", {1000.0f, kCategoryTab.y})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(categories), {0.5f, 1.0f}, {0.0f, -135.0f});
  std::vector<engine::Ref<GameObject>> categoryTabs;
  // Must keep the order of kCategories in InventoryScroll.cpp, because the bag finds a category's
  // tab by its index in that list. In another order the wrong tab would be tinted and badged.
  const std::vector<std::string> keys{"tea_mat", "harvest", "doll", "Item2"};
  for (size_t i = 0; i < keys.size(); ++i) {
    engine::Button* tab = TabButton(categories, "Category_" + keys[i], kCategoryTab);
    // The centres fall at -375, -125, 125 and 375, which leaves 15 units between tabs 235 wide.
    UiBuilder::RectOf(tab)->setAnchoredPosition({-375.0f + 250.0f * static_cast<float>(i), 0.0f});
    if (auto* text = tab->gameObject()->GetComponentInChildren<engine::Text>(true)) text->text = TabLabel(keys[i]);
    auto* category = tab->gameObject()->AddComponent<ButtonCategory>();
    category->SetCategory(keys[i]);
    engine::Ref<ButtonCategory> ref(category);
    // The press goes to ButtonCategory, which passes the key to the owner set at the end of Build.
    tab->onClick.AddListener([ref]() { if (ref) ref->ClickCategoryButton(); });
    categoryTabs.emplace_back(tab->gameObject());
  }

  GameObject* subRoot = UiBuilder::CreateRect(card, "SubCategories", {kSubRowWidth, 70.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(subRoot), {0.5f, 1.0f}, {0.0f, -240.0f});
  // A hidden pattern that Rebuild_SubCategoryTabs copies for each sub-category; the badge and
  // ButtonSubCategory put on it here come with every copy.
  engine::Button* subTemplate = TabButton(card, "SubCategoryTemplate", {150.0f, 66.0f});
  subTemplate->gameObject()->AddComponent<ButtonSubCategory>();
  subTemplate->gameObject()->SetActive(false);

  GameObject* holder = GameObject::Create("CellHolder", card, true);
  GameObject* cell = ButtonStoreItem::Layout(holder, "Cell", ButtonStoreItem::Look::Bag, kCell)->gameObject();
  RecycleScrollRect* list = RecycleScrollRect::Layout(card, "List", {kListWidth, kListHeight}, cell);
  // The holder only gave the cell a parent while it was laid out, and goes once the list has been
  // made from it.
  GameObject::Destroy(holder);
  UiBuilder::Place(UiBuilder::RectOf(list), {0.5f, 1.0f}, {0.0f, -325.0f});
  // With the pivot on the top edge, a change of height moves only the lower edge. Set_ListInset
  // relies on this to make room for the info panel without shifting the first row.
  UiBuilder::RectOf(list)->setPivot({0.5f, 1.0f});
  list->IsGrid = true;
  list->Segment = 4;
  list->Padding = {10.0f, 14.0f};
  list->Spacing = {18.0f, 18.0f};
  // The bar beside the list tells how much more there is to scroll, as the shop lists' bar does.
  list->setVerticalScrollbar(ScrollbarLayout::BuildVertical(list->gameObject(), 12.0f));

  // The shortcut to the shop, in the middle of an empty list.
  engine::Button* addButton = UiBuilder::CreateButton(card, "AddIcon", Word("bag_goto_shop"), {420.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(addButton), {0.5f, 1.0f}, {0.0f, -560.0f});
  if (auto* image = addButton->GetComponent<engine::Image>()) image->color = kTabSelected;
  auto* addIcon = addButton->gameObject()->AddComponent<AddIcon_Inven>();
  engine::Ref<AddIcon_Inven> addRef(addIcon);
  addButton->onClick.AddListener([addRef]() { if (addRef) addRef->OnClick(); });
  // Hidden until RefreshSlot finds the item list empty.
  addButton->gameObject()->SetActive(false);

  // The info panel over the lower part of the card, with its handle; it is shown and hidden without an
  // animation of its own. The item info popup without a count picker fills it.
  engine::Image* panel = UiBuilder::CreatePanel(card, "InfoPanel", {1000.0f, InventoryScroll::kPanelInset - 20.0f}, kPanel);
  UiBuilder::Place(UiBuilder::RectOf(panel), {0.5f, 0.0f}, {0.0f, 10.0f});
  PopupShopInfo* popup = PopupShopInfoLayout::Build(panel->gameObject(), false);
  UiBuilder::Fill(UiBuilder::RectOf(popup), 20.0f, 20.0f, 20.0f, 20.0f);
  engine::Button* handle = UiBuilder::CreateButton(card, "PopHandle", "", {200.0f, 40.0f});
  UiBuilder::Place(UiBuilder::RectOf(handle), {0.5f, 0.0f}, {0.0f, InventoryScroll::kPanelInset - 6.0f});
  if (auto* image = handle->GetComponent<engine::Image>()) image->color = kTab;

  auto* bag = parent->AddComponent<InventoryScroll>();
  bag->m_title = title;
  bag->m_scrollRect = list;
  bag->m_addIcon = addButton->gameObject();
  bag->m_popupPanel = panel->gameObject();
  bag->m_popup = popup;
  bag->m_subCategoryRoot = subRoot;
  bag->m_subCategoryBtn = subTemplate->gameObject();
  bag->m_categoryButtonList = categoryTabs;
  engine::Ref<InventoryScroll> self(bag);
  handle->onClick.AddListener([self]() { if (self) self->OnClick_PopHandle(); });
  // The owners are set only now because their callback needs the finished bag. The sound is played
  // here, as Place_Tab does for the sub-category tabs.
  for (auto& tab : categoryTabs) {
    tab->GetComponent<ButtonCategory>()->SetOwner([self](const std::string& key) {
      if (!self) return;
      SoundManager::instance()->Play_Audio("sfx_button2");
      self->ChangeCategory(key);
    });
  }
  return bag;
}

// Tabs fill the row from the left. Three tabs still get slots of 1000 / 7, about 142.9, so the
// first centre is at -428.6; ten tabs get slots of 100, with the first centre at -450. The floor
// of seven also keeps a count of 0 from dividing by zero.
void InventoryLayout::Place_Tab(GameObject* tab, const std::string& subCategory, int index, int count) {
  if (!tab) return;
  // The row shares its width between the tabs, at most seven tabs' worth each.
  const float slot = kSubRowWidth / static_cast<float>(std::max(count, 7));
  engine::RectTransform* rt = UiBuilder::RectOf(tab);
  // Eight units less than the slot, which leaves a gap between neighbours.
  rt->setSizeDelta({slot - 8.0f, 66.0f});
  const float x = -kSubRowWidth / 2.0f + slot * (static_cast<float>(index) + 0.5f);
  rt->setAnchoredPosition({x, 0.0f});
  if (auto* text = tab->GetComponentInChildren<engine::Text>(true)) {
    text->text = TabLabel(subCategory);
    text->fontSize = 26;
  }
  auto* button = tab->GetComponent<engine::Button>();
  auto* sub = tab->GetComponent<ButtonSubCategory>();
  if (!button || !sub) return;
  engine::Ref<ButtonSubCategory> ref(sub);
  // Clears earlier listeners, so placing the same tab again does not make one press act twice.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([ref]() {
    if (!ref) return;
    SoundManager::instance()->Play_Audio("sfx_button1");
    ref->ClickSubCategoryButton();
  });
}

void InventoryLayout::Tint_Tab(GameObject* tab, bool selected) {
  // A null tab gives a null image and is passed over.
  if (auto* image = tab ? tab->GetComponent<engine::Image>() : nullptr) image->color = selected ? kTabSelected : kTab;
}

void InventoryLayout::Set_ListInset(RecycleScrollRect* list, float inset) {
  if (!list) return;
  // Reckoned from the full height and not the present one, so repeated calls do not add up: an
  // inset of 300 gives 975 however often it is set, and 0 restores 1275.
  UiBuilder::RectOf(list)->setSizeDelta({kListWidth, kListHeight - inset});
}

}  // namespace game
