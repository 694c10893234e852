// One category tab of the special shop: it rolls, prices and keeps its category's offers, starts the
// category's cool-down, and shows on the tab the countdown, the NEW badge and the quest lock.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/store/SpecialShopRules.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class NewIcon;
class SpecialShopUI;
struct SpecialShopData;

class SpecialShop_CategoryButton : public engine::Component {
 public:
  enum class CATEGORY { FREE = 0, DOLL = 1, TEA = 2, HARVEST = 3, NONE = 4 };
  using Offers = std::vector<SpecialShopRules::Offer>;

  // The enumeration's name, the stem of the category's save keys ("FREE", "DOLL" ...).
  static std::string Name(CATEGORY category);
  // The general key of the category's cool-down end time ("CoolTime_Free" ...); empty for NONE.
  static std::string CoolTimeKey(CATEGORY category);
  // The store's remaining cool-down of the category; none for NONE.
  static float* CoolTimeOf(CATEGORY category);
  // Seconds of cool-down a refresh starts: a day for the free category, four hours for the others.
  static float CoolTimeLength(CATEGORY category);
  // Makes the category ready now, in memory and in the saved end time, so a restart keeps it ready.
  static void Clear_CoolTime(CATEGORY category);
  // Whether the quests have opened the category (the doll and harvest ones wait for their feature).
  static bool Is_Open(CATEGORY category);
  // The rules' clock for the offer notes: the season, the re-release sale and the game day.
  static SpecialShopRules::NoteClock OfferNoteClock();

  // Loads the saved offers and the lock state; run at every showing of the screen.
  void Init();
  // The tab tapped: switches the screen, then shows this category's offers 0.3 s later.
  void OnClick();
  // Rolls, prices and saves new offers.
  void Set_Data();
  // Starts the cool-down and saves its end time.
  void Reset_CoolTime();
  void TurnOn_Selected();
  void TurnOff_Selected();
  const Offers& DATA() const { return m_packData; }

  // The offer roll of this category.
  std::vector<int> GetRandomItemCodes();
  void Save_ItemDict(CATEGORY category) const;
  static Offers Get_ItemDict(CATEGORY category);

  void Update_UI();
  void Set_LockUI();
  void SetTimerText(float seconds);
  void Update() override;

  CATEGORY m_category = CATEGORY::NONE;
  engine::Ref<engine::Text> m_timeText;
  engine::Ref<engine::GameObject> m_lock;
  bool m_canUse = true;
  float m_time = 0.0f;
  std::vector<int> m_currentItemCodes;
  Offers m_packData;
  engine::Ref<engine::GameObject> m_select;
  bool m_isFirst = true;

 private:
  const SpecialShopData* Row(int code) const;
  SpecialShopUI* Screen() const;
  engine::GameObject* Child(const char* name) const;
  NewIcon* Badge() const;
};

}  // namespace game
