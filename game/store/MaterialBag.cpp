/*
 * Shows the kitchen materials on offer as a grid and turns a tap into a purchase and a placement.
 * Find lays the hidden overlay out once and later returns the same one; Open makes the rows on
 * first use and relabels them at each opening. Pick handles the tap: it checks the display, pays
 * through Buy when needed, hands the item to the display and closes the bag. The target slot is
 * not kept here but read from StoreManager's m_displayIndex, which must be set before a row is
 * tapped.
 */
#include "game/store/MaterialBag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/TextFormat.h"
#include "game/core/UIManager.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/Kitchen_Display.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {

using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

// Four columns of rows keep the whole list on one screen of the canvas; it scrolls when it grows.
constexpr int kColumns = 4;
// Four cells and the three gaps of 12 take 4 x 235 + 3 x 12 = 976, inside the list's width of
// 1000. Changing the cell, the gap or kColumns means redoing this sum.
constexpr Vector2 kCell{235.0f, 125.0f};
constexpr Vector2 kListSize{1000.0f, 1480.0f};
// Above the kitchen screen (10) and the tray (20), under the popups (50) so toasts show over it.
constexpr int kSortingOrder = 30;

const engine::Color kOwnedTint{0.85f, 0.93f, 0.85f, 1.0f};
const engine::Color kPriceTint{1.0f, 1.0f, 1.0f, 1.0f};

// Null without a kitchen or without a display on it, so callers have to check.
Kitchen_Display* ShownDisplay() {
  Area_Kitchen* kitchen = Area_Kitchen::Get();
  return kitchen ? kitchen->m_display.get() : nullptr;
}

std::string Text(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

}  // namespace

MaterialBag* MaterialBag::Find() {
  GameObject* parent = UIManager::instance()->gameObject();
  // A child of that name without the component does not count; a new overlay is laid out then.
  if (engine::Transform* found = parent->transform()->Find(kName)) {
    if (auto* bag = found->gameObject()->GetComponent<MaterialBag>()) return bag;
  }
  return Layout(parent);
}

MaterialBag* MaterialBag::Layout(GameObject* parent) {
  GameObject* go = UiBuilder::CreateLayer(parent, kName, kSortingOrder);
  auto* bag = go->AddComponent<MaterialBag>();

  // The dim backdrop takes the taps meant for the kitchen behind.
  engine::Image* dim = UiBuilder::CreatePanel(go, "Dim", {1080.0f, 1920.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.55f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));

  engine::Image* panel = UiBuilder::CreatePanel(go, "Panel", {1040.0f, 1760.0f}, engine::Color{1.0f, 0.97f, 0.92f, 1.0f});
  GameObject* card = panel->gameObject();

  bag->m_title = UiBuilder::CreateText(card, "Title", "", 52, engine::TextAnchor::MiddleCenter, {700.0f, 100.0f});
  bag->m_title->bold = true;
  bag->m_title->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(bag->m_title.get()), {0.5f, 1.0f}, {0.0f, -80.0f});

  engine::Button* close = UiBuilder::CreateButton(card, "BtnClose", "", {200.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-120.0f, -80.0f});
  bag->m_closeText = close->gameObject()->GetComponentInChildren<engine::Text>(true);
  // The listener holds a Ref and tests it, so a tap that arrives after the bag is gone does
  // nothing.
  engine::Ref<MaterialBag> self(bag);
  close->onClick.AddListener([self]() { if (self) self->Close(); });

  GameObject* scroll = UiBuilder::CreateRect(card, "Scroll", kListSize)->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(scroll), {0.5f, 0.0f}, {0.0f, 40.0f});
  auto* view = scroll->AddComponent<engine::ScrollRect>();
  view->horizontal = false;
  GameObject* viewport = UiBuilder::CreateRect(scroll, "Viewport", kListSize)->gameObject();
  UiBuilder::Fill(UiBuilder::RectOf(viewport));
  viewport->AddComponent<engine::Image>()->color = engine::Color::clear();
  viewport->AddComponent<engine::RectMask2D>();

  engine::RectTransform* content = UiBuilder::CreateRect(viewport, "Content", {kListSize.x, 0.0f});
  // Stretched over the viewport's width and hung from its top edge, so the content grows downwards
  // as rows are added and the list starts at its first row.
  content->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content->setPivot({0.5f, 1.0f});
  content->setSizeDelta({0.0f, 0.0f});
  content->setAnchoredPosition({0.0f, 0.0f});
  auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kCell;
  grid->spacing = {12.0f, 12.0f};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = kColumns;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  // The height starts at 0 and follows the grid's preferred height; the scroll range comes from
  // it.
  content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  view->setContent(content);
  view->setViewport(UiBuilder::RectOf(viewport));
  bag->m_content = content->gameObject();

  go->SetActive(false);
  return bag;
}

std::vector<ItemManager::ItemInfo*> MaterialBag::Materials() {
  ItemManager* items = ItemManager::instance();
  const std::string teaMat = ItemManager::Name(ItemManager::CATEGORY::tea_mat);
  const std::string cup = ItemManager::Name(ItemManager::TeaMat_SUB_CATEGORY::cup);
  std::vector<ItemManager::ItemInfo*> list;
  for (const auto& info : items->m_itemList) {
    // Free materials come from the garden, the roaster or the hearts, not from a shop.
    const bool sold = info->m_isBuying || info->m_iPriceDollar > 0;
    const bool material = info->m_strCategory == teaMat && info->m_strVariableName != "Tea_dishes" && info->m_iItemMaxCount <= 0;
    // Cups skip the saucer and item limit tests but not the price test: a cup priced 0 is listed
    // only once it is owned.
    if ((material || info->m_strSubCategory == cup) && sold) list.push_back(info.get());
  }
  // The pointers refer to records that m_itemList owns. The rows and their listeners keep them, so
  // those records have to outlive the bag's rows.
  return list;
}

void MaterialBag::Make_Rows() {
  // Rows are made once and then kept; later openings change only their text and tint. If nothing
  // was on offer, the next opening tries again.
  if (!m_rows.empty() || !m_content) return;
  for (ItemManager::ItemInfo* info : Materials()) {
    engine::Button* button = UiBuilder::CreateButton(m_content.get(), "Item_" + info->m_strVariableName, "", kCell);
    auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true);
    label->fontSize = 30;
    engine::Ref<MaterialBag> self(this);
    button->onClick.AddListener([self, info]() { if (self) self->Pick(info); });
    m_rows.push_back(RowRef{info, button, label});
  }
}

void MaterialBag::Refresh_Rows() {
  const std::string owned = Text("system_0568");
  for (RowRef& row : m_rows) {
    // Despite its name, m_isBuying is true for an item already bought, so such a row shows the
    // owned text in place of the price.
    const bool bought = row.info->m_isBuying;
    if (row.label) row.label->text = row.info->m_strKorName + "\n" + (bought ? owned : TextFormat::Money(row.info->m_iPriceDollar));
    if (auto* box = row.button ? row.button->gameObject()->GetComponent<engine::Image>() : nullptr)
      box->color = bought ? kOwnedTint : kPriceTint;
  }
}

void MaterialBag::Open() {
  if (m_title) m_title->text = Text("simplepopup173_title");
  if (m_closeText) m_closeText->text = Text("button_0017");
  gameObject()->SetActive(true);
  // Rows are created with empty labels, so making them has to come before the refresh that fills
  // them.
  Make_Rows();
  Refresh_Rows();
  engine::Log::Info("MaterialBag: opened for slot " + std::to_string(StoreManager::instance()->m_displayIndex));
}

// Serves both the close button and a successful Pick, so the add buttons come back and
// m_isOpenForDisplay is cleared either way.
void MaterialBag::Close() {
  gameObject()->SetActive(false);
  StoreManager::instance()->m_isOpenForDisplay = false;
  if (Kitchen_Display* display = ShownDisplay()) display->Set_AllAddButton(true);
  engine::Log::Info("MaterialBag: closed");
}

bool MaterialBag::IsOpen() const { return gameObject()->activeSelf(); }

bool MaterialBag::Buy(ItemManager::ItemInfo* info) {
  ItemManager* items = ItemManager::instance();
  const int price = info->m_iPriceDollar;
  // Money equal to the price is enough: 500 against a price of 500 buys the item and leaves 0.
  if (items->Dollar() < price) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0001");
    engine::Log::Info("MaterialBag: " + info->m_strVariableName + " costs " + std::to_string(price) + ", too little money");
    return false;
  }
  items->Dollar(items->Dollar() - price);
  // Adding marks the record bought and saves it.
  items->Add_Item(info, 1);
  engine::Log::Info("MaterialBag: bought " + info->m_strVariableName + " for " + std::to_string(price));
  return true;
}

// Everything that can be ruled out beforehand, a missing display or a material already placed, is
// tested before Buy, so no money is taken in those cases. On each false return the bag stays open
// for another choice.
bool MaterialBag::Pick(ItemManager::ItemInfo* info) {
  if (!info) return false;
  Kitchen_Display* display = ShownDisplay();
  if (!display) {
    engine::Log::Error("MaterialBag: no kitchen display to place " + info->m_strVariableName + " on");
    return false;
  }
  // The displays hold a material once; the player moves it in relocate mode instead.
  if (display->Is_Contain(info->m_iItemCode)) {
    PopupManager::instance()->Initiate_ToastPopup(kDuplicateToast);
    engine::Log::Info("MaterialBag: " + info->m_strVariableName + " is already on a display");
    return false;
  }
  // An owned material skips the payment and goes straight to placement.
  if (!info->m_isBuying && !Buy(info)) return false;
  // Done before the placement, because a refusal leaves the bag open and the row just paid for
  // must already show as owned.
  Refresh_Rows();
  const int slot = StoreManager::instance()->m_displayIndex;
  // Refuses a cold material on a shelf, with its own toast; the bought one stays owned.
  if (!display->Display_Menu(slot, info->m_iItemCode)) {
    engine::Log::Info("MaterialBag: " + info->m_strVariableName + " refused by display " +
                      std::to_string(display->CurrentDisplay()) + " slot " + std::to_string(slot));
    return false;
  }
  engine::Log::Info("MaterialBag: placed " + info->m_strVariableName + " on display " +
                    std::to_string(display->CurrentDisplay()) + " slot " + std::to_string(slot));
  // A new material may make new teas orderable.
  if (Area_Kitchen* kitchen = Area_Kitchen::Get()) kitchen->Initialize_Recipe();
  // Closed only after the display has accepted the item.
  Close();
  return true;
}

// Compares the item's variable name, not the button's object name with its "Item_" prefix.
engine::Button* MaterialBag::Row(const std::string& variableName) const {
  for (const RowRef& row : m_rows)
    if (row.info->m_strVariableName == variableName) return row.button.get();
  return nullptr;
}

}  // namespace game
