// The event mileage shop: whether the dated event runs, its currency, the nine slots drawn by rarity and
// kept for three days, buying them with the event currency, the reset timer and the event state the
// other subsystems read.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/ItemManager.h"
#include "game/core/Singleton.h"
#include "game/season/MileageShopDatabase.h"

namespace engine {
class GameObject;
}

namespace game {

class MileageShopUI;

class MileageShopManager : public Singleton<MileageShopManager> {
 public:
  static constexpr const char* kTypeName = "MileageShopManager";

  static constexpr int m_Srank = 80, m_Arank = 150, m_Brank = 170, m_Crank = 200, m_Drank = 200, m_Erank = 200;
  static constexpr int m_maxCount = 9;
  // A lineup lasts three days.
  static constexpr float kLineupSeconds = 259200.0f;
  static constexpr const char* m_mileageShopList = "MileageShopList";
  static constexpr const char* m_mileageBuyList = "BuyList";
  static constexpr const char* m_mileageShopTime = "Time";
  static constexpr const char* kHalloweenBuff = "item_22halloweenbuff";

  enum class MileageShop_Type { HALLOWEEN = 0, NEWYEAR = 1, CHRISTMAS = 2, SUMMER = 3 };
  enum class RATE { S = 0, A = 1, B = 2, C = 3, D = 4, E = 5 };
  static const char* TypeName(MileageShop_Type type);
  static std::string CurrencyName(MileageShop_Type type);
  static std::optional<MileageShop_Type> Parse_Type(const std::string& name);

  // Which event this build runs and its first and last game days ("yyyyMMdd", both inside). The layout's
  // choice is Halloween, 1 to 31 October 2025; the setting or a script may name another.
  struct EventSchedule {
    MileageShop_Type type = MileageShop_Type::HALLOWEEN;
    std::string firstDay = "20251001";
    std::string lastDay = "20251031";
  };
  // The built-in events the game ships, in date order: of these, the last one started by the game day
  // (yyyyMMdd) runs, or has ended; before the first, the first is still to come.
  static EventSchedule Get_BuiltInSchedule(const std::string& today);
  // The setting read for the schedule: "SUMMER,20260701,20260831".
  static constexpr const char* kScheduleSetting = "mileage_event";
  // A script's schedule for the starts that follow (it outlives a relaunch); none: the setting again.
  static void Set_ScriptSchedule(std::optional<EventSchedule> schedule) { s_scriptSchedule = std::move(schedule); }
  // The script's schedule, else the setting's, else the layout's (a bad setting is logged).
  static EventSchedule Get_Schedule();
  // The event's days as the shop's subtitle shows them: "2027.01.01 ~ 2027.03.31".
  std::string Get_DateText() const;

  // Start-up, once per scene, after the quests and the halls: the window, the lineup, the timer, the
  // opening clean-up, then the event quest chain.
  void Initiate();
  // The two timers, while started.
  void Update() override;

  // ---- queries ----
  bool IsEvent() const { return m_isEvent; }
  MileageShop_Type Get_MileageShopType() const { return m_type; }
  bool CurrentMileageDate(MileageShop_Type type) const { return type == m_type && m_isEvent; }
  bool CanDisplay() const { return m_canDisplay; }
  ItemManager::ItemInfo* Mileage() const { return m_mileageItem; }
  int MileageCount() const;
  // Writes the count, saves the item and refreshes the shop.
  void MileageCount(int value);
  float TIME() const { return m_restTime; }
  const std::vector<std::string>& Get_SlotList() const { return m_keys; }
  const std::vector<std::string>& Get_BuyList() const { return m_reciveKeys; }
  const MileageItemData* Get_Data(const std::string& key) const { return m_database.Get_Data(key); }
  MileageShopDatabase& Database() { return m_database; }
  const std::string& EventKey() const { return m_eventKey; }
  bool Is_SoldOut(const std::string& key) const;
  bool Can_Buy(int price) const { return MileageCount() >= price; }

  // ---- commands ----
  void Display_MileageShop();
  void Refresh();
  void Active_ShopBtn();
  void InActive_ShopBtn();
  bool Back_ButtonClick();
  void Disable_Popup();
  bool Is_ShopActive() const;
  // A new reset moment and a new lineup (drawn and saved once).
  void Reset_Time();
  // A new lineup: the bought list cleared, nine slots drawn while the event runs.
  void Reset_Data();
  void Reset_MileageShop() { Reset_Time(); }
  // Grants a bought slot, takes its price once, marks it bought and refreshes.
  void Buy_Item(const std::string& key, const MileageItemData& row);
  void BuyPopup(int itemCode);

  // ---- start-up steps (public for tests) ----
  void Check_Date(const std::string& firstDay, const std::string& lastDay);
  void ExpireEvent();
  void Init();
  void Set_EventKey();
  void Init_Item_Type();

  engine::Ref<engine::GameObject> m_shopIcon;
  engine::Ref<MileageShopUI> m_shopUI;
  MileageShopDatabase m_database;
  std::vector<std::string> m_keys;
  std::vector<std::string> m_reciveKeys;
  float m_time = 0.0f;
  float m_nextTime = 0.0f;
  bool m_canDisplay = false;
  bool m_isFirst = false;
  bool m_isInit = false;
  float m_restTime = 0.0f;
  bool m_isEvent = false;
  MileageShop_Type m_type = MileageShop_Type::HALLOWEEN;
  // The running schedule's first and last game days.
  std::string m_firstDay, m_lastDay;
  std::string m_eventKey;
  ItemManager::ItemInfo* m_mileageItem = nullptr;

 private:
  std::string Key(const char* word) const { return m_eventKey + "_" + word; }
  void Set_SlotList();
  void Reset_SlotList();
  std::vector<std::string> Get_SaveBuyList() const;
  void GetAndSet_SaveTime();
  void Reset_ItemData_Once();
  void Check_EventTime(float dt);
  void Check_ResetTime(float dt);
  void Buy_SlotCode(const std::string& key);
  void Reset_BuyCodeList();
  std::string Refresh_SaveTime();
  void Init_UI();

  inline static std::optional<EventSchedule> s_scriptSchedule;
  bool m_isInitiated = false;
};

}  // namespace game
