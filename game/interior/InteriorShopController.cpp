/*
 * Builds the shop area at the bottom of the edit mode and switches it between item list, package
 * shop and deco shop. Layout creates the objects and leaves them hidden; Start later connects the
 * filter buttons, which it finds by name. To open a shop, the root is activated, Close_All hides
 * the three shops, and then the wanted one is turned on and handed to the store as
 * m_currentSlotScroll. Changing between items and packages also swaps the package button's icon
 * and callback, so that it leads to the other one. Calls for the package shop go through an
 * interface looked up on its object and do nothing without it.
 */
#include "game/interior/InteriorShopController.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/interior/ButtonCategory_Interior.h"
#include "game/interior/ButtonFilter_Interior.h"
#include "game/interior/ButtonFilter_Interior_Menu.h"
#include "game/interior/ButtonInteriorHandle.h"
#include "game/interior/CustomInteriorInputName.h"
#include "game/interior/IInteriorPackageShop.h"
#include "game/interior/InteriorItemPreview.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/InteriorModeUI.h"
#include "game/interior/InteriorSetPopup.h"
#include "game/interior/InteriorShop_Table.h"
#include "game/interior/InteriorShop_Wall.h"
#include "game/interior/RecycleShopScroll_Interior.h"
#include "game/interior/SaveCustomInteriorController.h"
#include "game/interior/ShopScroll_InteriorPackage.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

constexpr float kFrameWidth = 1040.0f;
constexpr float kListHeight = 300.0f;
// At this height the list takes 300 from 5 above the frame's bottom, and the 80 high filter row
// hangs 8 below its top, which leaves 77 between them (470 - 305 - 88). A change to one of these
// sizes has to be checked against the others.
constexpr float kFrameHeight = 470.0f;
// Above the edit mode's own buttons.
constexpr float kFrameBottom = 295.0f;

}  // namespace

// The buy list is the caller's and is only referred to; with a null one Open_BuyList does nothing.
// The controller sits on the full-screen "Shops" object, the parent of the item panel, the deco
// shop, the switch row and the popups, so hiding that object hides them together.
InteriorShopController* InteriorShopController::Layout(GameObject* panel, InteriorBuyList* buyList) {
  engine::RectTransform* shops = UiBuilder::CreateRect(panel, "Shops", {1080.0f, 1920.0f});
  UiBuilder::Fill(shops);
  GameObject* root = shops->gameObject();
  auto* controller = root->AddComponent<InteriorShopController>();
  engine::Image* frame = UiBuilder::CreatePanel(root, "Shop", {kFrameWidth, kFrameHeight}, engine::Color{0.96f, 0.91f, 0.82f, 0.96f});
  UiBuilder::Place(UiBuilder::RectOf(frame), {0.5f, 0.0f}, {0.0f, kFrameBottom});
  GameObject* go = frame->gameObject();
  // The filter row: everything, owned, not owned, not for sale; then the handle to the walls and tables.
  GameObject* filters = UiBuilder::CreateRect(go, "Filters", {kFrameWidth, 80.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(filters), {0.5f, 1.0f}, {0.0f, -8.0f});
  auto* filter = filters->AddComponent<ButtonFilter_Interior>();
  // The position in this array is the button's identity: it becomes the name "Filter_0" to
  // "Filter_4", and Start pairs the same index with a handler. Reordering the captions without the
  // handlers would make a button run another one's filter.
  const char* codes[] = {"system_0136", "system_0415", "system_0416", "system_0417", "label_shoptab_season"};
  for (int i = 0; i < 5; ++i) {
    engine::Button* b = UiBuilder::CreateButton(filters, "Filter_" + std::to_string(i), PopupManager::instance()->GetOutputContext(codes[i]), {190.0f, 70.0f});
    // Centres run from -412 to 412 in steps of 206, so the 190 wide buttons have gaps of 16 and
    // the outer edges lie at 507 either side, inside the frame's half width of 520.
    UiBuilder::RectOf(b)->setAnchoredPosition({-412.0f + 206.0f * static_cast<float>(i), 0.0f});
    if (auto* image = b->GetComponent<engine::Image>()) image->color = engine::Color{0.31f, 0.475f, 0.416f, 1.0f};
    if (auto* text = b->gameObject()->GetComponentInChildren<engine::Text>(true)) {
      text->color = engine::Color::white();
      text->fontSize = 28;
    }
  }
  // The season box opens above the frame: one entry per season, made from the template.
  // It grows upward from the frame's edge, left of the height button, as tall as its entries.
  engine::Image* box = UiBuilder::CreatePanel(go, "SeasonBox", {420.0f, 0.0f}, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
  engine::RectTransform* boxRect = UiBuilder::RectOf(box);
  UiBuilder::Place(boxRect, {1.0f, 1.0f}, {-160.0f, 4.0f});
  // With the pivot on its lower edge the box keeps that edge in place while the size fitter
  // changes its height, so added entries push the top up and not the bottom down over the filter
  // row.
  boxRect->setPivot({1.0f, 0.0f});
  UiBuilder::StackChildren(box->gameObject(), 8.0f);
  // The padding of 10 on either side leaves 400 of the box's 420 width, exactly the width of a
  // season entry.
  if (auto* column = box->gameObject()->GetComponent<engine::VerticalLayoutGroup>()) column->padding = engine::RectOffset(10, 10, 10, 10);
  box->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  engine::Button* entry = UiBuilder::CreateButton(go, "SeasonEntry", "", {400.0f, 70.0f});
  if (auto* image = entry->GetComponent<engine::Image>()) image->color = engine::Color{0.96f, 0.91f, 0.82f, 1.0f};
  auto* menu = entry->gameObject()->AddComponent<ButtonFilter_Interior_Menu>();
  menu->m_text = entry->gameObject()->GetComponentInChildren<engine::Text>(true);
  if (menu->m_text) {
    menu->m_text->color = engine::Color{0.31f, 0.24f, 0.2f, 1.0f};
    menu->m_text->alignment = engine::TextAnchor::MiddleLeft;
    // The left inset of 76 keeps the caption clear of the toggle, which is 48 wide and placed at
    // 12, so it ends at 60.
    UiBuilder::Fill(UiBuilder::RectOf(menu->m_text.get()), 76.0f, 10.0f, 0.0f, 0.0f);
  }
  menu->m_toggle = UiBuilder::CreateToggle(entry->gameObject(), "Toggle", "", {48.0f, 48.0f});
  UiBuilder::Place(UiBuilder::RectOf(menu->m_toggle.get()), {0.0f, 0.5f}, {12.0f, 0.0f});
  // The entry is a template: it stays inactive itself, and the filter gets it together with the
  // box as the root for its copies.
  entry->gameObject()->SetActive(false);
  filter->m_menuObj = entry->gameObject();
  filter->m_menuObjroot = box->gameObject();
  filter->m_filterBox = box->gameObject();
  box->gameObject()->SetActive(false);
  // The last filter button is the season one; it is looked up by the name given in the loop above,
  // so a renamed button would leave m_seasonButton unset.
  if (engine::Transform* season = filters->transform()->Find("Filter_4")) filter->m_seasonButton = season->gameObject();
  GameObject* lists = UiBuilder::CreateRect(go, "Lists", {kFrameWidth, kListHeight})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(lists), {0.5f, 0.0f}, {0.0f, 5.0f});
  controller->m_interiorItemShop = RecycleShopScroll_Interior::Layout(lists, {kFrameWidth - 20.0f, kListHeight});
  // The package shop shares the list's place; its switch button is the row's package button.
  controller->Set_PackageShop(ShopScroll_InteriorPackage::Layout(lists, {kFrameWidth - 20.0f, kListHeight})->gameObject());
  // A drag out of the list's area carries the item into the hall.
  lists->setTag(InteriorItemPreview::kAreaTag);
  // The height button sticks out above the frame's right end.
  engine::Button* arrow = UiBuilder::CreateButton(go, "Height", "", {120.0f, 56.0f});
  // The upward offset of 56 equals the button's height, which sets it on the frame's upper edge.
  UiBuilder::Place(UiBuilder::RectOf(arrow), {1.0f, 1.0f}, {-20.0f, 56.0f});
  if (auto* image = arrow->GetComponent<engine::Image>()) image->color = Constant::g_colMain;
  engine::Image* mark = UiBuilder::CreateImage(arrow->gameObject(), "Arrow",
                                               ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_interior_arrow", false), {44.0f, 44.0f});
  mark->raycastTarget = false;
  // The height control goes on the frame itself because Heights() looks for it on m_itemShopPanel,
  // which is this same object.
  auto* panelHeights = go->AddComponent<InteriorShop_Wall>();
  panelHeights->m_itemListObject = lists;
  panelHeights->m_itemList = controller->m_interiorItemShop;
  panelHeights->m_arrowImage = mark;
  panelHeights->m_arrowButton = arrow->gameObject();
  controller->m_filterButtonObject = filters;
  controller->m_scrollShopParent = lists;
  controller->m_itemShopPanel = go;
  controller->m_buyList = buyList;
  // The deco shop hangs on the root and not on the item panel, so it can be shown while Close_All
  // keeps that panel hidden.
  InteriorShop_Table* deco = InteriorShop_Table::Layout(root);
  controller->m_interiorTableShop = deco;
  // The handle of the deco shop leads back to the item shop's panel.
  deco->m_handle->m_shopWall = go;
  deco->m_handle->m_shopTable = deco->gameObject();

  // The switch row: the open shop's icon, the other list's, and the walls and tables.
  // Beside the edit mode's own buttons under the shops, so nothing covers the hall's floor.
  engine::RectTransform* row = UiBuilder::CreateRect(root, "Switch", {466.0f, 130.0f});
  UiBuilder::Place(row, {0.0f, 0.0f}, {12.0f, 150.0f});
  controller->m_switchRow = row->gameObject();
  // A hidden button leaves no gap.
  auto* line = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  line->spacing = 8.0f;
  line->childAlignment = engine::TextAnchor::LowerLeft;
  // Control and expansion are both off, so the layout group only positions the buttons and leaves
  // them the size they were built with.
  line->childControlWidth = false;
  line->childControlHeight = false;
  line->childForceExpandWidth = false;
  line->childForceExpandHeight = false;
  controller->m_itemButton = ButtonCategory_Interior::Layout(row->gameObject(), "ItemButton", "label_interior_items");
  controller->m_packageButton = ButtonCategory_Interior::Layout(row->gameObject(), "PackageButton", "label_interior_packs");
  controller->m_tableButton = ButtonCategory_Interior::Layout(row->gameObject(), "TableButton", "label_interior_deco");
  // The sets' name input and the package popups cover the whole screen, over the shops.
  root->AddComponent<SaveCustomInteriorController>();
  controller->m_inputName = CustomInteriorInputName::Layout(root, 0.0f);
  controller->m_interiorSetPopup = InteriorSetPopup::Layout(root, 0.0f);
  // The table button gets its icon here because the two Go_ methods set only the item and package
  // icons. Those two start in the state for an open item shop, the same one Go_PackageToItem
  // restores.
  controller->m_tableButton->Set_Image("icon_shop_wall");
  controller->m_itemButton->Set_Image("icon_shop_ceiling");
  controller->m_packageButton->Set_Image("icon_shop_pack");
  // The shops start hidden as a whole; the three open methods activate this object before anything
  // else.
  root->SetActive(false);
  return controller;
}

void InteriorShopController::RemapReferences(const engine::CloneMap& map) {
  m_filterButtonObject = map.Map(m_filterButtonObject.get());
  m_scrollShopParent = map.Map(m_scrollShopParent.get());
  m_itemShopPanel = map.Map(m_itemShopPanel.get());
  m_interiorItemShop = map.Map(m_interiorItemShop.get());
  m_interiorPackageShop = map.Map(m_interiorPackageShop.get());
  m_interiorTableShop = map.Map(m_interiorTableShop.get());
  m_buyList = map.Map(m_buyList.get());
  m_tableButton = map.Map(m_tableButton.get());
  m_itemButton = map.Map(m_itemButton.get());
  m_packageButton = map.Map(m_packageButton.get());
  m_switchRow = map.Map(m_switchRow.get());
  m_interiorSetPopup = map.Map(m_interiorSetPopup.get());
}

// Connects the five filter buttons to the filter's methods, the fifth being the season button's
// OnClick. Without a filter component nothing is connected, while a single button that can't be
// found is skipped and the others still work.
void InteriorShopController::Start() {
  auto* filter = m_filterButtonObject ? m_filterButtonObject->GetComponent<ButtonFilter_Interior>() : nullptr;
  if (!filter) return;
  engine::Ref<ButtonFilter_Interior> ref(filter);
  void (ButtonFilter_Interior::*choices[])() = {&ButtonFilter_Interior::Button_Everything, &ButtonFilter_Interior::Button_SomethingHave,
                                                &ButtonFilter_Interior::Button_SomethingHavent, &ButtonFilter_Interior::Button_SomethingUnSale,
                                                &ButtonFilter_Interior::OnClick};
  for (int i = 0; i < 5; ++i) {
    engine::Transform* t = m_filterButtonObject->transform()->Find("Filter_" + std::to_string(i));
    auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) continue;
    // The listener holds a checked reference and not the bare pointer, since the button may still
    // fire after the filter is gone. The method pointer is copied into the lambda, as the choices
    // array ends with Start.
    button->onClick.AddListener([ref, call = choices[i]] {
      if (!ref) return;
      SoundManager::instance()->Play_Audio("sfx_button2");
      (ref.get()->*call)();
    });
  }
}

// Callers must check for null: it comes back when there is no screen and also when the screen has
// no shops. The result is looked up anew on each call and not cached.
InteriorShopController* InteriorShopController::Current() {
  InteriorModeUI* screen = InteriorManager::instance()->m_screen.get();
  return screen ? screen->m_shops.get() : nullptr;
}

// The object is stored and the interface fetched from it on demand, so the controller needs no
// knowledge of the concrete shop class. Null means no object or no such component on it, and
// callers test for it.
IInteriorPackageShop* InteriorShopController::PackageShop() const {
  return m_interiorPackageShop ? m_interiorPackageShop->GetComponent<IInteriorPackageShop>() : nullptr;
}

InteriorShop_Wall* InteriorShopController::Heights() const {
  return m_itemShopPanel ? m_itemShopPanel->GetComponent<InteriorShop_Wall>() : nullptr;
}

void InteriorShopController::Set_PackageShop(GameObject* shop) { m_interiorPackageShop = shop; }

// The two lists are filled independently, so a missing one does not stop the other.
void InteriorShopController::Init_Controller() {
  if (m_interiorItemShop) m_interiorItemShop->Init_InteriorItemShopScroll();
  if (IInteriorPackageShop* packages = PackageShop()) packages->Init_InteriorPackageShopScroll();
}

// Going through Go_PackageToItem resets icons and the package button's callback, whichever shop
// was open last. That method leaves the table button alone, so its callback is set here; until
// this has run, the controller has given that button nothing to do.
void InteriorShopController::Open_InteriorShop() {
  Go_PackageToItem();
  engine::Ref<InteriorShopController> self(this);
  if (m_tableButton) m_tableButton->Init_InteriorButton([self] { if (self) self->Open_InteriorTableShop(); });
  ItemManager::instance()->Display_RainPackageException();
  ItemManager::instance()->Display_OperaPackageException();
}

void InteriorShopController::Show_Switches() {
  // Without a package shop laid out the package button would lead nowhere.
  if (m_packageButton) m_packageButton->gameObject()->SetActive(PackageShop() != nullptr);
}

// Close_All has to come before the activations, as it switches off the panel, the list's parent
// and the list that are turned on below. The filter row and the height button are outside its
// reach, so they are shown explicitly to undo what the package shop did to them.
void InteriorShopController::Open_InteriorItemShop() {
  gameObject()->SetActive(true);
  Close_All();
  m_type = TYPE::item;
  if (m_itemShopPanel) m_itemShopPanel->SetActive(true);
  if (m_filterButtonObject) m_filterButtonObject->SetActive(true);
  if (m_scrollShopParent) m_scrollShopParent->SetActive(true);
  if (m_interiorItemShop) {
    m_interiorItemShop->gameObject()->SetActive(true);
    // The store's tab changes, filters and refreshes reach the list.
    StoreManager::instance()->m_currentSlotScroll = m_interiorItemShop->gameObject();
    // The list opens last, when its objects are active and the store already points at it.
    m_interiorItemShop->Open_InteriorItemShop();
  }
  if (InteriorShop_Wall* heights = Heights()) {
    if (heights->m_arrowButton) heights->m_arrowButton->SetActive(true);
  }
  Show_Switches();
}

// Uses the same panel and list parent as the item shop, but without the filter row. m_type changes
// even if no package shop is laid out; the panel is then shown without one.
void InteriorShopController::Open_InteriorPackageShop() {
  gameObject()->SetActive(true);
  Close_All();
  m_type = TYPE::package;
  if (m_itemShopPanel) m_itemShopPanel->SetActive(true);
  if (m_filterButtonObject) m_filterButtonObject->SetActive(false);
  if (m_scrollShopParent) m_scrollShopParent->SetActive(true);
  if (m_interiorPackageShop) {
    m_interiorPackageShop->SetActive(true);
    StoreManager::instance()->m_currentSlotScroll = m_interiorPackageShop;
  }
  // The package shop has one height: the panel back at its middle, its height button put away.
  if (InteriorShop_Wall* heights = Heights()) {
    // Only a panel that is away from the middle is moved back, so opening from the middle height
    // causes no reset.
    if (!heights->IsMid()) heights->Set_DefaultPos();
    if (heights->m_arrowButton) heights->m_arrowButton->SetActive(false);
  }
  // The shop's own opening step runs after its objects are active and the panel has its final
  // height.
  if (IInteriorPackageShop* packages = PackageShop()) packages->Open_InteriorPackShop();
  Show_Switches();
}

// Close_All hides the deco shop too, and Init_Shop activates it again, so this also works when it
// is already open. The package button's icon and callback stay as they were: entered from the
// items, it still leads to the packages.
void InteriorShopController::Open_InteriorTableShop() {
  gameObject()->SetActive(true);
  m_type = TYPE::coaster;
  Close_All();
  if (m_interiorTableShop) {
    StoreManager::instance()->m_currentSlotScroll = m_interiorTableShop->gameObject();
    m_interiorTableShop->Init_Shop();
  }
  Show_Switches();
}

// Opens the item shop and readies the package button for the way back. The item button only shows
// the open shop's icon here and gets no callback.
void InteriorShopController::Go_PackageToItem() {
  Open_InteriorItemShop();
  if (m_itemButton) m_itemButton->Set_Image("icon_shop_ceiling");
  if (m_packageButton) {
    m_packageButton->Set_Image("icon_shop_pack");
    // The button keeps the callback, so it captures a checked reference; a press after the
    // controller is gone then does nothing.
    engine::Ref<InteriorShopController> self(this);
    m_packageButton->Init_InteriorButton([self] { if (self) self->Go_ItemToPackage(); });
  }
}

// Mirror of Go_PackageToItem: the two icons trade places and the package button now returns to the
// items. Code that calls Open_InteriorPackageShop directly skips this swap.
void InteriorShopController::Go_ItemToPackage() {
  Open_InteriorPackageShop();
  if (m_itemButton) m_itemButton->Set_Image("icon_shop_pack");
  if (m_packageButton) {
    m_packageButton->Set_Image("icon_shop_ceiling");
    engine::Ref<InteriorShopController> self(this);
    m_packageButton->Init_InteriorButton([self] { if (self) self->Go_PackageToItem(); });
  }
}

// Only the root is switched off. m_type and the children's own active flags stay, so Get_Type
// still tells the last shop while Get_CurrentActiveShop finds none.
void InteriorShopController::Close() { gameObject()->SetActive(false); }

bool InteriorShopController::Popup_Open() const {
  if (m_interiorSetPopup && m_interiorSetPopup->IsOpen()) return true;
  return m_inputName && m_inputName->IsOpen();
}

// Clears the ground for an open method: it leaves the root, the switch row and m_type alone, so
// calling it by itself leaves the switch buttons over no shop.
void InteriorShopController::Close_All() {
  if (m_scrollShopParent) m_scrollShopParent->SetActive(false);
  if (m_interiorTableShop) m_interiorTableShop->gameObject()->SetActive(false);
  if (m_interiorPackageShop) m_interiorPackageShop->SetActive(false);
  if (m_interiorItemShop) m_interiorItemShop->gameObject()->SetActive(false);
  if (m_itemShopPanel) m_itemShopPanel->SetActive(false);
  if (m_interiorSetPopup) m_interiorSetPopup->DisableAllPopup();
}

// Tests the state in the hierarchy and not the object's own flag, because a list can be switched
// on under a hidden parent. After Close the result is therefore null.
GameObject* InteriorShopController::Get_CurrentActiveShop() const {
  if (m_interiorItemShop && m_interiorItemShop->gameObject()->activeInHierarchy()) return m_interiorItemShop->gameObject();
  if (m_interiorPackageShop && m_interiorPackageShop->activeInHierarchy()) return m_interiorPackageShop.get();
  if (m_interiorTableShop && m_interiorTableShop->gameObject()->activeInHierarchy()) return m_interiorTableShop->gameObject();
  return nullptr;
}

// Reads the root's own flag, so it stays true when the edit-mode panel above it is hidden.
bool InteriorShopController::IsActive() const { return gameObject()->activeSelf(); }

// An empty callback selects the overload without arguments, so the buy list is not handed a
// function that can't be called.
void InteriorShopController::Open_BuyList(InteriorBuyList::CanInteriorImmeidately_Func callback) {
  if (!m_buyList) return;
  if (callback) m_buyList->OnClick_Open(std::move(callback));
  else m_buyList->OnClick_Open();
}

void InteriorShopController::Refresh_PackageShop() {
  if (IInteriorPackageShop* packages = PackageShop()) packages->Refresh();
}
void InteriorShopController::Save_CustomeShopPos() {
  if (IInteriorPackageShop* packages = PackageShop()) packages->Save_Pos();
}
void InteriorShopController::Reload_CustomShopPos() {
  if (IInteriorPackageShop* packages = PackageShop()) packages->Reload_Pos();
}
// Has the package shop build its saved-set slots again, whereas Refresh_PackageShop calls its
// general refresh.
void InteriorShopController::Refresh_SetUI() {
  if (IInteriorPackageShop* packages = PackageShop()) packages->Init_CustomSlotList();
}
void InteriorShopController::SetUI_Scroll() {
  if (IInteriorPackageShop* packages = PackageShop()) packages->Set_CustomSlotListScroll();
}

}  // namespace game
