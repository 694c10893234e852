// The doll-accessory mileage shop: nine accessories sold for the tags the accessory draw earns, the first
// two the season's, the lineup and bought list kept for seven days and reset by a new season or the mail.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"
#include "game/season/MileageShopDatabase_DollAcc.h"

namespace engine {
class GameObject;
}

namespace game {

class MileageShopUI_DollAcc;

class MileageShop_DollAccShop : public engine::Component {
 public:
  static constexpr int m_maxCount = 9;
  static constexpr const char* m_mileageShopKey = "MileageDollAccShop";
  static constexpr const char* kCurrency = "MagicTag";
  static constexpr double kLineupSeconds = 604800.0;
  // The season the first two slots follow: the season pass's current code ("" while none runs).
  using SeasonSource = std::function<std::string()>;
  static std::string CurrentSeason();

  // Start-up, once, from the store's set-up.
  void Init();
  void Update() override;
  void Open_MileageShop();
  // A new lineup and bought list now: a new season or the mail's reset.
  void Reset_MileageShop() { Reset_Time(); }
  ItemManager::ItemInfo* Mileage();
  double TIME() const { return m_restTime; }
  bool Can_Buy(const MileageItemData_DollAcc& row) const;
  void Refresh();
  bool Back_ButtonClick();
  // The tag purchase: the accessory granted (through the store when it is a product), the tags taken once.
  void BuyItem(const MileageItemData_DollAcc& row);

  const std::vector<MileageItemData_DollAcc>& CurrentSlots() const { return m_currentSlotData; }
  const std::vector<int>& BuyList() const { return m_buyItemList; }
  MileageShopDatabase_DollAcc& Database() { return m_database; }

  engine::Ref<engine::GameObject> m_shopIcon;
  engine::Ref<MileageShopUI_DollAcc> m_shopUI;
  MileageShopDatabase_DollAcc m_database;
  SeasonSource m_season = &MileageShop_DollAccShop::CurrentSeason;
  ItemManager::ItemInfo* m_mileageItem = nullptr;
  std::vector<MileageItemData_DollAcc> m_currentSlotData;
  std::vector<int> m_buyItemList;
  double m_restTime = 0.0;
  bool m_isInit = false;

  // Start-up steps (public for tests).
  void Get_SaveBuyItemList();
  void GetAndSet_SaveTime();
  void Get_SaveItemList();
  void Reset_Time();
  void Reset_ItemData();

 private:
  std::string Refresh_SaveTime();
  void Reset_BuyItem();
  void Save_ItemList();
  void Save_BuyItem(int itemCode);
  void Show_Slots();
};

}  // namespace game
