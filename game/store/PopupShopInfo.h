// The item info panel beside the material shop list and beside the bag: one item's picture, name,
// text, price, count, main button and discard button, and in the shop a count picker; its buttons
// buy, move materials onto the kitchen displays, buy and repair machines, use pots and discard.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/core/ItemManager.h"

namespace engine {
class GameObject;
class Image;
class Routine;
class Text;
}  // namespace engine

namespace game {

class Area_Kitchen;
class ButtonPopup;
class GetToastEffect;
class Item_UI;
class ShopCountButton;
struct MateriorShopData;

class PopupShopInfo : public engine::Cloneable<PopupShopInfo> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;
  // Styles the discard button and starts from one item at a time.
  void Start() override;

  int Count() const { return m_count; }
  // The count picker's choice: prices that many. Nothing for an item without a shop row, without a
  // picker, or with a first price below 1.
  void Set_Count(int _count);

  // The bag's display of an item (any item the bag lists).
  void DisplayInfo_Inven(int _itemCode);
  // The shop's display of an item of the material shop; a code below 1 only resets the count.
  void DisplayItemInfo(int _itemCode);
  void DisplayItemInfo_TeaMat(int _itemCode, const MateriorShopData& _data);
  // Cups the bag lists without a shop row.
  void DisplayItemInfo_TeaMat(int _itemCode);
  void DisplayItemInfo_TeaMat_HeartTea(int _itemCode, const MateriorShopData& _data);
  void DisplayItemInfo_Harvest(int _itemCode, const MateriorShopData& _data);
  void DisplayItemInfo_Doll(int _itemCode, const MateriorShopData& _data);
  // The shop's display of price types that carry no price.
  void Display(const MateriorShopData& _data);
  // The bag's display of rows that are not tea materials; _data may be null.
  void Display_Inven(const MateriorShopData* _data);
  // The wear line and repair price of the ice and roasting machines.
  void Display_Machine(int _itemCode, const MateriorShopData* _data);
  // "doll" and "harvest" need their workshops open; anything else may be bought.
  static bool CanBuyItem(const std::string& _itemName);
  // Redraws after a change: the bag shows its first item (or closes its popup when empty); the shop
  // falls back to the list's first item when the shown one is no longer listed.
  void Reset();
  void Reset_Popup() { DisplayItemInfo(m_itemCode); }
  void Display_ETC() {}

  // ---- actions (ShopInfoActions does the work) ----
  void OnClick_BuyButton();
  void UseMachine(ItemManager::ItemInfo* itemInfo, const MateriorShopData& data);
  void Use_Item_Pot(const std::string& _name);
  void Use_Item_meldew(const std::string& _name);
  void Display_Item(Area_Kitchen* kitchen);
  void OnClick_Garvage();
  void Check_Again_forTodayMenu();
  void CheckAgain();
  void Garvage();
  static void Reset_Shelf(const std::string& _itemName);
  // Three frames after a real-money purchase: Reset and the open list's refresh.
  engine::Routine Reset_Cor();
  void Instantiate_Toast(const engine::Vector3& _pos, const std::string& _type, int _amount);
  static std::string MakeContext(const std::string& _context, const std::string& _content);

  // A row of a past season's goods (its note names another season that has ended).
  static bool IsPastSeasonRow(const MateriorShopData& data);
  // Where the floating amount label of a purchase shows: the anchor m_moneyPos.
  engine::Vector3 MoneyPoint() const;
  // True when the popup stands inside the bag.
  bool IsInBag() const;
  ItemManager::ItemInfo* Shown() const;

  int m_itemCode = 0;
  engine::Ref<Item_UI> m_itemUI;
  int m_count = 1;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_itemInfo;
  engine::Ref<engine::Image> m_moneyTypeImage;
  // Its parent object is the whole price row.
  engine::Ref<engine::Text> m_moneyText;
  engine::Ref<engine::Text> m_infoText;
  engine::Ref<engine::Text> m_itemCount;
  engine::Ref<ButtonPopup> m_button;
  engine::Ref<GetToastEffect> m_moneyEffect;
  engine::Ref<engine::GameObject> m_moneyPos;
  engine::Ref<ButtonPopup> m_btnGarvage;
  engine::Ref<ShopCountButton> m_countButton;

  // ---- the shared display steps ----
  void Head(const ItemManager::ItemInfo& info);
  void LabelBold(bool bold);
  void SetMain(const std::string& code, const std::string& style);
  void GreyMain();
  void ShowMain(bool on);
  void ShowDiscard(bool on);
  void ShowIcon(bool on);
  void PricedRow(const ItemManager::ItemInfo& info, const MateriorShopData& data);
  void NoPriceLine();
  void BuyLabel();
  void DisplayStateLabel(const ItemManager::ItemInfo& info);
  void CannotDisplayCheck(const ItemManager::ItemInfo& info);
  void CountLine(const ItemManager::ItemInfo& info);
  void FridgeCheck(const ItemManager::ItemInfo& info);
  void PriceText(const std::string& text, bool centred, bool red);
  // The head, then the price and buy label of a priced row or the display of one got elsewhere.
  void PricedOrElsewhere(const ItemManager::ItemInfo& info, const MateriorShopData& data);
  void TeaMatVariant(int code, const ItemManager::ItemInfo& info, const MateriorShopData& data);
  // The count line shown, hidden again for an uncapped set.
  void ShownCountLine(const ItemManager::ItemInfo& info);
  // In the bag the price row gives way to the note on the extra material cost.
  void BagNote(const ItemManager::ItemInfo& info);
  void IconSprite(const std::string& sprite);
};

}  // namespace game
