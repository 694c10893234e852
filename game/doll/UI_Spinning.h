// The spinning screen: turns the two materials and the borrowed dolls into a run by hand or by a
// helper doll, ends it, shows and collects the special thread, and gives the dolls back.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/doll/SpinTimes.h"
#include "game/online/AchieveController.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Area_Spinning;
class Button_BuffDollAdd;
class Button_SpinnDollAdd;
class Button_SpinningAdd;
class GettingEffect;
class GuideUI;
class Item_UI_Doll;
class SpinningGauge;

class UI_Spinning : public engine::Component {
 public:
  static constexpr float m_dollItemTime = SpinTimes::kItemTime;
  static constexpr const char* m_spinDollCode = "SpinnDoll";
  static constexpr const char* m_buffDollCode = "BuffDoll";
  static constexpr int m_spinDoll_DecreaseHP = SpinTimes::kHelperHp;
  static constexpr int m_buffDoll_DecreaseHP = SpinTimes::kBuffHp;
  static constexpr float m_buffTimeDecrease = SpinTimes::kBuffFactor;
  static constexpr int m_getFromAD = 30;
  static constexpr const char* kCountKey = "SpinnCount";
  // Told at every press that closes the hall; the locked roaster switch says it too.
  static constexpr const char* kHallToast = "toast_0206";
  // The offer to double a single spun item for an ad.
  static constexpr const char* kDoublePopup = "simplepopup_spin_double";

  // The achievements a collection count reports, every lower one included.
  static std::vector<AchieveController::ACHICVE> Achievements_For(int count);
  // The special thread spun from that thread: "spe" followed by its variable name; 0 when none.
  static int Product_Of(int threadCode);

  // Builds the screen's panel when the scene placed none.
  void Awake() override;
  void Start() override;
  // Opening: restores the run from the area.
  void OnEnable() override;
  void OnDisable() override;

  // Restores the screen: slots, parked dolls, the run.
  void Init(float time, int oolCode, int threadCode, bool isAuto, int count);
  void Init_Count(int canTakeCount, int count);
  void Set_Timer(float time);
  // Sets up a run from the two slots; saves it when both hold an item.
  void SetGame(float time, bool isAuto, bool setByPlayer);
  void End();
  void FinishSpinning();
  // One step of the wheel turned by hand; a full gauge finishes the run.
  void IncreaseGauge();
  // Stops the helper doll: a single item goes on by hand, a longer run pays what is finished.
  void Stop_HelpDoll();
  void Set_Buff(float time);
  void Set_Auto(float time);
  bool Check_IsAllItemHere() const { return m_soulSlot > 0 && m_threadSlot > 0; }
  // The record saved again with fewer hit points, never below 0.
  void Decrease_DollHP(const std::string& dollKey, int amount);
  void TurnOff_aboutBuffDoll();
  void TurnOff_aboutSpinnDoll();
  void TurnOff_SelectButtons();
  void TurnOn_SelectButtons();

  // The product icon's button.
  void OnClick_Reward();
  void Show_AD_TakeDouble();
  void Take_Double();
  void Take_Normal();
  void AD_Fail();
  void Take(int count);
  // Parked dolls to the first free shelf keys; true when the last one moved needs repair.
  bool Return_Dolls();
  static void RemoveAndReturn_Doll(const std::string& from, const std::string& to, bool& repair);
  // Drops the run: both slots empty, nothing spinning.
  void ReSet_Game();
  void Achivement();

  float Get_GuagePercent() const;
  bool Can_Spinn() const;
  bool CanGameStart() const { return m_isSpinning; }
  void Set_IsSpinning(bool value) { m_isSpinning = value; }
  std::pair<int, int> GetCurrentItemCode() const { return {m_soulSlot, m_threadSlot}; }
  // The helper-doll slot's key: a shelf key while choosing, "SpinnDoll" once parked, "" for none.
  std::string Get_DollCode() const { return m_helperKey; }

  // The helper-doll slot with the count button, shown while a helper may be chosen; the wheel hides
  // them while it is turned.
  void TurnOn_Want();
  void TurnOff_Want();
  // The parked doll seated beside the wheel with its hit points.
  void Set_SpinDollSit(const std::string& dollKey);
  // The helper spins at the wheel: the seat empties, its hit points show.
  void Set_SpinDoll();
  void Set_BuffDoll();
  // The hit points of the parked doll under the key.
  void Set_Gauge(const std::string& dollKey);
  void Enable_SpinnSlider(bool on);
  bool IsActive_DollScroll() const;
  bool Is_ScrollActive() const;
  // The count chooser is open.
  bool IsActive_Popup() const;
  GuideUI* Get_Guide() const { return m_guide.get(); }
  // Where the tutorial points: the soul slot, the thread slot, the gauge, the finger guide, the helper slot.
  engine::Vector3 Get_ThreadSlot1Pos() const;
  engine::Vector3 Get_ThreadSlot2Pos() const;
  engine::Vector3 Get_GaugePos() const;
  engine::Vector3 Get_GuidePos() const;
  engine::Vector3 Get_IconPos() const;

  // A press on the wheel, or on the turn button: the first hall closes, with its toast, and the
  // strip stands still.
  void Close_Hall();
  // Leaving the area: a hall closed by the wheel takes the sign's state again and the strip moves.
  void Leave_Area();

  bool IsSpinning() const { return m_isSpinning; }
  void IsSpinning(bool value) { m_isSpinning = value; }
  bool IsAuto() const { return m_isAuto; }
  Area_Spinning* AREA();
  int COUNT() const { return m_count; }
  int OolCode() const { return m_oolCode; }
  int ThreadCode() const { return m_threadCode; }
  void IsBuff(bool value) { m_isBuff = value; }
  // The finished product waits for its collection.
  bool Reward_Shown() const { return m_rewardShown; }
  bool Hall_ClosedByWheel() const { return m_closedHall; }
  // The wheel has hidden the helper slot while it is turned.
  bool Want_Hidden() const { return m_wantHidden; }

  // The two material slots (item codes, 0 or below for empty) and the helper-doll slot.
  int m_soulSlot = 0;
  int m_threadSlot = 0;
  std::string m_helperKey;

  bool m_isSpinning = false;
  bool m_isAuto = false;
  engine::Ref<Area_Spinning> m_area;
  int m_count = 1;
  bool m_isBuff = false;
  int m_oolCode = 0;
  int m_threadCode = 0;
  bool m_canSelect_Doll = false;

  // The panel (SpinningLayout).
  engine::Ref<Button_SpinningAdd> m_threatSlot1;
  engine::Ref<Button_SpinningAdd> m_threatSlot2;
  engine::Ref<Button_SpinnDollAdd> m_wantIcon;
  engine::Ref<Button_BuffDollAdd> m_buffDollAddIcon;
  engine::Ref<Item_UI_Doll> m_spinnDollSit;
  engine::Ref<engine::GameObject> m_shelf;
  engine::Ref<engine::GameObject> m_buffGlitter;
  engine::Ref<GuideUI> m_guide;
  engine::Ref<SpinningGauge> m_spinningGauge;
  engine::Ref<engine::Text> m_timerText;
  engine::Ref<engine::Text> m_soulText;
  engine::Ref<engine::Text> m_threadText;
  engine::Ref<engine::Text> m_helperText;
  engine::Ref<engine::Text> m_buffText;
  engine::Ref<engine::GameObject> m_rewardIcon;
  engine::Ref<engine::Text> m_rewardText;
  engine::Ref<engine::GameObject> m_selectButtons;
  engine::Ref<engine::GameObject> m_countButton;
  engine::Ref<engine::GameObject> m_stopButton;
  // The panel's count chooser for a helper's run, 1 to 999.
  engine::Ref<engine::GameObject> m_countChooser;
  engine::Ref<engine::Text> m_chosenCountText;
  int m_chosenCount = 1;
  // The spun items flying from the product to the main screen's more button.
  engine::Ref<GettingEffect> m_getEffect;
  engine::Ref<engine::GameObject> m_turnButton;
  engine::Ref<engine::Text> m_turnText;

 private:
  void SetAutoMode();
  void SetManualMode();
  void Set_DisplayDollIcon();
  void Set_SpinnDoll_hp0();
  void Set_RewardIcon();
  void Set_Codes();
  // Redraws the panel's labels from the state.
  void Refresh_Labels();
  engine::Routine Cor_Stop_AreaMove();
  engine::Routine Tick();

  bool m_rewardShown = false;
  bool m_closedHall = false;
  bool m_started = false;
  bool m_wantHidden = false;
};

}  // namespace game
