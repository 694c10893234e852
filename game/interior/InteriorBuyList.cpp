/*
 * Builds the buy window in code and then drives it. An open call checks the layout with the
 * manager, copies the installing items, and makes one slot per entry that still has to be paid
 * for; with no slot made, the window hides again and the result is handed on at once. Otherwise
 * the slots' check marks and the totals in m_popup decide what OnClick_Buy pays for. Both ways out
 * end in either the stored callback or the manager's Add_Own_Interior_By_List followed by
 * Leave_Mode. Hiding the window destroys its slots, so each opening has to fill the lists again.
 */
#include "game/interior/InteriorBuyList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/data/InteriorShopData.h"
#include "game/data/TableReader.h"
#include "game/interior/InteriorBuyListPopup.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/InteriorModeUI.h"
#include "game/interior/InteriorShop_Table.h"
#include "game/interior/Item_BuyListSlot.h"
#include "game/interior/Item_Interior.h"
#include "game/popup/PopupManager.h"
#include "game/store/CurrencyItemPurchase.h"
#include "game/store/StoreManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/ScrollbarLayout.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;
using Type = InteriorManager::InteriorType;

namespace {

// Inside this namespace the plain name Text means this lookup, which is why the label type is
// written engine::Text throughout.
std::string Text(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

// A shop row's price text is for sale unless it is "0"; an empty one counts as for sale at 0.
bool Priced(int code) {
  // A code without a shop row counts as not for sale, so it never gets a slot.
  const InteriorShopData* row = StoreManager::instance()->Get_InteriorShopData(code);
  return row && row->price != "0";
}

// Null entries are skipped, so a list with gaps still gives the number of live items with this
// code.
int Count(const std::vector<Item_Interior*>& list, int code) {
  return static_cast<int>(std::count_if(list.begin(), list.end(), [code](const Item_Interior* i) { return i && i->ITEM_CODE() == code; }));
}

}  // namespace

// The component sits on the same object that becomes m_window, so showing and hiding the window
// switches the object that carries this component. Fields are set before the object is hidden and
// returned, and Start binds the listeners to them later.
InteriorBuyList* InteriorBuyList::Layout(GameObject* parent) {
  GameObject* go = GameObject::Create("BuyList", parent, true);
  UiBuilder::Fill(UiBuilder::RectOf(go));
  auto* list = go->AddComponent<InteriorBuyList>();
  // The dim backdrop holds taps off the hall while the list is open.
  engine::Image* dim = UiBuilder::CreateImage(go, "Dim", engine::Color{0.0f, 0.0f, 0.0f, 0.55f}, {1080.0f, 1920.0f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  engine::Image* box = UiBuilder::CreatePanel(go, "Box", {960.0f, 1400.0f}, engine::Color{0.96f, 0.91f, 0.82f, 1.0f});
  UiBuilder::Place(UiBuilder::RectOf(box), {0.5f, 0.5f}, {0.0f, -40.0f});
  GameObject* b = box->gameObject();
  const engine::Color ink{0.31f, 0.24f, 0.2f, 1.0f};
  engine::Text* title = UiBuilder::CreateText(b, "Title", Text("system_0701"), 52, engine::TextAnchor::MiddleCenter, {700.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(title), {0.5f, 1.0f}, {0.0f, -30.0f});
  title->color = ink;
  engine::Toggle* all = UiBuilder::CreateToggle(b, "ChooseAll", Text("system_0702"), {400.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(all), {0.0f, 1.0f}, {40.0f, -140.0f});
  if (engine::Transform* label = all->transform()->Find("Label")) {
    if (auto* t = label->gameObject()->GetComponent<engine::Text>()) t->color = ink;
  }
  // The slots scroll inside their frame, however many there are.
  GameObject* scroll = UiBuilder::CreateRect(b, "Slots", {900.0f, 960.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(scroll), {0.5f, 1.0f}, {0.0f, -240.0f});
  auto* view = scroll->AddComponent<engine::ScrollRect>();
  view->horizontal = false;
  GameObject* viewport = UiBuilder::CreateRect(scroll, "Viewport", {900.0f, 960.0f})->gameObject();
  UiBuilder::Fill(UiBuilder::RectOf(viewport));
  viewport->AddComponent<engine::Image>()->color = engine::Color::clear();
  viewport->AddComponent<engine::RectMask2D>();
  // The content hangs from the top edge of the viewport: the anchors stretch it to the viewport's
  // width, the pivot is at the top, and the fitter below sets its height from the slots. More
  // slots therefore make it grow downward.
  engine::RectTransform* root = UiBuilder::CreateRect(viewport, "Content", {900.0f, 0.0f});
  root->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  root->setPivot({0.5f, 1.0f});
  root->setSizeDelta({0.0f, 0.0f});
  root->setAnchoredPosition({0.0f, 0.0f});
  auto* layout = root->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 10.0f;
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  // With control and expansion off, each slot keeps the size its own layout gave it and the group
  // only stacks them, 10 apart.
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  root->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  view->setContent(root);
  view->setViewport(UiBuilder::RectOf(viewport));
  view->setVerticalScrollbar(ScrollbarLayout::BuildVertical(scroll, 12.0f));
  // The template is parented to the box and not to the scrolling content, so the layout group does
  // not place it and Clear_Slots does not destroy it. It stays hidden; Make_Slot switches on the
  // copies.
  Item_BuyListSlot* slot = Item_BuyListSlot::Layout(b, "SlotTemplate");
  slot->gameObject()->SetActive(false);
  // The totals: the count, then hearts and dollars with their icons.
  GameObject* totals = UiBuilder::CreateRect(b, "Totals", {900.0f, 110.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(totals), {0.5f, 0.0f}, {0.0f, 260.0f});
  auto* popup = totals->AddComponent<InteriorBuyListPopup>();
  engine::Text* count = UiBuilder::CreateText(totals, "Count", "", 34, engine::TextAnchor::MiddleLeft, {380.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(count), {0.0f, 0.5f}, {30.0f, 0.0f});
  ResourceManager* res = ResourceManager::instance();
  // Puts an icon at x and its amount 120 to the right, so hearts sit at 10 and 130 and dollars at
  // 240 and 360. The text is returned because the totals component has to rewrite it.
  auto money = [&](const char* name, const char* icon, float x) {
    engine::Image* image = UiBuilder::CreateImage(totals, std::string(name) + "Icon", res->Get_Sprite(ResourceManager::ATLAS::Icon, icon, false), {56.0f, 56.0f});
    UiBuilder::Place(UiBuilder::RectOf(image), {0.5f, 0.5f}, {x, 0.0f});
    image->raycastTarget = false;
    engine::Text* t = UiBuilder::CreateText(totals, name, "0.00", 34, engine::TextAnchor::MiddleLeft, {170.0f, 80.0f});
    UiBuilder::Place(UiBuilder::RectOf(t), {0.5f, 0.5f}, {x + 120.0f, 0.0f});
    t->color = ink;
    return t;
  };
  popup->m_heartCostText = money("Heart", "icon_cash", 10.0f);
  popup->m_dollarCostText = money("Dollar", "icon_money", 240.0f);
  count->color = ink;
  popup->m_countText = count;
  ButtonPopup* close = ButtonPopup::Layout(b, "Close", {320.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {0.5f, 0.0f}, {-190.0f, 110.0f});
  // Only the close button gets its look here. The buy button's look depends on the count, so
  // Style_Button sets it when the window is first shown.
  close->Initiate(Text("button_0017"), "", "button_normal", "");
  ButtonPopup* buy = ButtonPopup::Layout(b, "Buy", {320.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(buy), {0.5f, 0.0f}, {190.0f, 110.0f});
  list->m_window = go;
  list->m_slot = slot;
  list->m_root = root->gameObject();
  list->m_button = buy;
  list->m_closeButton = close;
  list->m_popup = popup;
  list->m_chooseEverythingToggle = all;
  go->SetActive(false);
  return list;
}

// A copied window starts with references to the parts of its source; each one is swapped for the
// matching part of the copy, or the copy would drive the source's window.
void InteriorBuyList::RemapReferences(const engine::CloneMap& map) {
  m_window = map.Map(m_window.get());
  m_slot = map.Map(m_slot.get());
  m_root = map.Map(m_root.get());
  m_button = map.Map(m_button.get());
  m_closeButton = map.Map(m_closeButton.get());
  m_popup = map.Map(m_popup.get());
  m_chooseEverythingToggle = map.Map(m_chooseEverythingToggle.get());
}

void InteriorBuyList::Start() {
  // The listeners hold a Ref and test it before use, so a click that arrives after this component
  // is destroyed does nothing.
  engine::Ref<InteriorBuyList> self(this);
  if (m_button) m_button->onClick.AddListener([self] { if (self) self->OnClick_Buy(); });
  if (m_closeButton) m_closeButton->onClick.AddListener([self] { if (self) self->OnClick_Close(); });
  if (m_chooseEverythingToggle) m_chooseEverythingToggle->onValueChanged.AddListener([self](bool) { if (self) self->Toggle_ChooseEverything(); });
}

void InteriorBuyList::Update() {
  // The back key closes the list, the edit mode staying on.
  if (!IsOpen()) return;
  PopupManager* popups = PopupManager::instance();
  // The key is used only when IsTurnOff_All holds as well; otherwise it is left untaken for others
  // to handle.
  if (!popups->BackKeyUp() || !popups->IsTurnOff_All()) return;
  popups->Take_BackKey();
  OnClick_Close();
}

bool InteriorBuyList::IsOpen() const { return m_window && m_window->activeSelf(); }

void InteriorBuyList::Show(bool on) {
  if (!m_window) return;
  m_window->SetActive(on);
  // The first showing styles the buy button once. After that, ResetPopupData and the two total
  // changes restyle it whenever the count moves.
  if (on && !m_styled) {
    m_styled = true;
    Style_Button();
  }
  // The item and code lists go together with their slots, so nothing may rely on Interiors() or
  // Decos() after the window is hidden.
  if (!on) Clear_Slots();
}

void InteriorBuyList::Style_Button() {
  // The limit matches the guard in OnClick_Buy: from one checked slot on, the button is green and
  // buying goes ahead. This changes only the look; the click itself is stopped there.
  const bool any = !m_popup || m_popup->GetCount() > 0;
  if (m_button) m_button->Initiate(Text("toast_0053"), "", any ? "button_green" : "button_null", "");
}

// At most one of the two amounts is set. A row with price "250" and pricetype "dollar" gives
// dollar 250, which the totals show as 2.50, and heart 0. A missing row, another pricetype or a
// text that is no whole number costs nothing.
InteriorBuyList::Cost InteriorBuyList::CostOf(int itemCode) {
  Cost cost;
  const InteriorShopData* row = StoreManager::instance()->Get_InteriorShopData(itemCode);
  if (!row) return cost;
  const float price = static_cast<float>(TableReader::WholeNumber(row->price.empty() ? "0" : row->price).value_or(0));
  if (row->pricetype == "dollar") cost.dollar = price;
  else if (row->pricetype == "heart") cost.heart = price;
  return cost;
}

void InteriorBuyList::OnClick_Open() {
  // The check comes before the window is shown, so a refused layout leaves the window and its
  // lists as they were.
  if (!InteriorManager::instance()->Check_Inteirior_Confirm()) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0238");
    return;
  }
  Show(true);
  Try_InstallInterior();
}

// The callback replaces the normal ending: when it is set, this class neither hands items to the
// manager nor leaves the edit mode.
void InteriorBuyList::OnClick_Open(CanInteriorImmeidately_Func callback) {
  if (!InteriorManager::instance()->Check_Inteirior_Confirm()) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0238");
    return;
  }
  Show(true);
  Try_InstallInterior_All(std::move(callback));
}

void InteriorBuyList::Try_InstallInterior(CanInteriorImmeidately_Func callback) {
  Inititialize_InteriorBuyList(InteriorManager::instance()->m_list_Interior_Installing, InteriorShop_Table::Get_BuyList(), std::move(callback));
}

// Works from the same two sources as Try_InstallInterior; the opening with a callback comes
// through here.
void InteriorBuyList::Try_InstallInterior_All(CanInteriorImmeidately_Func callback) {
  Inititialize_InteriorBuyList(InteriorManager::instance()->m_list_Interior_Installing, InteriorShop_Table::Get_BuyList(), std::move(callback));
}

// Gives null when the layout parts are gone, and callers then add no entry. The link back to this
// list is set before the caller runs the slot's Init.
Item_BuyListSlot* InteriorBuyList::Make_Slot() {
  if (!m_slot || !m_root) return nullptr;
  GameObject* go = GameObject::Instantiate(m_slot->gameObject(), m_root->transform());
  go->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  go->SetActive(true);
  auto* slot = go->GetComponent<Item_BuyListSlot>();
  slot->m_interiorBuyList = this;
  return slot;
}

// Only the slot objects are destroyed. The furniture paired with them still stands in the hall and
// is not owned by these lists.
void InteriorBuyList::Clear_Slots() {
  for (auto& [slot, item] : m_listBuyInteiror)
    if (slot) GameObject::Destroy(slot->gameObject());
  for (auto& [slot, code] : m_listBuyDeco)
    if (slot) GameObject::Destroy(slot->gameObject());
  m_listBuyInteiror.clear();
  m_listBuyDeco.clear();
}

void InteriorBuyList::Inititialize_InteriorBuyList(const std::vector<Item_Interior*>& items, const std::vector<int>& decoCodes,
                                                   CanInteriorImmeidately_Func callback) {
  // A copy: ending the list empties the manager's own installing list.
  const std::vector<Item_Interior*> placed = items;
  Show(true);
  // Totals go to zero and old slots go away before new ones are added, so a second opening does
  // not build on the first.
  if (m_popup) m_popup->Init();
  m_canInteriorFunc = std::move(callback);
  Clear_Slots();
  for (Item_Interior* item : placed) AddOrderList(item);
  for (int code : decoCodes) AddOrderList(code);
  // This second pass runs only once both lists are complete, after each slot has already been
  // given its own item or code.
  for (auto& [slot, item] : m_listBuyInteiror)
    if (slot) slot->Init();
  for (auto& [slot, code] : m_listBuyDeco)
    if (slot) slot->Init();
  // With at least one slot the window stays open, and the buttons decide how it ends.
  if (!m_listBuyInteiror.empty() || !m_listBuyDeco.empty()) return;
  Show(false);
  if (m_canInteriorFunc) {
    // The callback is moved out and the member cleared before the call, so a callback that opens
    // the list again can store a new one without losing it here.
    CanInteriorImmeidately_Func done = std::move(m_canInteriorFunc);
    m_canInteriorFunc = nullptr;
    done(placed);
  } else {
    End_BuyList(placed);
  }
}

void InteriorBuyList::AddOrderList(Item_Interior* item) {
  // Three conditions must hold for a slot: the item exists, its price is not "0", and more copies
  // are placed than owned.
  if (!item || !Priced(item->ITEM_CODE()) || !Is_RealBuyItem(item)) return;
  Item_BuyListSlot* slot = Make_Slot();
  if (!slot) return;
  slot->Init(item);
  m_listBuyInteiror.emplace_back(slot, item);
}

// Ownership is not tested here; the caller's code list decides which designs are offered, and only
// the price can rule one out.
void InteriorBuyList::AddOrderList(int decoCode) {
  if (!Priced(decoCode)) return;
  Item_BuyListSlot* slot = Make_Slot();
  if (!slot) return;
  slot->Init(decoCode);
  m_listBuyDeco.emplace_back(slot, decoCode);
}

bool InteriorBuyList::Is_RealBuyItem(const Item_Interior* item) {
  if (!item || !item->ITEM_INFO()) return false;
  const InteriorManager* manager = InteriorManager::instance();
  const int code = item->ITEM_CODE();
  // Kept and newly placed copies count together. With 2 owned, 1 kept and 1 new make 2 and nothing
  // is due; a second new copy makes 3, and 2 < 3 calls for a purchase.
  const int placed = Count(manager->m_list_Interior_Own, code) + Count(manager->m_list_Interior_Installing, code);
  return item->ITEM_INFO()->m_iItemCount < placed;
}

// The items must come from a copy, not from the manager's installing list itself, since that list
// is emptied while they are handed over.
void InteriorBuyList::End_BuyList(const std::vector<Item_Interior*>& items) {
  StoreManager::instance()->Close_Shop();
  InteriorManager* manager = InteriorManager::instance();
  manager->Add_Own_Interior_By_List(items);
  Leave_Mode();
}

// The mode is switched off only if it is on, but the panel is hidden either way.
void InteriorBuyList::Leave_Mode() {
  InteriorManager* manager = InteriorManager::instance();
  if (manager->MODE()) manager->Set_InteriorMode(false);
  if (InteriorModeUI* screen = manager->m_screen.get())
    if (screen->m_panel) screen->m_panel->SetActive(false);
}

// ---- marks and totals ----

bool InteriorBuyList::ChooseEverythingOn() const { return m_chooseEverythingToggle && m_chooseEverythingToggle->isOn(); }

void InteriorBuyList::Set_ChooseEverything(bool on) {
  // Setting the tick without notice keeps the listener from running Toggle_ChooseEverything, so
  // the tick can change without touching the slots.
  if (m_chooseEverythingToggle) m_chooseEverythingToggle->SetIsOnWithoutNotify(on);
}

void InteriorBuyList::OnClick_ChooseEverything() {
  Set_ChooseEverything(!ChooseEverythingOn());
  // Called by hand because the silent change above does not trigger the listener; with a notifying
  // change it would run twice.
  Toggle_ChooseEverything();
}

void InteriorBuyList::Toggle_ChooseEverything() {
  // Clearing first means choosing everything starts from a count of 0, whatever was checked
  // before.
  ResetPopupData();
  if (ChooseEverythingOn()) ChooseEverything();
  else ResetPopupData();
}

void InteriorBuyList::ResetPopupData() {
  for (auto& [slot, item] : m_listBuyInteiror)
    if (slot) slot->Set_Check(false);
  for (auto& [slot, code] : m_listBuyDeco)
    if (slot) slot->Set_Check(false);
  // Written after the slots are unchecked, so the totals end at exactly zero whatever the
  // unchecking did to them.
  if (m_popup) m_popup->SetData(0, 0.0f, 0.0f);
  Style_Button();
}

void InteriorBuyList::ChooseEverything() {
  for (auto& [slot, item] : m_listBuyInteiror)
    if (slot) slot->Set_Check(true);
  for (auto& [slot, code] : m_listBuyDeco)
    if (slot) slot->Set_Check(true);
}

void InteriorBuyList::IncreasePopupData(float dollarCost, float heartCost) {
  if (!m_popup) return;
  // Dollars come first, then hearts, the same order SetData takes. From 1 slot at 250 dollar
  // hundredths, adding a 100 one gives 2 and 350.
  m_popup->SetData(m_popup->GetCount() + 1, m_popup->GetDollarCost() + dollarCost, m_popup->GetHeartCost() + heartCost);
  Style_Button();
}

void InteriorBuyList::DecreasePopupData(float dollarCost, float heartCost) {
  if (!m_popup) return;
  m_popup->SetData(m_popup->GetCount() - 1, m_popup->GetDollarCost() - dollarCost, m_popup->GetHeartCost() - heartCost);
  // Dropping from 1 to 0 has to turn the button back to its empty look.
  Style_Button();
}

// ---- buying ----

void InteriorBuyList::OnClick_Buy() {
  if (!m_popup || m_popup->GetCount() < 1) return;
  InteriorManager* manager = InteriorManager::instance();
  // Pending designs of all three kinds are cancelled first; those that are bought are put back
  // further down by Change_InteriorDeco.
  for (Type type : {Type::Wall, Type::Coaster, Type::Table}) manager->Cancle_InteriorDeco(type);
  ItemManager* items = ItemManager::instance();
  // Kept as locals because the money effects need the amounts after the slots are gone.
  const float dollars = m_popup->GetDollarCost();
  const float hearts = m_popup->GetHeartCost();
  PopupManager* popups = PopupManager::instance();
  // Each currency is held against its own balance, and one shortfall stops the whole purchase.
  // Equal amounts are enough.
  if (dollars > static_cast<float>(items->Dollar()) || hearts > static_cast<float>(items->Heart())) {
    engine::Ref<InteriorBuyList> self(this);
    popups->Initiate_SimplePopup("simplepopup96", nullptr, [self] { if (self) self->Open_CurrencyShop(); },
                                 ResourceManager::ATLAS::Icon, "", 0, std::string());
    // When both currencies are short, the dollar message is the one shown.
    popups->Initiate_ToastPopup(dollars > static_cast<float>(items->Dollar()) ? "toast_0001" : "toast_0002");
    return;
  }
  // The payments, the goods and the kept layout land in one commit: a kill leaves each item either
  // bought and standing or not bought, never paid for twice or paid and lost.
  SaveManager::OneCommit commit;
  for (auto& [slot, item] : m_listBuyInteiror) {
    if (!slot || !item || !slot->IsCheck()) continue;
    const Cost cost = CostOf(item->ITEM_CODE());
    // The sum is simply the one amount that is set, since CostOf fills only one currency; a zero
    // cost buys nothing.
    if (cost.dollar + cost.heart > 0.0f) item->Buy_InteriorItem();
  }
  StoreManager* store = StoreManager::instance();
  for (auto& [slot, code] : m_listBuyDeco) {
    if (!slot || !slot->IsCheck()) continue;
    const InteriorShopData* row = store->Get_InteriorShopData(code);
    ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    if (!row || !info) continue;
    const int price = TableReader::WholeNumber(row->price).value_or(0);
    // Tested before the purchase, so a price under 1 or an unknown currency never reaches
    // Purchase_Item.
    if (price < 1 || (row->pricetype != "dollar" && row->pricetype != "heart")) continue;
    const auto money = row->pricetype == "dollar" ? StoreManager::MoneyType::Dollar : StoreManager::MoneyType::Heart;
    // A purchase that fails leaves the hall's design alone, and the loop goes on with the next
    // slot.
    if (!store->Purchase_Item(info, money, 1, price)) continue;
    // A subcategory other than "wall" or "table" is treated as a coaster.
    const Type type = info->m_strSubCategory == "wall" ? Type::Wall : info->m_strSubCategory == "table" ? Type::Table : Type::Coaster;
    manager->Change_InteriorDeco(type, code);
    // Kept at once: what was paid for is what the hall shows after a relaunch.
    manager->Confirm_InteriorDeco(type);
  }
  Clear_Slots();
  popups->Initiate_ToastPopup("toast_0072");
  CurrencyItemPurchase::Money_Effect("Dollar", -static_cast<int>(std::trunc(dollars)));
  CurrencyItemPurchase::Money_Effect("Heart", -static_cast<int>(std::trunc(hearts)));
  UIManager::instance()->Refresh();
  Show(false);
  // The window is already hidden and the slots cleared here, and the commit object is still in
  // scope while the callback runs. The empty list means nothing is left to add beyond what was
  // bought.
  if (m_canInteriorFunc) {
    CanInteriorImmeidately_Func done = std::move(m_canInteriorFunc);
    m_canInteriorFunc = nullptr;
    done({});
    return;
  }
  // Everything unchecked or unbought leaves the hall.
  manager->Add_Own_Interior_By_List({});
  Leave_Mode();
  store->Close_Shop();
}

void InteriorBuyList::Open_CurrencyShop() { StoreManager::instance()->Open_Shop(ItemManager::SHOP_TYPE::currency); }

// Backs out without buying: the edit mode stays on, and a stored callback is not called; the next
// filling of the list replaces it.
void InteriorBuyList::OnClick_Close() { Show(false); }

}  // namespace game
