/*
 * Lays out the package detail popup, fills it for one package and carries out the purchase.
 * Opening it looks the package up by name, works out the heart and dollar costs from the player's
 * holding and clones one slot per item from a hidden template. The buy button goes to the store
 * when the package has a store price; otherwise it asks for confirmation and then pays in game
 * currency. The cached costs and the slots depend on what the player owns, so both buying paths
 * end in a refresh, which also updates the package shop behind the popup.
 */
#include "game/interior/InteriorSetPopupUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/interior/InteriorPackageController.h"
#include "game/interior/InteriorSetPopup.h"
#include "game/interior/InteriorShopController.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/ButtonStoreItem.h"
#include "game/store/CurrencyItemPurchase.h"
#include "game/store/Item_Store.h"
#include "game/store/StoreManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/CloseButton.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

const engine::Color kInk{0.31f, 0.24f, 0.2f, 1.0f};

std::string Text(const char* code) { return PopupManager::instance()->GetOutputContext(code); }
InteriorPackageController* Packages() { return StoreManager::instance()->InteriorPackController(); }

// An item without item info counts as not owned.
int Owned(int code) {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
  return info ? info->m_iItemCount : 0;
}

// The child names matter: Show_Money finds the picture and the label again as "Image" and "Text".
GameObject* MoneyBase(GameObject* parent, const char* name, float x) {
  GameObject* base = UiBuilder::CreateRect(parent, name, {300.0f, 80.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(base), {0.5f, 0.0f}, {x, 250.0f});
  engine::Image* icon = UiBuilder::CreateImage(base, "Image", engine::Color::white(), {60.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(icon), {0.0f, 0.5f}, {10.0f, 0.0f});
  icon->raycastTarget = false;
  engine::Text* text = UiBuilder::CreateText(base, "Text", "", 40, engine::TextAnchor::MiddleLeft, {220.0f, 70.0f});
  UiBuilder::Place(UiBuilder::RectOf(text), {0.0f, 0.5f}, {80.0f, 0.0f});
  text->raycastTarget = false;
  return base;
}

// Shows a money row with the given text; a null icon hides the picture, as for a store price that
// brings its own text.
void Show_Money(GameObject* base, const std::string& text, const char* icon, engine::Color color) {
  if (!base) return;
  base->SetActive(true);
  if (engine::Transform* t = base->transform()->Find("Text")) {
    if (auto* label = t->gameObject()->GetComponent<engine::Text>()) {
      label->text = text;
      label->color = color;
    }
  }
  if (engine::Transform* i = base->transform()->Find("Image")) {
    i->gameObject()->SetActive(icon != nullptr);
    if (icon) {
      if (auto* image = i->gameObject()->GetComponent<engine::Image>())
        image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, icon);
    }
  }
}

}  // namespace

InteriorSetPopupUI* InteriorSetPopupUI::Layout(GameObject* frame) {
  engine::Image* box = UiBuilder::CreatePanel(frame, "PackageDetail", {960.0f, 1380.0f}, engine::Color{0.96f, 0.91f, 0.82f, 1.0f});
  UiBuilder::Place(UiBuilder::RectOf(box), {0.5f, 0.5f}, {0.0f, 60.0f});
  GameObject* go = box->gameObject();
  auto* popup = go->AddComponent<InteriorSetPopupUI>();
  engine::Text* name = UiBuilder::CreateText(go, "Name", "", 50, engine::TextAnchor::MiddleCenter, {760.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(name), {0.5f, 1.0f}, {0.0f, -30.0f});
  name->color = kInk;
  name->bold = true;
  engine::Button* close = CloseButton::Create(go, "Back");
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-25.0f, -25.0f});
  engine::Image* thumb = UiBuilder::CreateImage(go, "Thumbnail", engine::Color::white(), {240.0f, 240.0f});
  UiBuilder::Place(UiBuilder::RectOf(thumb), {0.5f, 1.0f}, {-150.0f, -140.0f});
  thumb->preserveAspect = true;
  thumb->raycastTarget = false;
  engine::Image* countFrame = UiBuilder::CreateImage(go, "CountFrame", Constant::g_colMain, {200.0f, 80.0f});
  FramePicture::Dress(countFrame, "bar_tint", Constant::g_colMain);
  UiBuilder::Place(UiBuilder::RectOf(countFrame), {0.5f, 1.0f}, {150.0f, -220.0f});
  countFrame->raycastTarget = false;
  engine::Text* count = UiBuilder::CreateText(countFrame->gameObject(), "Count", "0/0", 44, engine::TextAnchor::MiddleCenter, {200.0f, 80.0f});
  count->color = Constant::g_colRealWhite;
  GameObject* items = UiBuilder::CreateRect(go, "Items", {900.0f, 560.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(items), {0.5f, 1.0f}, {0.0f, -410.0f});
  auto* grid = items->AddComponent<engine::GridLayoutGroup>();
  // Four cells of 210 with three gaps of 10 take 870 of the 900 width, and two rows of 270 with
  // one gap take 550 of the 560 height. A third row would run past the item area.
  grid->cellSize = {210.0f, 270.0f};
  grid->spacing = {10.0f, 10.0f};
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  // The template cell sits under an inactive holder so that it is not seen itself; the visible
  // slots are clones of it placed under the item grid.
  GameObject* holder = GameObject::Create("Templates", go, true);
  holder->SetActive(false);
  ButtonStoreItem* cell = ButtonStoreItem::Layout(holder, "ItemSlot", ButtonStoreItem::Look::Interior, {210.0f, 270.0f});
  engine::Text* warning = UiBuilder::CreateText(go, "Warning", "", 28, engine::TextAnchor::MiddleCenter, {880.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(warning), {0.5f, 0.0f}, {0.0f, 330.0f});
  warning->color = kInk;
  GameObject* dollar = MoneyBase(go, "DollarMoney", -170.0f);
  GameObject* heart = MoneyBase(go, "HeartMoney", 170.0f);
  ButtonPopup* buy = ButtonPopup::Layout(go, "AllBuy", {420.0f, 140.0f});
  UiBuilder::Place(UiBuilder::RectOf(buy), {0.5f, 0.0f}, {0.0f, 70.0f});
  popup->m_thumbnailImage = thumb;
  popup->m_warningText = warning;
  popup->m_countText = count;
  popup->m_nameText = name;
  popup->m_allBuyText = buy->m_text;
  popup->m_dollarMoneyBase = dollar;
  popup->m_heartMoneyBase = heart;
  popup->m_itemRoot = items;
  popup->m_itemObject = cell->gameObject();
  popup->m_allBuyButton = buy;
  popup->m_backButton = nullptr;
  close->onClick.AddListener([popup] { popup->OnClick_Back(); });
  go->SetActive(false);
  return popup;
}

// Each widget that Layout stored goes through the map, so that a clone writes to its own texts and
// makes its slots from its own template.
void InteriorSetPopupUI::RemapReferences(const engine::CloneMap& map) {
  m_thumbnailImage = map.Map(m_thumbnailImage.get());
  m_warningText = map.Map(m_warningText.get());
  m_countText = map.Map(m_countText.get());
  m_nameText = map.Map(m_nameText.get());
  m_allBuyText = map.Map(m_allBuyText.get());
  m_dollarMoneyBase = map.Map(m_dollarMoneyBase.get());
  m_heartMoneyBase = map.Map(m_heartMoneyBase.get());
  m_itemRoot = map.Map(m_itemRoot.get());
  m_itemObject = map.Map(m_itemObject.get());
  m_allBuyButton = map.Map(m_allBuyButton.get());
  m_backButton = map.Map(m_backButton.get());
}

void InteriorSetPopupUI::Start() {
  // The listener holds a Ref and tests it on each click, so a click that finds the popup gone does
  // nothing.
  engine::Ref<InteriorSetPopupUI> self(this);
  if (m_allBuyButton) m_allBuyButton->onClick.AddListener([self] { if (self) self->OnClick_AllBuy(); });
}

// Fills the popup for the named package. For a name without a package both costs become 0, the
// money rows stay hidden and no slots are made, while the title and thumbnail still follow the
// name.
void InteriorSetPopupUI::Init_InteriorPackageData(const std::string& name) {
  if (!m_popupParent) m_popupParent = GetComponentInParent<InteriorSetPopup>(true);
  // The frame's DisableAllPopup has switched this object off just before, so it has to be turned
  // on again here.
  gameObject()->SetActive(true);
  InteriorPackageController* packages = Packages();
  m_interiorPackageData = packages ? packages->Get_InteriorPackData(name) : nullptr;
  if (m_thumbnailImage)
    m_thumbnailImage->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Interior_Thumbnail, "thumbnail_" + name);
  if (m_nameText) m_nameText->text = PopupManager::instance()->GetOutputContext(name);
  Count_Text();
  if (m_allBuyButton) m_allBuyButton->Initiate(Text("system_0384"), "", "button_green", "");
  // Both costs must be set before Price_Displays, which shows the cached values and does not work
  // them out.
  m_heartCost = Get_Price("heart");
  m_dollarCost = Get_Price("dollar");
  Price_Displays();
  for (const engine::Ref<Item_Store>& slot : m_itemObjectList)
    if (slot) {
      // The old slots are hidden before they are destroyed, so they are out of view whenever the
      // destruction takes effect.
      slot->gameObject()->SetActive(false);
      GameObject::Destroy(slot->gameObject());
    }
  m_itemObjectList.clear();
  if (m_interiorPackageData && m_itemObject && m_itemRoot) {
    // Slots are made in the package's item order. Bind_Items later pairs slot and item by position
    // alone, so this order must be kept.
    for (const auto& [code, count] : m_interiorPackageData->m_packageItemsDict) {
      GameObject* go = GameObject::Instantiate(m_itemObject.get(), m_itemRoot->transform());
      go->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
      auto* slot = go->GetComponent<Item_Store>();
      if (slot) slot->SetItemInfo_InteriorSet(code, count);
      go->SetActive(true);
      // The entry is added even when the clone has no Item_Store; leaving it out would shift the
      // later slots against their items.
      m_itemObjectList.emplace_back(slot);
    }
  }
  if (m_warningText) m_warningText->text = Text("system_0495");
}

// An item counts only when the full number is owned. With 4 chairs and 1 lamp needed and 3 chairs
// and 1 lamp owned, the result is 1, which Count_Text shows as "1/2".
int InteriorSetPopupUI::HaveCount(const InteriorPackageData& package) {
  int have = 0;
  for (const auto& [code, count] : package.m_packageItemsDict)
    if (Owned(code) >= count) ++have;
  return have;
}

void InteriorSetPopupUI::Count_Text() {
  if (!m_countText || !m_interiorPackageData) return;
  m_countText->text = std::to_string(HaveCount(*m_interiorPackageData)) + "/" + std::to_string(m_interiorPackageData->m_packageItemsDict.size());
}

// Charges for the copies that can still be held. Copies already owned lower the price only through
// the item's limit: with a limit of 10, 8 owned and 4 in the package, 2 do not fit, so 2 are
// charged, 1000 in all at a unit price of 500. With no limit all 4 are charged.
int InteriorSetPopupUI::Price(const InteriorPackageData& package, const std::string& priceType) {
  int total = 0;
  for (const auto& [code, count] : package.m_packageItemsDict) {
    const ItemPriceData price = InteriorPackageController::UnitPrice(package, code);
    // An item has one currency, so it enters the heart total or the dollar total but not both.
    // Prices below 1 add nothing.
    if (price.m_price < 1 || price.m_priceType != priceType) continue;
    const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
    // Without item info no limit is known, and the full number of copies is charged.
    const int cannot = info ? InteriorPackageController::CantBuyCount(info->m_iItemMaxCount, info->m_iItemCount, count) : 0;
    total += (count - cannot) * price.m_price;
  }
  return total;
}

int InteriorSetPopupUI::Get_Price(const std::string& priceType) const {
  return m_interiorPackageData ? Price(*m_interiorPackageData, priceType) : 0;
}

int InteriorSetPopupUI::Get_CantBuyCount(int itemCode, int itemCount) const {
  InteriorPackageController* packages = Packages();
  return packages ? packages->Get_CantBuyCount(itemCode, itemCount) : 0;
}

// Shows either the store price alone or the two game currencies. Both rows are hidden first, so a
// row left over from the previous package cannot stay visible.
void InteriorSetPopupUI::Price_Displays() {
  if (m_dollarMoneyBase) m_dollarMoneyBase->SetActive(false);
  if (m_heartMoneyBase) m_heartMoneyBase->SetActive(false);
  if (!m_interiorPackageData) return;
  const std::string cash = PurchaseManager::instance()->Get_Pricing(m_interiorPackageData->m_variableName);
  ItemManager* items = ItemManager::instance();
  if (!cash.empty()) {
    Show_Money(m_dollarMoneyBase.get(), cash, nullptr, Constant::g_colMain);
    // One price alone stands in the middle.
    if (m_dollarMoneyBase) UiBuilder::RectOf(m_dollarMoneyBase.get())->setAnchoredPosition({0.0f, 250.0f});
    return;
  }
  // The dollar row is moved back to the left because an earlier package with a store price may
  // have left it in the middle.
  if (m_dollarMoneyBase) UiBuilder::RectOf(m_dollarMoneyBase.get())->setAnchoredPosition({-170.0f, 250.0f});
  // Dollars are kept in hundredths and divided only for display: a cost of 1250 is shown from
  // 12.5. The comparison for the red colour uses the undivided amounts on both sides.
  Show_Money(m_dollarMoneyBase.get(), TextFormat::N2(static_cast<double>(m_dollarCost) / 100.0), "icon_money",
             items->Dollar() < m_dollarCost ? Constant::g_colRed : Constant::g_colMain);
  Show_Money(m_heartMoneyBase.get(), std::to_string(m_heartCost), "icon_cash",
             items->Heart() < m_heartCost ? Constant::g_colRed : Constant::g_colMain);
}

// Rebinds the existing slots without making new ones, so it relies on the slots having been
// created for this same package. It stops at the shorter of the two lists.
void InteriorSetPopupUI::Bind_Items() {
  if (!m_interiorPackageData) return;
  size_t i = 0;
  for (const auto& [code, count] : m_interiorPackageData->m_packageItemsDict) {
    if (i >= m_itemObjectList.size()) break;
    if (Item_Store* slot = m_itemObjectList[i++].get()) slot->SetItemInfo_InteriorSet(code, count);
  }
}

void InteriorSetPopupUI::Refresh() {
  Bind_Items();
  // The holding may have changed since the last call, so the costs are worked out again before
  // they are shown.
  m_heartCost = Get_Price("heart");
  m_dollarCost = Get_Price("dollar");
  Price_Displays();
  Count_Text();
  if (InteriorShopController* shops = InteriorShopController::Current()) shops->Refresh_PackageShop();
}

// Closing goes through the frame so that its dimmed background disappears too; without a frame the
// popup hides only itself.
void InteriorSetPopupUI::OnClick_Back() {
  if (!m_popupParent) m_popupParent = GetComponentInParent<InteriorSetPopup>(true);
  if (m_popupParent) m_popupParent->DisableAllPopup();
  else gameObject()->SetActive(false);
}

// Nothing is paid in game currency here. A package with a store price is handed to
// PurchaseManager; for the others a confirmation popup gets the cached costs, and its callback
// runs AllBuy.
void InteriorSetPopupUI::OnClick_AllBuy() {
  if (!m_interiorPackageData) return;
  const std::string name = m_interiorPackageData->m_variableName;
  if (!PurchaseManager::instance()->Get_Pricing(name).empty()) {
    PurchaseManager::instance()->BuyProductID(name);
  } else {
    engine::Ref<InteriorSetPopupUI> self(this);
    PopupManager::instance()->Initiate_SimplePopup_forReproduct("simplepopup130", nullptr, [self] { if (self) self->AllBuy(); }, nullptr, {},
                                                                m_heartCost, m_dollarCost);
  }
  Refresh();
}

// Runs from the confirmation, possibly some time after the click, so the package is checked again
// and the costs are not taken from what was displayed.
void InteriorSetPopupUI::AllBuy() {
  if (!m_interiorPackageData) return;
  ItemManager* items = ItemManager::instance();
  // The prices as the player saw them may be stale; what is charged follows the holding now.
  m_heartCost = Get_Price("heart");
  // Both costs have to be fixed before the grant: granting raises the holding, and a price worked
  // out afterwards could leave out copies that were just received.
  m_dollarCost = Get_Price("dollar");
  // Both balances must suffice before either is touched. With costs of 5 hearts and 2000
  // hundredths, a player with 5 hearts and 1999 hundredths pays nothing and is sent to the
  // currency shop.
  if (items->Heart() >= m_heartCost && items->Dollar() >= m_dollarCost) {
    // The payment and the goods land in one commit: a kill keeps both or neither.
    SaveManager::OneCommit one;
    items->Heart(items->Heart() - m_heartCost);
    items->Dollar(items->Dollar() - m_dollarCost);
    // The effects take the change in balance, so a cost is passed as a negative amount.
    CurrencyItemPurchase::Money_Effect("Heart", -m_heartCost);
    CurrencyItemPurchase::Money_Effect("Dollar", -m_dollarCost);
    // All_Buy returns a refund that is not needed here, since copies that do not fit were left out
    // of the price.
    if (InteriorPackageController* packages = Packages()) packages->All_Buy(m_interiorPackageData->m_variableName);
    PopupManager::instance()->Initiate_ToastPopup("toast_0072");
  } else {
    PopupManager::instance()->Initiate_ToastPopup("toast_0121");
    StoreManager::instance()->Open_Shop(ItemManager::SHOP_TYPE::currency);
  }
  // Runs after a refusal too, because the costs were worked out anew above and the display may
  // still show the old ones.
  Refresh();
}

}  // namespace game
