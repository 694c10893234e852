// One place on a garden shelf: its growth level and condition, the countdown with its saved end
// time, the per-frame clock under the garden's buffs, care, completion, rest and death, and the
// catch-up every load makes from the saved times.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/SaveHarvestInfo.h"
#include "game/core/TimeManager.h"
#include "game/garden/Area_Harvest.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

class Harvest_Section;
class UI_Harvest_Slot;

class Harvest_Slot : public engine::Cloneable<Harvest_Slot> {
 public:
  enum class LEVEL { ZERO = 0, FIRST = 1, SECOND = 2, THIRD = 3, FORTH = 4, REST = 5, NONE = 6 };
  enum class CONDITION { NORMAL = 0, CARE = 1, Complete = 2, REST = 3, DEAD = 4 };
  static const char* Name(LEVEL level);
  static const char* Name(CONDITION condition);
  // False for a name that is none of the five.
  static bool ConditionOf(const std::string& name, CONDITION& out);

  static constexpr float m_fCareLimitTime = 86400.0f;
  static constexpr float m_fRestLimitTimeBig = 1800.0f;
  static constexpr float m_fRestLimitTimeMiddle = 900.0f;
  static constexpr float m_fRestLimitTimeSmall = 300.0f;
  // The rest after a harvest by the pot's size ("large", "middle", any other).
  static float RestTimeOfPot(int potCode);

  void RemapReferences(const engine::CloneMap& map) override;
  void Start() override;
  void Update() override;
  // A press that begins on the slot, unless over a screen widget, and the pointer leaving it.
  void OnMouseDown() override;
  void OnMouseExit() override;

  virtual Area_Harvest::Mode Get_Mode() const { return Area_Harvest::Mode::NONE; }
  // Keeps the view and makes a tap on its want icon act like a tap on the slot.
  virtual void Set_Slot(int shelfIndex, int position, UI_Harvest_Slot* view);
  // Builds the slot key, catches the record up and takes it over; no record empties the slot.
  virtual void Load(int shelfNumber, int slotNumber, const std::optional<SaveHarvestInfo>& record);
  virtual void Load_Harvest(const SaveHarvestInfo& record);
  // isSaving: restored from the save, so the countdown is kept as it is.
  virtual void Change_Condition(CONDITION condition, bool isSaving, float savingTime);
  virtual void Set_Item(int itemCode);
  virtual void Reset_Item();
  virtual void Change_Level(LEVEL level);
  virtual void Rest_End();
  virtual void Set_Empty(bool isSave);
  virtual void Care();
  virtual void Complete();
  virtual void RestStrat() {}
  virtual void Dead() {}
  virtual void Popup() {}
  virtual void MouseClickEvt();
  // A tap that ends over the slot, unless it ends over a screen element or was cancelled.
  virtual void TapRelease();
  virtual void Save_Harvest() {}
  virtual std::vector<int> Get_TimeDatabase(int itemCode) const;
  // The rewarded ad that heals a dead slot; the discard popups offer it.
  virtual void OnClick_HealAD() {}

  Area_Harvest* Harvest();
  // Countdown from the saved end time; sets the recheck flag.
  float Get_LastTime();
  std::string Get_StartTime(const std::optional<SaveHarvestInfo>& record) const;
  void Check_Notify();
  // Seconds left while the slot still grows; 0 once it is on its last stage or past it.
  float Get_RemainTime_Water() const;
  void Achivement();
  void FocusOut();
  void FocusIn();

  // The number of stages N of the slot's item.
  int StageCount() const { return static_cast<int>(m_fGrowTime.size()); }
  int LevelNumber() const { return static_cast<int>(m_eLevel); }
  bool SupplyBuffRunning();
  bool TimeBuffRunning();
  // The countdown moved by a timer or an ad: a new end time, resynchronised and saved.
  void Shorten(float seconds);

  std::optional<int> ITEM_CODE() const { return m_iItemCode; }
  float LAST_TIME() const { return m_fLastTime; }
  void LAST_TIME(float value) { m_fLastTime = value; }
  LEVEL Level() const { return m_eLevel; }
  CONDITION Condition() const { return m_eCondition; }
  void Condition(CONDITION value) { m_eCondition = value; }

  engine::Ref<UI_Harvest_Slot> m_slotUI;
  std::optional<int> m_iItemCode;
  std::vector<int> m_iItemRewardCode;
  std::vector<float> m_fGrowTime;
  std::string m_strSpriteName;
  std::string m_strLastTime;
  float m_fLastTime = -1.0f;
  float m_fRestLimitTime = m_fRestLimitTimeSmall;
  LEVEL m_eLevel = LEVEL::NONE;
  CONDITION m_eCondition = CONDITION::NORMAL;
  std::string m_strCareIcon = "want_water";
  std::string m_strSlotKey;
  bool m_isComplete = false;
  bool m_isClick = false;
  engine::Ref<Area_Harvest> m_harvest;
  TimeManager::DateTime m_focusOutTime{};
  engine::Ref<Harvest_Section> m_section;

 protected:
  // The collected item's picture (its main sprite) flying count times from the slot to the main
  // screen's shop button; nothing without a picture name.
  void Fly_Getting(int count, const std::string& spriteName);
  // What the catch-up needs to know of a record's rest: its pot-size rest time (x 0.8 on "Dirt3").
  static float CatchUpRestTime(const SaveHarvestInfo& record);
  // A picture name without every "seed_" and every "tree_".
  static std::string PictureStem(std::string name);
  // A hidden world picture under the slot's object.
  static engine::SpriteRenderer* Add_Picture(engine::GameObject* parent, const char* name, engine::Vector3 at, float scale,
                                             int order);
  // The 15 s that follow a watched harvest ad, kept across a restart.
  static void Start_HarvestAdCoolTime();
  // No item, no countdown; a plant keeps its pot and dirt.
  void Clear_Item(bool isSave);
  // Writes the end time as now plus the countdown.
  void StampLastTime();
  // The slot's pictures follow its state; nothing in the base.
  virtual void Refresh_Look() {}
  // Set while a record saved as finished is taken over, so its completion is not counted again.
  bool m_isRestoring = false;
  struct Restoring {
    Restoring(Harvest_Slot& slot, const SaveHarvestInfo& record) : slot_(slot) {
      slot_.m_isRestoring = record.m_strCondition == "Complete";
    }
    ~Restoring() { slot_.m_isRestoring = false; }
    Harvest_Slot& slot_;
  };
};

}  // namespace game
