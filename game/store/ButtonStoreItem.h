// The button of one item in the shop lists, the bag and the interior package lists: draws the item with
// its price, count and marks, and starts every buy, sell and placement flow of it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/ItemManager.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Item_Store;
class Item_UI;

class ButtonStoreItem : public engine::Cloneable<ButtonStoreItem, engine::Button>,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  enum class Look { Shop, Bag, Interior };

  // A slot template under parent: the Item_Store view and this button on one object, with the picture
  // "Item", the texts "Title", "Info", "Count", "Owned", the price block "Price" (icon "Price/Icon",
  // text "Price/Text"), "Ribbon", "SelectMark", "SoldOut", the badge "NewIcon" and the hidden drag
  // preview "InteriorPreview". The bag look has no ribbon, owned label or sold-out mark. A size taller
  // than wide lays a tile (the material list's grid): no description or owned label, the count in a corner.
  static ButtonStoreItem* Layout(engine::GameObject* parent, const std::string& name, Look look = Look::Shop,
                                 engine::Vector2 size = {900.0f, 220.0f});

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // ---- binding and display ----
  // A shop list's binding (currency, material or interior).
  virtual void Initiate(Item_Store* item, ItemManager::SHOP_TYPE type);
  // The bag's binding: no price.
  void Initiate(Item_Store* item);
  void SetItemButtonUI(int itemCode, const std::string& strItemTitle, const std::string& strItemInfo,
                       const std::string& priceType, const std::vector<std::string>& price, int currentCount,
                       int maxCount, const std::string& colorTint);
  void Set_InteriorUI(int itemCode, const std::string& strItemTitle, const std::string& strItemInfo,
                      const std::string& priceType, const std::vector<std::string>& price, int currentCount,
                      int maxCount, const std::string& colorTint);
  void SetItemButtonUI_Inven(int itemCode, const std::string& strItemTitle, const std::string& strItemInfo,
                             int currentCount, int maxCount, const std::string& colorTint);
  // Shows the sold-out mark on a daily item already bought today.
  void Refresh_SoldOut();
  // The stock label of a tea material: on a kitchen display, owned or free; other items keep their price.
  void SetText(int itemCode, const std::string& price);
  // The subscription kit's end date in the count text ("~2025/01/15"), hidden while none runs.
  void Set_CountText_ForKit(const std::string& name);
  void Set_OwnedCount(int currentCount, int maxCount);
  // The count of an item in an interior package or saved set: available against needed.
  void Set_CountText(int count, int needCount);
  void Set_Text(const std::string& text);
  void GreyTint_forInteriorSet();

  // ---- taps and flows ----
  // The bag's selection inside the bag, the shop's flows elsewhere.
  void ItemClick();
  void ItemClick_Inven();
  void ItemClick_Store();
  // The buy popup of a currency-shop item, chosen by the item and its state.
  void Display_ItemPopup();
  // Items whose feature must be open first: doll shelves need doll making, the garden's goods the garden.
  static bool CanBuyItem(const std::string& itemName);
  void CantBuyItem();
  // Buys the bound currency-shop item at its row's price (the buy popups' confirm).
  void Buy_CurrencyItem();
  // The free heart: one rewarded ad a day of the current-time text.
  void Show_Ad();
  static void Take_Heart();
  static void Take_Fail();
  // The popups of an interior item in a package or saved-set list, and their buttons.
  void OnClick_MoneyBase_Interior();
  void Interior_Buy();
  void Sell();
  void CreateInterior();
  static void NotEnoughMoney();
  static void FoolsDay();
  static void Display_EventToast();
  static void WarningToast_AddHall();

  // An interior item dragged off the button leaves a preview for the hall; any other drag goes to the
  // list the button lies in.
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  // The code of the bound item; 0 while unbound.
  int ITEM_CODE() const;
  ItemManager::ItemInfo* ITEM_INFO() const;
  // The selection mark, as the lists clear it.
  void Set_Selected(bool selected);

  engine::Ref<Item_UI> m_itemUI;
  engine::Ref<engine::GameObject> m_interiorPreviewImage;
  engine::Ref<engine::GameObject> m_ribbon;
  engine::Ref<engine::Image> m_moneyTypeImage;
  engine::Ref<engine::Text> m_moneyText;
  engine::Ref<engine::Text> m_ItemTitle;
  engine::Ref<engine::Text> m_itemInfo;
  engine::Ref<engine::Text> m_itemCount;
  engine::Ref<engine::Text> m_owned;
  engine::Ref<engine::GameObject> m_selectMark;
  engine::Ref<Item_Store> m_item;
  std::string m_category;
  ItemManager::SHOP_TYPE m_type = ItemManager::SHOP_TYPE::currency;
  std::vector<std::string> m_price;
  std::string m_priceType;
  engine::Ref<engine::GameObject> m_soldOut;

 private:
  // The price block: the icon's parent.
  engine::GameObject* PriceBlock() const;
  void Draw_Price(ItemManager::ItemInfo* info, const std::vector<std::string>& price, const std::string& priceType,
                  int currentCount);
  // Steps 5 to 8 of the display: counts, description and name.
  void Draw_Texts(ItemManager::ItemInfo* info, const std::string& strItemTitle, const std::string& strItemInfo,
                  int currentCount, int maxCount);
  void TurnOff_NewBadge();
  // A popup button's callback: runs the action when the button still shows the item it was opened for.
  std::function<void()> Popup_Action(void (ButtonStoreItem::*action)());
  // Whether one more copy of the interior item may stand in the hall: a free item the copies held, a
  // sold one up to its cap (0: no cap, below 0: held once).
  bool Interior_HasRoom() const;
  bool m_isDragging = false;
  bool m_previewMade = false;
  engine::Ref<engine::GameObject> m_preview;
  // The item a drag carried out of the list into the hall.
  engine::Ref<engine::GameObject> m_draggedInterior;
};

}  // namespace game
