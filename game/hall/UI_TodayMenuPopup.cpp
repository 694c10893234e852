/*
 * Builds and runs the popup where the player spends a ticket to feature one tea. Opening it resets
 * the choice and fills a list of teas from the recipes; tapping a tea or the no-tea button goes
 * through Select_Menu, which sets the confirm button's look and m_selectMenuCode, and
 * OnClick_Confirm acts on that code alone. The code has three kinds of value: 0 for nothing to
 * confirm, kNoTea for clearing the menu, and anything else for a tea. The scroll list draws from
 * m_itemCodes through GetCellCount and SetCell, so RefreshSlot has to follow each change to it.
 */
#include "game/hall/UI_TodayMenuPopup.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/UIManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/TodayMenuController.h"
#include "game/hall/UI_Title.h"
#include "game/hall/UI_TodayMenu_CategoryButton.h"
#include "game/hall/UI_Today_Howto.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"
#include "game/story/BookItem.h"
#include "game/story/ButtonBookItem.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/CloseButton.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/NewIcon.h"
#include "game/widgets/RecycleScrollRect.h"
#include "game/widgets/HowtoButton.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;

// Anchors as fractions of the parent, with y running upward: an offset of -150 from the top hangs
// below it, and one of 200 from the bottom stands above it.
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr Color kBrown{0.31f, 0.25f, 0.2f, 1.0f};

// The teas of events and stories that must not be featured.
constexpr std::array<const char*, 10> kSpecialTeas = {"HeartTea_1",     "BraveTea_1",     "BraveTea_2",  "SupportTea_1",
                                                      "SupportTea_2",   "SincerityTea_1", "SincerityTea_2",
                                                      "NothingTea1",    "NothingTea2",    "NothingTea3"};

std::vector<int> OrderableNow() {
  // Without a first hall the list is empty, so every tea then counts as not orderable.
  auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
  return hall ? hall->Get_OrderMenu() : std::vector<int>{};
}

bool Orderable(int code) {
  // Asks the hall afresh on each call. Make_List fetches the list once instead, since it tests
  // many teas in a row.
  const std::vector<int> list = OrderableNow();
  return std::find(list.begin(), list.end(), code) != list.end();
}

engine::Button* AddButton(GameObject* parent, const std::string& name, const std::string& label, Vector2 size,
                          Vector2 anchor, Vector2 at) {
  engine::Button* b = UiBuilder::CreateButton(parent, name, label, size);
  UiBuilder::Place(UiBuilder::RectOf(b), anchor, at);
  return b;
}

// One list cell: a book item with its picture, name, "new" badge and selection frame.
GameObject* CellTemplate() {
  // Made without a parent, because it is only the pattern handed to the scroll list in Layout.
  engine::RectTransform* rt = UiBuilder::CreateRect(nullptr, "TeaCell", {240.0f, 280.0f});
  GameObject* cell = rt->gameObject();
  engine::Image* body = UiBuilder::CreateImage(cell, "Body", Color{1.0f, 0.97f, 0.9f, 1.0f}, {230.0f, 270.0f});
  FramePicture::Dress(body, "panel_card", body->color);
  UiBuilder::Fill(UiBuilder::RectOf(body), 5, 5, 5, 5);
  // Fully transparent; it puts a graphic on the cell object itself, where the button is, across
  // the whole cell.
  cell->AddComponent<engine::Image>()->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
  cell->AddComponent<engine::Button>();
  auto* item = cell->AddComponent<ButtonBookItem>();
  item->m_bookItem = cell->AddComponent<BookItem>();
  item->m_beverageImage = UiBuilder::CreateImage(cell, "Image", Color::white(), {170.0f, 170.0f});
  item->m_beverageImage->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(item->m_beverageImage.get()), kTop, {0.0f, -20.0f});
  item->m_name = UiBuilder::CreateText(cell, "Name", "", 30, TextAnchor::MiddleCenter, {230.0f, 70.0f});
  item->m_name->raycastTarget = false;
  item->m_name->color = kBrown;
  UiBuilder::Place(UiBuilder::RectOf(item->m_name.get()), kBottom, {0.0f, 15.0f});
  engine::Image* select = UiBuilder::CreateImage(cell, "Select", Color{1.0f, 0.55f, 0.2f, 0.35f}, {240.0f, 280.0f});
  FramePicture::Dress(select, "panel_card", select->color);
  select->raycastTarget = false;
  item->m_select = select->gameObject();
  item->m_select->SetActive(false);
  engine::Image* badge = UiBuilder::CreateImage(cell, "New", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "badge_new"), {40.0f, 40.0f});
  badge->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(badge), {1.0f, 1.0f}, {-10.0f, -10.0f});
  badge->gameObject()->AddComponent<NewIcon>();
  // The badge starts inactive, so SetCell has to include inactive children when it looks for it.
  badge->gameObject()->SetActive(false);
  return cell;
}

}  // namespace

UI_TodayMenuPopup* UI_TodayMenuPopup::Layout(GameObject* parent) {
  // Everything is created and wired here, and the popup is left inactive until Init_TodayMenu. The
  // listeners keep plain pointers to the popup or its parts, which is sound as long as the buttons
  // live under the same object.
  engine::Image* frame = UiBuilder::CreateImage(parent, "TodayMenuPopup", Color{0.98f, 0.93f, 0.84f, 1.0f}, {980.0f, 1560.0f});
  FramePicture::Dress(frame, "popup_bg");
  UiBuilder::Place(UiBuilder::RectOf(frame), kCentre, {0.0f, 0.0f});
  GameObject* go = frame->gameObject();
  auto* popup = go->AddComponent<UI_TodayMenuPopup>();

  popup->m_titleText = UiBuilder::CreateText(go, "Title", "", 54, TextAnchor::MiddleCenter, {800.0f, 100.0f});
  popup->m_titleText->bold = true;
  popup->m_titleText->color = kBrown;
  UiBuilder::Place(UiBuilder::RectOf(popup->m_titleText.get()), kTop, {0.0f, -30.0f});
  engine::Button* close = AddButton(go, "Close", "X", {100.0f, 100.0f}, {1.0f, 1.0f}, {-20.0f, -20.0f});
  CloseButton::Restyle(close);
  close->onClick.AddListener([popup] { popup->OnClick_Close(); });
  engine::Button* howto = AddButton(go, "Howto", "?", {100.0f, 100.0f}, {0.0f, 1.0f}, {20.0f, -20.0f});
  HowtoButton::Restyle(howto);
  howto->onClick.AddListener([popup] { popup->OnClick_Howto(); });

  // The tea panel: the name's grandparent, shown or hidden as a whole.
  engine::Image* panel = UiBuilder::CreateImage(go, "TeaPanel", Color{1.0f, 0.98f, 0.94f, 1.0f}, {900.0f, 260.0f});
  FramePicture::Dress(panel, "panel_card", panel->color);
  UiBuilder::Place(UiBuilder::RectOf(panel), kTop, {0.0f, -150.0f});
  // This extra level matters: TeaPanel goes two parents up from the name. With the name directly
  // under the panel it would reach the whole popup, and hiding the tea panel would close
  // everything.
  engine::RectTransform* info = UiBuilder::CreateRect(panel->gameObject(), "Info", {900.0f, 260.0f});
  popup->m_teaImage = UiBuilder::CreateImage(panel->gameObject(), "TeaImage", Color::white(), {220.0f, 220.0f});
  UiBuilder::Place(UiBuilder::RectOf(popup->m_teaImage.get()), {0.0f, 0.5f}, {30.0f, 0.0f});
  popup->m_teaName = UiBuilder::CreateText(info->gameObject(), "TeaName", "", 46, TextAnchor::MiddleLeft, {560.0f, 100.0f});
  popup->m_teaName->color = kBrown;
  UiBuilder::Place(UiBuilder::RectOf(popup->m_teaName.get()), {1.0f, 0.5f}, {-60.0f, 0.0f});

  // The tabs; "all" first, as the popup highlights the first one on opening.
  const char* keys[] = {"all", "Hot", "Ice", "Season"};
  // Four tabs 220 wide at steps of 230, so their centres fall at -345, -115, 115 and 345, even
  // about the middle with gaps of 10.
  for (int i = 0; i < 4; ++i) {
    engine::Button* tab = AddButton(go, std::string("Category_") + keys[i], keys[i], {220.0f, 90.0f}, kTop,
                                    {-345.0f + 230.0f * static_cast<float>(i), -430.0f});
    auto* cat = tab->gameObject()->AddComponent<UI_TodayMenu_CategoryButton>();
    // The keys must keep the spelling that Make_List compares; an unknown key would filter nothing
    // and act like "all".
    cat->m_context = keys[i];
    cat->m_text = tab->gameObject()->GetComponentInChildren<engine::Text>(true);
    cat->ChangeColor_Default();
    tab->onClick.AddListener([cat] { cat->OnClick_Category(); });
    popup->m_buttons.push_back(cat);
  }

  RecycleScrollRect* list = RecycleScrollRect::Layout(go, "List", {920.0f, 700.0f}, CellTemplate());
  UiBuilder::Place(UiBuilder::RectOf(list), kTop, {0.0f, -540.0f});
  list->IsGrid = true;
  // Three cells of 240 with two gaps of 50 take 820, which fits the list's width of 920.
  list->Segment = 3;
  list->Padding = {20.0f, 10.0f};
  list->Spacing = {50.0f, 20.0f};
  popup->m_scrollRect = list;

  engine::Image* ticket = UiBuilder::CreateImage(go, "Ticket", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_todaymenu"), {70.0f, 70.0f});
  UiBuilder::Place(UiBuilder::RectOf(ticket), kBottom, {-380.0f, 200.0f});
  popup->m_itemCount = UiBuilder::CreateText(go, "ItemCount", "0", 40, TextAnchor::MiddleLeft, {200.0f, 70.0f});
  popup->m_itemCount->color = kBrown;
  UiBuilder::Place(UiBuilder::RectOf(popup->m_itemCount.get()), kBottom, {-240.0f, 200.0f});
  engine::Button* nonTea = AddButton(go, "NonTea", "", {300.0f, 110.0f}, kBottom, {-260.0f, 50.0f});
  if (auto* label = nonTea->gameObject()->GetComponentInChildren<engine::Text>(true)) label->text = "-";
  nonTea->onClick.AddListener([popup] { popup->OnClick_NonTea(); });
  popup->m_button = ButtonPopup::Layout(go, "Confirm", {460.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(popup->m_button.get()), kBottom, {170.0f, 40.0f});
  popup->m_button->onClick.AddListener([popup] { popup->OnClick_Confirm(); });

  engine::Image* page = UiBuilder::CreateImage(go, "Howto", Color{1.0f, 1.0f, 0.97f, 1.0f}, {900.0f, 1200.0f});
  FramePicture::Dress(page, "popup_bg");
  UiBuilder::Place(UiBuilder::RectOf(page), kCentre, {0.0f, 0.0f});
  auto* how = page->gameObject()->AddComponent<UI_Today_Howto>();
  how->m_title = UiBuilder::CreateText(page->gameObject(), "Title", "", 48, TextAnchor::MiddleCenter, {800.0f, 100.0f});
  how->m_title->color = kBrown;
  UiBuilder::Place(UiBuilder::RectOf(how->m_title.get()), kTop, {0.0f, -40.0f});
  how->m_context = UiBuilder::CreateText(page->gameObject(), "Context", "", 36, TextAnchor::UpperLeft, {800.0f, 900.0f});
  how->m_context->color = kBrown;
  UiBuilder::Place(UiBuilder::RectOf(how->m_context.get()), kTop, {0.0f, -170.0f});
  engine::Button* pageClose = AddButton(page->gameObject(), "Close", "X", {100.0f, 100.0f}, {1.0f, 1.0f}, {-20.0f, -20.0f});
  CloseButton::Restyle(pageClose);
  GameObject* pageGo = page->gameObject();
  // Closes the how-to page only; the popup beneath stays open.
  pageClose->onClick.AddListener([pageGo] { pageGo->SetActive(false); });
  popup->m_howto = pageGo;
  pageGo->SetActive(false);

  go->SetActive(false);
  return popup;
}

// RefreshSlot does nothing while the popup is hidden, so the list is reloaded when it comes into
// view.
void UI_TodayMenuPopup::OnEnable() { RefreshSlot(); }

void UI_TodayMenuPopup::Update() {
  PopupManager* popups = PopupManager::instance();
  if (!popups->BackKeyUp()) return;
  // Another open popup or the store comes first. The key is left untaken in that case, so that
  // they can still use it.
  if (!popups->IsTurnOff_All() || !StoreManager::instance()->IsTurnOff_All()) return;
  popups->Take_BackKey();
  // One press closes one layer: the how-to page if it is open, otherwise the popup.
  if (m_howto && m_howto->activeSelf()) {
    m_howto->SetActive(false);
    return;
  }
  gameObject()->SetActive(false);
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(false);
}

engine::GameObject* UI_TodayMenuPopup::TeaPanel() const {
  if (!m_teaName) return nullptr;
  // Walks from the name up through "Info" to the panel, and gives null if either parent is absent.
  engine::Transform* parent = m_teaName->transform()->parent();
  engine::Transform* grand = parent ? parent->parent() : nullptr;
  return grand ? grand->gameObject() : nullptr;
}

void UI_TodayMenuPopup::ShowTea(int itemCode) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  // A code without an item hides the panel and leaves the old name and picture in it, unseen.
  if (GameObject* panel = TeaPanel()) panel->SetActive(info != nullptr);
  if (!info) return;
  if (m_teaName) m_teaName->text = info->m_strKorName;
  if (m_teaImage)
    m_teaImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, info->m_strMainSpriteName);
}

void UI_TodayMenuPopup::RefreshTitle() {
  // The title is looked up among the parents, inactive ones included. A popup placed elsewhere has
  // none, and then nothing is refreshed.
  if (UI_Title* title = GetComponentInParent<UI_Title>(true)) title->Refresh();
}

void UI_TodayMenuPopup::Init_TodayMenu(int menuCode) {
  // Activation comes first, since RefreshSlot returns early on a hidden popup.
  gameObject()->SetActive(true);
  PopupManager* popups = PopupManager::instance();
  if (m_titleText) m_titleText->text = popups->GetOutputContext("system_0349");
  m_buttonText.clear();
  m_buttonStyle = "button_null";
  if (m_button) m_button->Initiate(popups->GetOutputContext("toast_0079"), "", m_buttonStyle, "");
  RefreshSlot();
  Make_List("all");
  // Make_List sets all tabs back to their default colour, so the highlight must come after it. The
  // first tab is "all", matching the list just made.
  if (!m_buttons.empty() && m_buttons.front()) m_buttons.front()->ChangeColor_Select();
  if (m_itemCount) m_itemCount->text = "0";
  Refresh_ItemCount();
  // Nothing is chosen yet, so pressing confirm now only brings up a toast.
  m_selectMenuCode = 0;
  if (ItemManager::instance()->Get_ItemInfo(menuCode)) {
    ShowTea(menuCode);
  } else {
    if (GameObject* panel = TeaPanel()) panel->SetActive(false);
    // A code that is no item is stored as 0, so no tea in the list is taken for the current one.
    menuCode = 0;
  }
  m_menuCode = menuCode;
  // The first refresh drew the list as it was before Make_List, so the cells are loaded again with
  // the new codes.
  RefreshSlot();
  engine::Log::Info("UI_TodayMenuPopup: opened on " + std::to_string(menuCode));
}

void UI_TodayMenuPopup::Make_List(const std::string& category) {
  for (auto& b : m_buttons)
    if (b) b->ChangeColor_Default();
  TodayMenuController* menu = TodayMenuController::instance();
  const auto& recipes = menu->Get_Dict();
  const std::vector<int> orderable = OrderableNow();
  m_itemCodes.clear();
  SaveManager* save = SaveManager::instance();
  ItemManager* items = ItemManager::instance();
  // The display order comes from m_recipeOrder, while the dictionary supplies the details; a code
  // missing from the dictionary is passed over.
  for (int code : menu->m_recipeOrder) {
    auto it = recipes.find(code);
    if (it == recipes.end()) continue;
    // Only teas entered in the player's tea book are offered, and the special event and story teas
    // are left out.
    if (!save->Book_Contain(SaveManager::m_strBookTea, code) || !CanTodayMenu(code)) continue;
    // A code that occurs twice in the order is listed once, at its first place.
    if (std::any_of(m_itemCodes.begin(), m_itemCodes.end(), [code](const auto& p) { return p.first == code; })) continue;
    if (category == "Hot" && !it->second.m_isHot) continue;
    // There is no mark of its own for iced teas: each tea not marked hot belongs to "Ice".
    if (category == "Ice" && it->second.m_isHot) continue;
    if (category == "Season") {
      ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
      // The season tab goes by the item's note, which must contain "SP_" somewhere. A tea without
      // item data cannot show this and is skipped.
      if (!info || info->m_strNote.find("SP_") == std::string::npos) continue;
    }
    // A tea that cannot be ordered now is still listed, with false beside its code, so that
    // SetCell can tint it.
    AddItem(code, std::find(orderable.begin(), orderable.end(), code) != orderable.end());
  }
}

void UI_TodayMenuPopup::Change_Category(const std::string& category) {
  RefreshSlot();
  // This also resets the colour of all tabs, so a highlight set before the call is lost.
  Make_List(category);
  // Make_List changes only the codes; the cells follow with this reload.
  RefreshSlot();
}

void UI_TodayMenuPopup::Select_Menu(int itemCode) {
  // Clears the frames of earlier choices, so that two cells are not marked at once.
  Reset_Select();
  PopupManager* popups = PopupManager::instance();
  ItemManager* items = ItemManager::instance();
  std::string style;
  if (items->Get_ItemInfo(itemCode)) {
    ShowTea(itemCode);
    ItemManager::ItemInfo* ticket = items->Get_ItemInfo(kTicket);
    // If the ticket has no item data, its code name stands in for the display name.
    const std::string ticketName = ticket ? ticket->m_strKorName : kTicket;
    m_buttonText = TextFormat::Format(popups->GetOutputContext("system_0298"), {ticketName + " x1 "});
    style = "button_green";
    m_selectMenuCode = itemCode;
    // The tea already featured, or one the hall cannot serve, is shown in the panel but cannot be
    // confirmed: the button goes to its null style and the choice back to 0. With menu 12 running,
    // picking 12 again ends here.
    if (itemCode == m_menuCode || !Orderable(itemCode)) {
      style = "button_null";
      m_selectMenuCode = 0;
    }
  } else {
    if (GameObject* panel = TeaPanel()) panel->SetActive(false);
    m_buttonText.clear();
    style = "button_green";
    // Any code without an item lands here, above all the kNoTea of OnClick_NonTea. The price text
    // is empty because clearing the menu takes no ticket.
    m_selectMenuCode = kNoTea;
  }
  m_buttonStyle = style;
  if (m_button) m_button->Initiate(popups->GetOutputContext("toast_0079"), m_buttonText, style, "icon_todaymenu");
}

void UI_TodayMenuPopup::OnClick_NonTea() { Select_Menu(kNoTea); }

void UI_TodayMenuPopup::OnClick_Confirm() {
  PopupManager* popups = PopupManager::instance();
  ItemManager* items = ItemManager::instance();
  using ATLAS = ResourceManager::ATLAS;
  // Clearing is asked about first and needs no ticket, so it is handled before the ticket is
  // looked up.
  if (m_selectMenuCode == kNoTea) {
    popups->Initiate_SimplePopup("simplepopup88", nullptr, [this] { Set_Empty(); }, ATLAS::Icon, "", 0, std::string());
  } else if (m_selectMenuCode == 0) {
    popups->Initiate_ToastPopup("toast_0230");
  } else if (ItemManager::ItemInfo* ticket = items->Get_ItemInfo(kTicket)) {
    // Too few tickets leads to an offer to visit the store instead of a purchase here.
    if (ticket->m_iItemCount < 1) {
      popups->Initiate_SimplePopup("simplepopup87", nullptr, [this] { GoToStore(); }, ATLAS::Icon, "", 0, std::string());
    } else if (TodayMenuController::instance()->MENU() == 0) {
      Select_Comfirm();
    } else {
      ItemManager::ItemInfo* tea = items->Get_ItemInfo(m_selectMenuCode);
      popups->Initiate_SimplePopup("simplepopup89", nullptr, [this] { Select_Comfirm(); }, ATLAS::Icon, "", 0,
                                   tea ? tea->m_strKorName : std::string());
    }
  }
  // The answers to the popups above may come later, so Select_Comfirm and Set_Empty refresh the
  // title again themselves.
  RefreshTitle();
}

void UI_TodayMenuPopup::Select_Comfirm() {
  // Copied first, because Init_TodayMenu below sets m_selectMenuCode back to 0 while the code is
  // still needed for the log.
  const int code = m_selectMenuCode;
  m_menuCode = code;
  TodayMenuController::instance()->Save_Menu(code, TodayMenuController::m_time);
  Init_TodayMenu(code);
  // The ticket is taken after the menu is saved. Init_TodayMenu has already written the old count,
  // so it is written again: 3 tickets then read 2.
  ItemManager::instance()->Remove_Item(ItemManager::instance()->Get_ItemInfo(kTicket), 1);
  Refresh_ItemCount();
  gameObject()->SetActive(false);
  PopupManager::instance()->Start_PeverEffect_TodayMenu();
  RefreshTitle();
  engine::Log::Info("UI_TodayMenuPopup: today's menu set to " + std::to_string(code));
}

void UI_TodayMenuPopup::Set_Empty() {
  // Code 0 with no time left stands for no menu. It is saved before the title is refreshed,
  // because the title picks its button from the remaining time.
  TodayMenuController::instance()->Save_Menu(0, 0.0f);
  RefreshTitle();
  gameObject()->SetActive(false);
  engine::Log::Info("UI_TodayMenuPopup: today's menu cleared");
}

void UI_TodayMenuPopup::GoToStore() {
  StoreManager* store = StoreManager::instance();
  // The steps go from wide to narrow: the shop, its category, the subcategory, then the scroll
  // position of the ticket. This popup stays open behind, and its back key handling waits until
  // the store is closed.
  store->Open_Shop(ItemManager::SHOP_TYPE::currency);
  store->ChangeCategory("Item2");
  store->ChangeSubCategory("Item2", "c_tea");
  store->ChangeScrollValue_ItemName_currency(kTicket);
}

void UI_TodayMenuPopup::Refresh_ItemCount() {
  ItemManager::ItemInfo* ticket = ItemManager::instance()->Get_ItemInfo(kTicket);
  // Without item data for the ticket the text stays as it was, which after opening is "0".
  if (ticket && m_itemCount) m_itemCount->text = std::to_string(ticket->m_iItemCount);
}

bool UI_TodayMenuPopup::CanTodayMenu(int itemCode) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  // A code without item data is let through, as there is no name to compare. The special teas are
  // matched by variable name, not by code.
  if (!info) return true;
  return std::none_of(kSpecialTeas.begin(), kSpecialTeas.end(),
                      [info](const char* name) { return info->m_strVariableName == name; });
}

void UI_TodayMenuPopup::AddItem(int itemCode, bool canOrder) { m_itemCodes.emplace_back(itemCode, canOrder); }

int UI_TodayMenuPopup::GetCellCount() { return static_cast<int>(m_itemCodes.size()); }

void UI_TodayMenuPopup::SetCell(engine::RectTransform* cell, int index) {
  // An index outside the present list is ignored, which covers a request made after the list
  // became shorter.
  if (!cell || index < 0 || index >= GetCellCount()) return;
  const auto& [code, canOrder] = m_itemCodes[static_cast<size_t>(index)];
  if (NewIcon* badge = cell->gameObject()->GetComponentInChildren<NewIcon>(true)) badge->IsActive(false);
  auto* item = cell->gameObject()->GetComponent<ButtonBookItem>();
  auto* book = cell->gameObject()->GetComponent<BookItem>();
  if (!item || !book) return;
  // The same cell object can be reused for another tea, so the badge, picture, selection and tint
  // are all set anew. Both tint cases are written out because a cell last used for a tea that
  // cannot be ordered would otherwise stay tinted.
  book->SetItemInfo(code, true);
  item->Reset_Select();
  if (canOrder) {
    item->Reset_ItemTint();
  } else {
    item->Set_ItemTint();
  }
}

void UI_TodayMenuPopup::RefreshSlot() {
  // Init_TodayMenu, Change_Category and OnEnable all call this freely; on a hidden popup, or
  // without a list, it does nothing.
  if (!gameObject()->activeInHierarchy() || !m_scrollRect) return;
  // Hands this popup to the list as the source of its cells before the reload asks for their count
  // and contents.
  m_scrollRect->DoAwake(this);
  m_scrollRect->ClearCache();
  m_scrollRect->ReloadData();
}

void UI_TodayMenuPopup::Reset_Select() {
  if (!m_scrollRect) return;
  // Only active cells are visited. A hidden one is reset by SetCell when it is filled again.
  for (ButtonBookItem* item : m_scrollRect->gameObject()->GetComponentsInChildren<ButtonBookItem>(false)) item->Reset_Select();
}

void UI_TodayMenuPopup::OnClick_Howto() {
  if (m_howto) m_howto->SetActive(true);
}

void UI_TodayMenuPopup::OnClick_Close() { gameObject()->SetActive(false); }

bool UI_TodayMenuPopup::IsTurnOff_UI() const {
  // The page is tested first, by its own active flag, so an open page counts as open whatever the
  // popup's flag says.
  if (m_howto && m_howto->activeSelf()) return false;
  return !gameObject()->activeSelf();
}

}  // namespace game
