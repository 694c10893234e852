// The first top-up reward popup: three daily rewards unlocked by the first purchase, a character
// and one button that leads to the shop before the purchase and claims every claimable day after it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
class Popup_FirstTopupReward_DayItems;

class Popup_FirstTopupReward : public engine::Component {
 public:
  static Popup_FirstTopupReward* Layout(engine::GameObject* parent);

  void OnEnable() override;
  void OnDisable() override;

  void Init_RewardPopup();
  void CheckAndSet_NextItem();
  void Set_Button();
  void OnClick_Button();
  void OnClick_Disable();
  void Recive_Reward();
  // Plays one animation of the character once; the idle sequence follows.
  void Play_Hana(const std::string& animation, bool resetIndex);
  // The package row of a day item as (variable name, count text) pairs; empty when it has none.
  static std::vector<std::pair<std::string, std::string>> PackagePairs(const std::string& variableName);
  // Game days recorded since the first top-up ("TopUpReward_day_Date").
  static int Get_DateCount();
  // Records today's game day (UTC + 9 h) once the first top-up is owned; true for a new day.
  static bool Add_Today();
  static bool Owned(const std::string& variableName);

  // Hana beside the rewards.
  engine::Ref<engine::SkeletonGraphic> m_hana;
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_subTitle;
  engine::Ref<ButtonPopup> m_buyButton;
  std::vector<engine::Ref<Popup_FirstTopupReward_DayItems>> m_dayItems;
  std::vector<std::string> m_animationList;
  int m_animationIndex = 0;
  int m_num = 1;
  int m_day = 1;
  std::string m_currentAnimation;

 private:
  engine::Routine DayCheck();
  void Next_Hana();
};

}  // namespace game
