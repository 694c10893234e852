// The roasting screen: the basket and count, the start (and, with the machine, stop) button, the pot
// and its quality gauge, the timer, and the reward with its grade roll, ads and grant.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/kitchen/RoastingGuage.h"
#include "game/online/AchieveController.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Area_Roasting;
class Button_RoastingAdd;
class GettingEffect;
class GuideUI;
class RoastingPot;
class RoastingTimer;
class SoundResource;
class UI_Roasting_Info;
class UI_Roasting_Machine;
class UI_Roasting_Pot;
class UI_Roasting_SetCount;

class UI_Roasting : public engine::Component {
 public:
  static constexpr int m_reduction = 15;
  static constexpr int m_maxCount = 5;
  static constexpr int m_maxCount_auto = 100;
  static constexpr float m_autoTime = 60.0f;
  static constexpr int m_getTriple = 97;
  static constexpr int m_getDouble = 60;
  static constexpr int m_getFromAD = 30;
  static constexpr const char* kCountKey = "RoastingCount";

  // The product multiplier of a grade for a roll of 0..99: a success triples above 97, doubles from 61.
  static int Roll_Multiplier(RoastingGuage::Grade grade, int roll);
  // The achievements a roasting counter of c reports, in order.
  static std::vector<AchieveController::ACHICVE> Achievements_For(int count);
  // Items a machine roast of count items has done with that many seconds left.
  static int Items_Done(int count, float secondsLeft);
  static bool Machine_Owned();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Init(float seconds, int itemCode, int count, bool isAuto);
  void Init_State();
  void OnClick_GameStart();
  void OnClick_Reward();
  void UpdateUI();
  void TurnOffGuide();
  void Set_TimerText(float seconds);
  void SetAutoMode();
  void SetManualMode();
  void TurnOn_Fire();
  void TurnOff_Fire();
  void Set_StartBtn(bool shown);
  void Set_StartBtnAndSetCount(bool shown);
  void Refresh_StartBtn();
  void Set_RewardIcon();
  void Disable_RewardIcon();
  void Start_Roasting();
  void EndGame();
  void Take(int count);
  void Show_AD_TakeDouble();
  void Take_Double();
  void Take_Fail();
  void Take_Normal();
  void Show_AD();
  void ReStart_Game();
  void Reset_Game();
  void Reset_Roasting();
  void Reset();
  int Achivement();

  // Basket and count.
  void Set_Basket(int itemCode);
  void Set_BasketUI(int itemCode, int done, int count);
  // Count 1, the chooser reset and hidden, the basket emptied.
  void Set_Count_Reset();
  void Set_ItemCode(int itemCode);

  // The machine.
  void OnClick_AddIcon();
  void Buy_Machine();
  void Add_Machine();
  void Refresh_Init();
  void Refresh_Machine();
  void Change_State();
  void Decrease_Endurance(int count);
  int Get_CurrentCount() const;
  void Display_StopPopup();
  void StopAndTake_Item();
  void Repair_Machine();

  void Play_Sound(const std::string& clip, bool loop = false);
  void Pause_Sound();

  bool IsRoasting() const { return m_isRoasting; }
  bool IsAuto() const { return m_isAuto; }
  bool IsUse_Machine() const;
  bool CanGameStart() const;
  Area_Roasting* AREA() const { return m_area; }
  engine::GameObject* ButtonUpgrade() const { return m_buttonUpgarde; }

  engine::Ref<RoastingTimer> m_roastingTimer;
  engine::Ref<RoastingGuage> m_roastingGuage;
  engine::Ref<GuideUI> m_roastingGuideUI;
  engine::Ref<UI_Roasting_Machine> m_machine;
  engine::Ref<Button_RoastingAdd> m_itemAddButton;
  engine::Ref<engine::GameObject> m_rewardIcon;
  // The products flying from the reward to the main screen's more button.
  engine::Ref<GettingEffect> m_getEffect;
  engine::Ref<engine::GameObject> m_startButton;
  engine::Ref<engine::Text> m_startButtonText;
  engine::Ref<engine::GameObject> m_fire;
  engine::Ref<UI_Roasting_Pot> m_pot;
  engine::Ref<RoastingPot> m_roastingPot;
  engine::Ref<UI_Roasting_Info> m_displayCount;
  engine::Ref<UI_Roasting_SetCount> m_setCountText;
  engine::Ref<SoundResource> m_sound;
  int m_count = 1;
  int m_itemCode = 0;
  float m_time = 0.0f;
  bool m_isAuto = false;
  bool m_isRoasting = false;
  engine::Ref<Area_Roasting> m_area;
  engine::Ref<engine::GameObject> m_buttonUpgarde;
  bool m_isReset = false;
  int m_countTmp = 0;
  // The first hall's open flag that a hand roast closed, given back at its end.
  std::optional<bool> m_hallOpenBefore;

 private:
  engine::Routine Timer(bool isAuto);
  void Set_HallOpen_ForRoast(bool roasting);
  void Lock_Switch(bool locked);
  int ProductCode() const;
  void NoRightBox();
  bool m_started = false;
};

}  // namespace game
