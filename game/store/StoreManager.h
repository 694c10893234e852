// The store of the main scene: the shop catalogue, opening and closing every shop screen and the bag
// with the game time paused, and the store's clock, cool-downs and kits.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/core/ItemManager.h"
#include "game/core/Singleton.h"
#include "game/store/DailyShopController.h"
#include "game/store/FirstTopupCheckController.h"
#include "game/store/SpecialShop_CategoryButton.h"
#include "game/store/StoreCatalogue.h"
#include "game/store/StoreClock.h"

namespace engine {
class GameObject;
}

namespace game {

class InteriorPackageController;
class InteriorShopController;
class MileageShop_DollAccShop;

class StoreManager : public Singleton<StoreManager> {
 public:
  static constexpr const char* kTypeName = "StoreManager";
  enum class SHOP { BASIC = 0, INTERIOR = 1 };
  enum class SLOT_TYPE { BASIC = 0, LONG = 1, SCROLL = 2 };
  enum class MoneyType { Dollar = 0, Heart = 1, SpecialDollar = 2, SpecialHeart = 3 };
  enum class DOLL_PARTS { head = 0, body = 1, tail = 2, ear = 3, leg = 4, END = 5 };

  // Reads the shop tables, restores the cool-downs and prepares the daily shop.
  void Awake() override;
  // The store day, the kit's mail, the remote switch and the first top-up day.
  void Start() override;
  // The cool-downs (on the plain frame time, paused game or not) and the day change.
  void Update() override;

  // ---- catalogue (StoreCatalogue does the work) ----
  std::vector<int> Get_MateriorShopItemCodeData() const { return m_catalogue.Get_MateriorShopItemCodeData(); }
  // The remembered list of every material code, built on first use.
  const std::vector<int>& Get_MateriorShopItemCodes();
  std::vector<std::string> Get_MateriorShop_Category() const { return m_catalogue.Get_MateriorShop_Category(); }
  std::vector<int> Get_MateriorShopItemCodeData_Category(const std::string& category) const {
    return m_catalogue.Get_MateriorShopItemCodeData_Category(category);
  }
  void Init_MateriorShopData();
  std::vector<int> Get_MateriorShopItemCode_Category(const std::string& category);
  std::vector<std::string> Get_MateriorShop_SubCategory(const std::string& category) const {
    return m_catalogue.Get_MateriorShop_SubCategory(category);
  }
  std::vector<int> Get_MateriorShopItemCode_SubCategory(const std::string& subCategory) const {
    return m_catalogue.Get_MateriorShopItemCode_SubCategory(subCategory);
  }
  const MateriorShopData* Get_MateriorShopData(int itemCode) { return m_catalogue.Get_MateriorShopData(itemCode); }
  std::vector<int> Get_InteriorShopItemCodesData(const std::string& type) const {
    return m_catalogue.Get_InteriorShopItemCodesData(type);
  }
  std::vector<std::string> Get_InteriorShop_Category(const std::string& type) const {
    return m_catalogue.Get_InteriorShop_Category(type);
  }
  std::vector<int> Get_InteriorShopItemCodes_Type(const std::string& type) const;
  // The interior rows of a category output; a row of another season only when owned.
  std::vector<int> Get_InteriorShopItemCodesData_Category(const std::string& category) const {
    return m_catalogue.Get_InteriorShopItemCodes_Category(category);
  }
  const InteriorShopData* Get_InteriorShopData(int itemCode) { return m_catalogue.Get_InteriorShopData(itemCode); }
  std::vector<int> Get_CurrencyShopItemCodes() const { return m_catalogue.Get_CurrencyShopItemCodes(); }
  std::vector<std::string> Get_CurrencyShop_Category() const { return m_catalogue.Get_CurrencyShop_Category(); }
  std::vector<std::string> Get_CurrencyShop_SubCategory(const std::string& category) const {
    return m_catalogue.Get_CurrencyShop_SubCategory(category);
  }
  std::vector<int> Get_CurrencyShopItemCode_Category(const std::string& category) const {
    return m_catalogue.Get_CurrencyShopItemCode_Category(category);
  }
  std::vector<int> Get_CurrencyShopItemCode_SubCategory(const std::string& subCategory) const {
    return m_catalogue.Get_CurrencyShopItemCode_SubCategory(subCategory);
  }
  std::vector<int> Get_CurrencyShopItemCode_SubCategory(const std::string& category, const std::string& subCategory) const {
    return m_catalogue.Get_CurrencyShopItemCode_SubCategory(category, subCategory);
  }
  std::vector<int> Get_CurrencyShopItemCode_SubInfo(const std::string& subInfo) const {
    return m_catalogue.Get_CurrencyShopItemCode_SubInfo(subInfo);
  }
  const CurrencyShopData* Get_CurrencyShopData(int itemCode) const { return m_catalogue.Get_CurrencyShopData(itemCode); }
  std::vector<int> Get_SpecialShopItemCodes() { return m_catalogue.Get_SpecialShopItemCodes(); }
  std::vector<int> Get_SpecialShop_freeItemCodes() { return m_catalogue.Get_SpecialShop_freeItemCodes(); }
  std::vector<int> Get_SpecialShopItemCodes_Category(const std::string& c) { return m_catalogue.Get_SpecialShopItemCodes_Category(c); }
  const SpecialShopData* Get_SpecialShopData(int itemCode) { return m_catalogue.Get_SpecialShopData(itemCode); }
  const SpecialShopData* Get_SpecialShop_freeData(int itemCode) { return m_catalogue.Get_SpecialShop_freeData(itemCode); }
  std::vector<SpecialShopData_AD> Get_SpecialItemList_AD_Category(const std::string& c) {
    return m_catalogue.Get_SpecialItemList_AD_Category(c);
  }
  const PackageData* Get_PackageData(const std::string& key) const { return m_catalogue.Get_PackageData(key); }
  // The interior package catalogue on the store's own object, made (and its tables read) at first need.
  InteriorPackageController* InteriorPackController();

  // This build sells the base products only; the variants fold onto them.
  bool Is_IOS_Package() const { return false; }
  std::string Convert_IOS(const std::string& name) const { return StoreCatalogue::Convert_IOS(name); }
  int Convert_IOS(int code) const { return StoreCatalogue::Convert_IOS(code); }
  std::string Remove_IOS(const std::string& name) const { return StoreCatalogue::Remove_IOS(name); }
  int Revert_IOS(int code) const { return StoreCatalogue::Revert_IOS(code); }

  // ---- shop screens ----
  // Nothing while the tutorial screen shows; otherwise pauses the game time, reduces the main
  // screen to the money and opens the list of the type; special opens the special shop, and a type
  // without a list yet opens nothing.
  void Open_Shop(ItemManager::SHOP_TYPE type);
  // Whether the shop has a screen to open yet (the interior shop opens the hall's edit mode).
  static bool Has_List(ItemManager::SHOP_TYPE type) {
    return type == ItemManager::SHOP_TYPE::currency || type == ItemManager::SHOP_TYPE::material ||
           type == ItemManager::SHOP_TYPE::interior;
  }
  void Open_Shop(const std::string& shopType);
  // Nothing while a popup is open; otherwise resumes the time and restores the main screen (unless
  // the bag is still open).
  void Close_Shop();
  // While decorating: asks "simplepopup12", whose left button hides the shop, leaves the edit mode and
  // puts the wall, table and coaster back to the kept ones.
  void OnClick_Cancle();
  void Open_LongShopScroll(ItemManager::SHOP_TYPE type);
  void Open_BasicShopScroll(ItemManager::SHOP_TYPE type);
  // Nothing while the tutorial screen shows; otherwise pauses the game time and shows the special
  // shop, on the given category (NONE: the one it showed last).
  void Open_SpecialShop(SpecialShop_CategoryButton::CATEGORY category);
  void Open_SpecialShop() { Open_SpecialShop(SpecialShop_CategoryButton::CATEGORY::NONE); }
  void Close_SpecialShop();
  // The caution button of the currency list: the shop's terms.
  void OnClick_Terms();
  void Open_Bag();
  void Close_Bag();
  // The doll-accessory draw.
  void Open_DollDecoShop();
  // The doll decoration screen once the quests have opened it; else the toast "toast_0226".
  void Open_DollDeco();
  // Opens the bag on tea materials for an empty slot of the shown kitchen display.
  void Open_Shop_forKitchenDisplay(int slotIndex);
  // Hides every shop screen, then shows the whole main screen; the time is left as it is.
  void Close_AllShopUI();
  // Each shop list makes its first slots: asked at the store's start and again when a season changes the
  // goods, made when a list first opens (a start that never opens the store makes none).
  void Init_Stores();
  // The slots every Init_Stores so far asked for, made now; none when they are made already. Quiet
  // frames make them ahead, a few a frame, from a few seconds after the start, so a list's first
  // opening does not make them all in its frame.
  void Make_PendingSlots();
  // The heart packs go on sale in the local store.
  void Offer_HeartPacks();
  void ChangeCategory(const std::string& category);
  // Takes a game-money price (gold, or hearts when !dollar). Without enough, a toast says so and the
  // currency shop opens; false then, and nothing is taken.
  bool Pay(bool dollar, int price);
  void ChangeSubCategory(const std::string& category, const std::string& subCategory);
  // filled in by the store item button work: opens the re-release sale screen on a package, and
  // refreshes it; recorded until the re-release sale is built.
  void Display_Reproduct(const std::string& code);
  void Refresh_ReproductUI();
  // Scrolls the open currency shop to the item.
  void ChangeScrollValue_ItemName_currency(const std::string& variableName);
  // The currency shop on its garden items ("Item2", "c_harvest"), scrolled to the item (a timer, a supplement).
  void Open_HarvestItemShop(const std::string& variableName);
  void Refresh();
  // The world position of the item's slot (by variable name) in the open shop list; the origin when
  // the list does not show it.
  engine::Vector3 Get_Pos(const std::string& variableName) const;
  // The object of the open shop list when it carries a ShopScroll, else none.
  engine::GameObject* Get_CurrentSlotScroll() const;
  // True when no shop screen is open.
  bool IsTurnOff_All() const;
  bool IsTurnOff_Shop() const;
  // Greets a bought or harvested item new to the player with its getting popup.
  void Init_Popup(const std::string& variableName, bool isHarvest);
  // Puts a bought tea material on a kitchen display, unless it may not stand there.
  void Display_Item(const std::string& itemName);
  // True for a name no item has (a "_permanent" suffix set aside) or an item whose prerequisite is
  // "impossible".
  static bool CannotDisplay(const std::string& name);

  // ---- store clock (StoreClock does the work) ----
  static int Parse_Date(const std::string& localTime) { return StoreClock::Parse_Date(localTime); }
  bool KitItemManage(const std::string& localTime) { return m_clock.KitItemManage(localTime); }
  void Take_SubscriptionItem() { StoreClock::Take_SubscriptionItem(); }
  bool Is_IOS_Package_Server() { return m_clock.Is_IOS_Package_Server(); }
  void Recive_Count(const std::string& code, int count) { m_clock.Recive_Count(code, count); }
  void Reset_Penguin() { m_clock.Reset_Penguin(); }
  float& COOLTIME_FREE() { return m_clock.m_fCoolTime_Free; }
  float& COOLTIME_DOLL() { return m_clock.m_fCoolTime_Doll; }
  float& COOLTIME_HARVEST() { return m_clock.m_fCoolTime_Harvest; }
  float& COOLTIME_TEA() { return m_clock.m_fCoolTime_Tea; }

  // ---- daily shop and first top-up ----
  bool Is_DailyItem(int code) const { return m_dailyShopController.Is_DailyItem(code); }
  bool Can_BuyDailyItem(int code) const { return DailyShopController::Can_BuyDailyItem(code); }
  FirstTopupCheckController& FirstTopChekcer();
  // Reports the first-purchase achievement once a real-money purchase was made.
  static void Check_FirstBuyItem();

  // ---- granting (PackGranter does the work) ----
  // Grants a product's goods from the package table, the re-release sale or the game's own products;
  // true when the code was a product and was unpacked whole. The screens refresh either way.
  bool Pack_Item(int itemCode);
  // The product's package row; false without a row or when a pair cannot be granted.
  bool Pack_Item_fromData(int itemCode);
  bool Add_Item_fromData(const std::string& itemName, int itemCount);
  // Marks a bought package or kit as owned under both platform names.
  void Add_PairCode(int itemCode);
  // A pack whose capped goods are already full: it is not sold.
  bool Is_SpentPack(int itemCode) const;

  // ---- buying (StorePurchase does the work) ----
  // Gold at the item's gold price when above 0, else hearts at its heart price when 1 or more.
  bool Purchase_Item(int itemCode, int itemCount);
  bool Purchase_Item(int itemCode, MoneyType type, int itemCount);
  // The special kinds pay in the same money at a unit price of 0.
  bool Purchase_Item(ItemManager::ItemInfo* itemInfo, MoneyType type, int itemCount);
  bool Purchase_Item(ItemManager::ItemInfo* itemInfo, MoneyType type, int itemCount, int cost);
  // Pays the unit price for each unit the item's cap lets in; a full item is refused ("toast_0035").
  bool Try_Buy_By_Dollar(ItemManager::ItemInfo* itemInfo, int itemPrice, int itemCount);
  bool Try_Buy_By_Heart(ItemManager::ItemInfo* itemInfo, int itemPrice, int itemCount);
  // Records the first purchase once ("FirstBuyItem") and reports its achievement.
  void Achivement();

  // ---- paper-pattern sets and cotton packs (PaperPatternSets does the work) ----
  // Unpacked instead of counted: callers that obtain one unpack it and never add the item itself.
  bool Is_PackDollItem(int itemCode) const;
  bool Pack_DollItem(int itemCode);
  // Unpacks count times (at least once); answers the first unpacking's result. Recorded.
  bool Pack_DollItems(int itemCode, int count);
  // A purchase's unpacking: up to count times (at least once), stopping at the first that gives
  // nothing; answers how many gave something, which is what the buyer pays for. Recorded.
  int Pack_DollItems_Bought(int itemCode, int count);

  StoreCatalogue m_catalogue;
  StoreClock m_clock;
  DailyShopController m_dailyShopController;
  std::optional<FirstTopupCheckController> m_firstTopCheckerController;

  // Screen objects; any may be missing, and each step then does what it can.
  engine::Ref<engine::GameObject> m_shopUI;
  engine::Ref<engine::GameObject> m_storePopup;
  engine::Ref<engine::GameObject> m_interiorStorePopup;
  engine::Ref<InteriorShopController> m_interiorShopController;
  engine::Ref<engine::GameObject> m_basicShopScroll;
  engine::Ref<engine::GameObject> m_longShopScroll;
  engine::Ref<engine::GameObject> m_cautionButton;
  engine::Ref<engine::GameObject> m_specialShop;
  engine::Ref<engine::GameObject> m_specialShopChat;
  engine::Ref<engine::GameObject> m_inven;
  engine::Ref<engine::GameObject> m_dollDecoShop;
  // The doll-accessory mileage shop; the store's set-up starts it once.
  engine::Ref<MileageShop_DollAccShop> m_dollMileageShop;
  MileageShop_DollAccShop* DollMileageShop() const { return m_dollMileageShop.get(); }
  engine::Ref<engine::GameObject> m_currentSlotScroll;
  engine::Ref<engine::GameObject> m_prevSlotScroll;
  std::vector<int> m_matItemCodeList;
  std::map<std::string, std::vector<int>> m_matCategoryItemCodes;
  // The bag was opened to fill slot m_displayIndex of the kitchen display shown.
  bool m_isOpenForDisplay = false;
  int m_displayIndex = 0;
  // How many Init_Stores calls wait for a list's first opening to make their slots, and how many slots
  // of the first of them quiet frames made ahead.
  int m_pendingSlotFills = 0;
  size_t m_pendingSlotsMade = 0;
  size_t m_roundBasicSlots = 0;  // the round's slots of each list, counted as it begins
  size_t m_roundCurrencySlots = 0;
  // The time after the start before quiet frames make slots ahead: the start's own frames come first.
  float m_slotsAheadIn = kSlotsAheadAfter;
  static constexpr float kSlotsAheadAfter = 3.0f;
  static constexpr size_t kSlotsAheadPerFrame = 3;
  // One slot of the pending rounds made (the material list's, then the currency list's); false when
  // none is left.
  bool Make_PendingSlot();
  // A frame in which no shop list shows: nothing of its slots is in view.
  bool Lists_Hidden() const;
  static constexpr float m_fSellPrice = 0.3f;

 private:
  // The common part of both Open_Shop forms.
  void Cover_Game();
  // The first filter button among the store's shown children goes back to "everything".
  void Reset_Filter();
  void Show_ListTitle(const char* code);
  // A new tea material onto the slot the bag was opened for (forSlot), or wherever the kitchen finds room.
  void Place_NewMaterial(ItemManager::ItemInfo* info, bool isHarvest, bool forSlot, int slot);
  // The object whose badge tells that a special-shop category can be refreshed.
  engine::GameObject* SpecialShopChat();
  // The frame both lists lie in; none before the screen is laid out.
  engine::GameObject* ListFrame() const;
};

}  // namespace game
