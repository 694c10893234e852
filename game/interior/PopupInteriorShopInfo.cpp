/*
 * Fills the shop's info panel with one item and handles its button. Layout builds the texts, icon
 * and button in code, and Start hooks the button to OnClick_Button. DisplayItemInfo keeps the item
 * in m_item and draws it from its store row and owned count; OnClick_Button acts on that same
 * m_item, then calls m_redrawShop and draws the panel again. Until an item has been displayed, a
 * click does nothing.
 */
#include "game/interior/PopupInteriorShopInfo.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextFormat.h"
#include "game/data/InteriorShopData.h"
#include "game/data/TableReader.h"
#include "game/interior/InteriorManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/CurrencyItemPurchase.h"
#include "game/store/StoreManager.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

using engine::UiBuilder;
using Type = InteriorManager::InteriorType;

PopupInteriorShopInfo* PopupInteriorShopInfo::Layout(engine::GameObject* go) {
  auto* panel = go->AddComponent<PopupInteriorShopInfo>();
  const engine::Color ink{0.31f, 0.24f, 0.2f, 1.0f};
  engine::Text* title = UiBuilder::CreateText(go, "Title", "", 40, engine::TextAnchor::MiddleLeft, {560.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(title), {0.0f, 1.0f}, {320.0f, -45.0f});
  title->color = ink;
  engine::Text* info = UiBuilder::CreateText(go, "Info", "", 26, engine::TextAnchor::UpperLeft, {420.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(info), {0.0f, 1.0f}, {320.0f, -120.0f});
  info->color = ink;
  engine::Image* icon = UiBuilder::CreateImage(go, "MoneyIcon", engine::Color::white(), {52.0f, 52.0f});
  UiBuilder::Place(UiBuilder::RectOf(icon), {1.0f, 1.0f}, {-260.0f, -38.0f});
  icon->raycastTarget = false;
  engine::Text* money = UiBuilder::CreateText(go, "Money", "", 36, engine::TextAnchor::MiddleCenter, {200.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(money), {1.0f, 1.0f}, {-50.0f, -34.0f});
  ButtonPopup* button = ButtonPopup::Layout(go, "Button", {230.0f, 96.0f});
  UiBuilder::Place(UiBuilder::RectOf(button), {1.0f, 1.0f}, {-40.0f, -100.0f});
  panel->m_titleText = title;
  panel->m_itemInfo = info;
  panel->m_moneyTypeImage = icon;
  panel->m_moneyText = money;
  panel->m_button = button;
  // The label is looked up by the child name "Text"; when it is not there m_buttonText stays
  // empty, and later uses test for that.
  if (engine::Transform* label = button->transform()->Find("Text")) panel->m_buttonText = label->gameObject()->GetComponent<engine::Text>();
  // The button is small beside the price: its word keeps under the button's light top edge.
  if (panel->m_buttonText) panel->m_buttonText->fontSize = 34;
  return panel;
}

// A clone's references still point at the source's widgets, so each is swapped for its copy; a
// widget reference added to the class needs its line here too. The shown item and m_redrawShop are
// left as they are.
void PopupInteriorShopInfo::RemapReferences(const engine::CloneMap& map) {
  m_titleText = map.Map(m_titleText.get());
  m_itemInfo = map.Map(m_itemInfo.get());
  m_moneyTypeImage = map.Map(m_moneyTypeImage.get());
  m_moneyText = map.Map(m_moneyText.get());
  m_buttonText = map.Map(m_buttonText.get());
  m_button = map.Map(m_button.get());
}

void PopupInteriorShopInfo::Start() {
  engine::Ref<PopupInteriorShopInfo> self(this);
  // The lambda holds a Ref and tests it, so a click that comes after the panel is gone is ignored.
  if (m_button) m_button->onClick.AddListener([self] { if (self) self->OnClick_Button(); });
}

void PopupInteriorShopInfo::DisplayItemInfo(ItemManager::ItemInfo* info) {
  if (!info) return;
  engine::Recorder::Record("PopupInteriorShopInfo", "DisplayItemInfo", std::to_string(info->m_iItemCode));
  m_item = info;
  const InteriorShopData* row = StoreManager::instance()->Get_InteriorShopData(info->m_iItemCode);
  const std::string price = row ? row->price : std::string();
  const std::string type = row ? row->pricetype : std::string();
  const bool owned = info->m_iItemCount >= 1;
  if (m_titleText) m_titleText->text = info->m_strKorName;
  if (m_itemInfo) m_itemInfo->text = info->m_strKorInfo;
  PopupManager* popups = PopupManager::instance();
  // A missing row also leaves price empty, so it is drawn like a price of "0": the free text in
  // red, with button and icon hidden.
  if (price.empty() || price == "0") {
    const std::string free = popups->GetOutputContext("toast_0056");
    if (m_moneyText) {
      m_moneyText->text = free;
      m_moneyText->alignment = engine::TextAnchor::MiddleCenter;
      m_moneyText->color = Constant::g_colRed;
    }
    if (m_buttonText) {
      m_buttonText->text = free;
      m_buttonText->color = Constant::g_colRed;
    }
    if (m_button) m_button->gameObject()->SetActive(false);
    if (m_moneyTypeImage) m_moneyTypeImage->gameObject()->SetActive(false);
    else engine::Log::Warning("PopupInteriorShopInfo: no money icon to hide");
    // Runs after the free text is set, so an owned item ends with toast_0054 in green instead.
    if (owned && m_buttonText) {
      m_buttonText->color = Constant::g_colGreen;
      m_buttonText->text = popups->GetOutputContext("toast_0054");
    }
    return;
  }
  if (m_moneyText) m_moneyText->color = Constant::g_colGreen;
  if (m_buttonText) m_buttonText->color = Constant::g_colGreen;
  if (m_moneyTypeImage) {
    // Turned on again because a free item shown earlier may have hidden it.
    m_moneyTypeImage->gameObject()->SetActive(true);
    m_moneyTypeImage->sprite =
        ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, type == "dollar" ? "icon_money" : "icon_cash", false);
  }
  // Dollar prices are stored in hundredths: "250" is shown from 2.5, while a heart price of "250"
  // stays 250. Text that is no whole number counts as 0.
  const int value = TableReader::WholeNumber(price).value_or(0);
  if (m_moneyText) m_moneyText->text = TextFormat::N2(type == "dollar" ? value / 100.0 : static_cast<double>(value));
  if (m_button) {
    m_button->gameObject()->SetActive(!owned);
    if (!owned) m_button->Initiate(popups->GetOutputContext("toast_0053"), "", "button_green", "");
  }
}

void PopupInteriorShopInfo::OnClick_Button() {
  if (!m_item) return;
  // Any sub-category other than "table" and "wall" counts as a coaster; the type matters only for
  // an owned item.
  const Type type = m_item->m_strSubCategory == "table" ? Type::Table : m_item->m_strSubCategory == "wall" ? Type::Wall : Type::Coaster;
  if (m_item->m_iItemCount < 1) {
    const InteriorShopData* row = StoreManager::instance()->Get_InteriorShopData(m_item->m_iItemCode);
    const int price = row ? TableReader::WholeNumber(row->price).value_or(0) : 0;
    // A price above 0 proves that row was found, since a missing row gives 0, so row can be read
    // here. Free items and other price types buy nothing.
    if (price > 0 && (row->pricetype == "heart" || row->pricetype == "dollar")) {
      ItemManager* items = ItemManager::instance();
      const bool hearts = row->pricetype == "heart";
      const int balance = hearts ? items->Heart() : items->Dollar();
      // Compared in the table's own units, not the divided figure on the panel. A balance equal to
      // the price is enough: 300 against 300 buys and leaves 0, while 299 opens the currency shop.
      if (balance < price) {
        PopupManager::instance()->Initiate_ToastPopup(hearts ? "toast_0002" : "toast_0001");
        StoreManager::instance()->Open_Shop(ItemManager::SHOP_TYPE::currency);
      } else {
        items->Add_Item(m_item->m_iItemCode, 1);
        if (hearts) items->Heart(balance - price);
        else items->Dollar(balance - price);
        CurrencyItemPurchase::Money_Effect(hearts ? "Heart" : "Dollar", -price);
      }
    }
  } else {
    InteriorManager::instance()->Confirm_InteriorDeco(type);
  }
  SoundManager::instance()->Play_Audio("sfx_button2");
  if (m_redrawShop) m_redrawShop();
  // Drawn last so that count and price are read again after a purchase; it also runs when nothing
  // was bought.
  DisplayItemInfo(m_item);
}

}  // namespace game
