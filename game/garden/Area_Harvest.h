// The harvest garden: the shelf on screen, hidden copies that keep the other shelves growing, the
// time and supply buffs with their saved times, and the announcement of an adventure's end.
#pragma once
#include <string>
#include <vector>

#include "game/hall/Area.h"

namespace game {

class Harvest_Section;
class RandomSeedController;
class UI_Harvest;
class UI_Harvest_Slot;

class Area_Harvest : public engine::Cloneable<Area_Harvest, Area> {
 public:
  enum class Section { PLANT_1 = 0, PLANT_2 = 1, PLANT_3 = 2, DRY = 3, End = 4 };
  // What the garden's picker lists.
  enum class Mode { NONE = 0, Pot = 1, Dirt = 2, Plant = 3, Dry = 4 };
  static const char* Name(Mode mode);

  static constexpr float m_fTimeBuffAdd = 600.0f;
  static constexpr float m_fSupplyBuffAdd = 14400.0f;
  static constexpr int m_iSectionCount = 2;
  static constexpr const char* kTimeBuffKey = "TimeBuff";
  static constexpr const char* kTimeBuffStartKey = "TimeBuffStart";
  static constexpr const char* kSupplyBuffKey = "SupplyBuff";
  static constexpr const char* kSupplyBuffStartKey = "SupplyBuffStart";

  void RemapReferences(const engine::CloneMap& map) override;
  void Initiate_Area(AreaManager::Area_Flag flag) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void Select_Area() override;
  // Back in the foreground: every running slot takes its countdown from its saved end time again,
  // since the frame clock stood still while the game was away.
  void OnApplicationFocus(bool focus) override;

  void Change_Section(Section section);
  // The harvest screen's slot views: those of shelf index 3 go to the drying rack, any other to the plant shelf.
  void Set_Slot_UI(int shelfIndex, const std::vector<UI_Harvest_Slot*>& views);
  void Add_Item(int slotPosition, int itemCode);
  void Reset_Item(int slotPosition);
  // The condition of the slot at that place on the shelf on screen; NORMAL for an empty place.
  int Get_Slot_Condition(int slotPosition);
  bool Add_TimeBuff();
  bool Add_SupplyBuff();
  // -1 without a buff, else seconds left (negative once past).
  float Get_LastTimeBuff_Time() const;
  float Get_LastSupplyBuff_Time() const;
  void Set_Time(float seconds);
  // Some adventure's time is up and it waits to be collected.
  static bool Any_AdventureReady();
  // The main screen's adventure widget and the adventure button's NEW badge.
  void Announce_AdventureEnd();
  bool Is_Contain(int itemCode);
  void Forced_Complete_Harvest();
  void Forced_Complete_Adventure();
  void FocusOut_Slots();
  void FocusIn_Slots();
  void Refresh() { Change_Section(m_eCurrentScetion); }
  // The harvest's random seed draws, made on the area's object at their first use.
  game::RandomSeedController* RandomSeedController();
  // Reads the four buff keys from the save.
  void Read_BuffKeys();
  // After a shelf load: an expired buff is cleared, a running (or no) time buff's start moves to now,
  // so each stretch of time-buff time is credited once.
  void Settle_Buffs(bool supplyToo);
  void Init_AdventureTimer();
  // Every plant schedules its notices again (after one was withdrawn).
  void Renew_Notices();
  // Every section the area keeps: the two visible ones, then the hidden copies.
  std::vector<Harvest_Section*> All_Sections() const;

  // The shelf's tab is open on the harvest screen: PLANT_1 always, the others by owned expansions.
  bool Is_TabActive(Section section) const;
  // The visible section of the current shelf: the drying one for DRY.
  Harvest_Section* CurrentSection() const;
  int CURRENT_SECTION_INDEX() const { return m_eCurrentScetion == Section::DRY ? 1 : 0; }
  float MAXTIME_BUFF() const { return m_fTimeBuffAdd; }
  float MAXTIME_SUPP() const { return m_fSupplyBuffAdd; }

  std::string m_strTimeBuffDestTime;
  std::string m_strSupplyBuffDestTime;
  std::string m_strTimeBuffStart;
  std::string m_strSupplyBuffStart;
  std::vector<engine::Ref<Harvest_Section>> m_harvestSection;
  std::vector<engine::Ref<Harvest_Section>> m_harvestSection_Save;
  Section m_eCurrentScetion = Section::PLANT_1;
  engine::Ref<UI_Harvest> m_uiHarvest;
  engine::Ref<game::RandomSeedController> m_randomSeedController;
  std::vector<std::string> m_codeList;
  float m_time = -1.0f;
  bool m_isFirst = true;

 private:
  void Set_Section(Section section);
  void Create_DummySection();
  bool m_isInitiated = false;
};

}  // namespace game
