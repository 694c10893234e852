// The special shop's ad gift of a category: one good per half day (renewed at 00:00 and 12:00 local
// time), drawn from the ad-gift table and received by watching a rewarded ad.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "game/store/SpecialShopRules.h"
#include "game/store/SpecialShop_CategoryButton.h"
#include "game/widgets/Item_UI.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;

class Button_SpecialStoreItem_AD : public engine::Cloneable<Button_SpecialStoreItem_AD, Item_UI> {
 public:
  using CATEGORY = SpecialShop_CategoryButton::CATEGORY;

  // The ad-gift table's list key of a category ("Free", "doll", "tea_mat", "harvest"; empty for NONE).
  static std::string Get_Category(CATEGORY category);
  // The rules' clock of the table notes: the fetched current time without the game's nine hours.
  static SpecialShopRules::NoteClock GiftNoteClock();

  void Initiate(CATEGORY category);
  bool Get_ReciveState() const;
  void Save_ReciveState();
  void Set_ResetTime();
  void Set_Item();
  void Get_Item();
  // Draws a new gift; with nothing to draw the slot holds no gift.
  void Reset_Item();
  std::string Get_Time() const;
  void Save_Time();
  void Refresh_Item();
  void Refresh() override;
  void SetTimerText(float seconds);
  void Update() override;
  void OnClick() override;
  void Show_RewardAD();
  // The ad's answers: watched, or not.
  void Buy();
  void Fail();
  bool Has_Gift() const { return m_itemCode > 0 && m_itemCount > 0; }

  CATEGORY m_category = CATEGORY::NONE;
  engine::Ref<Item_UI> m_itemUI;
  engine::Ref<engine::Text> m_timeText;
  engine::Ref<engine::GameObject> m_soldOut;
  engine::Ref<engine::Text> m_itemCountText;
  int m_itemCode = 0;
  int m_itemCount = 0;
  bool m_isRecive = false;
  float m_time = 0.0f;
  bool m_isReset = false;
  bool m_isInit = false;
  engine::Ref<ButtonPopup> m_button;
  SpecialShopRules::TimePoint m_resetTime{};

 private:
  std::string Key(const char* suffix) const;
  // The ad button's label, look and icon.
  void Style_Button(const std::string& style);
};

}  // namespace game
