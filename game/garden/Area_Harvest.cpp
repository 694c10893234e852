/*
 * Runs the garden's shelves, its two buffs and the announcement of ended adventures. One visible
 * plant section and one visible dry section show the selected shelf, while hidden copies stand in
 * for the shelves not shown; Set_Section swaps these roles so that a shelf is active in one place
 * at a time. Buff times are kept as strings both here and in the save, and are read before the
 * shelves load and settled afterwards. m_time counts down to the nearest adventure end, and -1
 * means that none is awaited.
 */
#include "game/garden/Area_Harvest.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/DataBaseManager.h"
#include "game/garden/AdventureRecord.h"
#include "game/garden/Harvest_Section_Dry.h"
#include "game/garden/Harvest_Section_Plant.h"
#include "game/garden/Harvest_Slot.h"
#include "game/garden/RandomSeedController.h"
#include "game/garden/UI_Harvest.h"
#include "game/garden/UI_Harvest_Section.h"
#include "game/mainscreen/UI_Main.h"
#include "game/quest/QuestManager.h"

namespace game {

namespace {

// The hidden copies stand this far above the garden, out of every view.
constexpr float kCopyLift = 500.0f;

// An item missing from the catalogue and a negative count both read as 0, so the shelf sum can
// never drop below the first shelf.
int Owned(const char* variableName) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(variableName);
  return info ? std::max(info->m_iItemCount, 0) : 0;
}

// The plant shelves the player owns: the first, and one more per expansion, never past the third.
int OwnedPlantShelves() { return std::min(1 + Owned("item_addharvest1") + Owned("item_addharvest2"), 3); }

std::string Now() { return TimeManager::Get_LocalTime_By_String_For_Harvest(); }

}  // namespace

const char* Area_Harvest::Name(Mode mode) {
  switch (mode) {
    case Mode::Pot: return "Pot";
    case Mode::Dirt: return "Dirt";
    case Mode::Plant: return "Plant";
    case Mode::Dry: return "Dry";
    case Mode::NONE: break;
  }
  return "NONE";
}

void Area_Harvest::RemapReferences(const engine::CloneMap& map) {
  // A cloned garden must work on its own sections and views; unmapped pointers would still lead
  // into the source object.
  for (auto& s : m_harvestSection) s = map.Map(s.get());
  for (auto& s : m_harvestSection_Save) s = map.Map(s.get());
  m_uiHarvest = map.Map(m_uiHarvest.get());
  m_randomSeedController = map.Map(m_randomSeedController.get());
}

game::RandomSeedController* Area_Harvest::RandomSeedController() {
  // Created on first request, and the seed table is loaded only at that moment, so later calls
  // return the same controller without reading it again.
  if (!m_randomSeedController) {
    m_randomSeedController = gameObject()->AddComponent<game::RandomSeedController>();
    m_randomSeedController->Load_JsonData_RandomSeed();
  }
  return m_randomSeedController.get();
}

void Area_Harvest::Initiate_Area(AreaManager::Area_Flag flag) {
  Area::Initiate_Area(flag);
  // The base class runs on each call, the setup below only once. A second pass would build new
  // copies and load the shelves again.
  if (m_isInitiated) return;
  m_isInitiated = true;
  if (m_area_UI) m_uiHarvest = m_area_UI->GetComponentInChildren<UI_Harvest>(true);
  if (m_uiHarvest) m_uiHarvest->Initialize();
  Harvest_Section* plant = GetComponentInChildren<Harvest_Section_Plant>(true);
  Harvest_Section* dry = GetComponentInChildren<Harvest_Section_Dry>(true);
  // A section already placed under the garden is used as it is; only a missing one is created and
  // laid out here.
  if (!plant) {
    plant = engine::GameObject::Create("PlantSection", gameObject())->AddComponent<Harvest_Section_Plant>();
    Harvest_Section::Layout(plant, true, true);
  }
  if (!dry) {
    dry = engine::GameObject::Create("DrySection", gameObject())->AddComponent<Harvest_Section_Dry>();
    Harvest_Section::Layout(dry, false, true);
  }
  // The back pointers are set before any shelf is loaded below.
  plant->m_harvest = this;
  dry->m_harvest = this;
  // The order is fixed: index 0 is the plant section, index 1 the dry one. Set_Slot_UI,
  // Create_DummySection and Set_Section rely on it.
  m_harvestSection = {plant, dry};
  if (m_uiHarvest) {
    // The screen's two section views: their slot views go to the slots, the slots to the views.
    for (size_t i = 0; i < m_harvestSection.size() && i < m_uiHarvest->m_sections.size(); ++i) {
      if (UI_Harvest_Section* views = m_uiHarvest->m_sections[i].get()) {
        // All plant shelves share one visible section, so shelf 0 stands for them here, while the
        // second view needs the DRY index to reach section 1.
        Set_Slot_UI(i == 0 ? 0 : static_cast<int>(Section::DRY), views->Get_SlotSection());
      }
      m_uiHarvest->Set_Slot(static_cast<int>(i), m_harvestSection[i]->Get_Slots());
    }
  }
  // The copies load before any shelf load settles the buffs, so each keeps the time-buff credit it
  // earned while the game was closed.
  Read_BuffKeys();
  Create_DummySection();
  // The selected shelf may not be owned; the first plant shelf is open to everyone.
  if (!Is_TabActive(m_eCurrentScetion)) m_eCurrentScetion = Section::PLANT_1;
  CurrentSection()->Select_Slot(static_cast<int>(m_eCurrentScetion), true);
  // This comes after the copies and the shown shelf have loaded, because it moves the time buff's
  // start to now. Done earlier, it would wipe out the span those loads still have to count. The
  // supply buff is left untouched.
  Settle_Buffs(false);
  Set_Section(m_eCurrentScetion);
}

void Area_Harvest::Awake() {
  // The quest that asks for a planted seed looks here; it finds nothing once the garden has gone.
  engine::Ref<Area_Harvest> self(this);
  QuestManager::instance()->m_harvestContains = [self](int itemCode) { return self && self->Is_Contain(itemCode); };
}

void Area_Harvest::Start() {
  Read_BuffKeys();
  LoadData();
  // The timer covers only ends still ahead, so the check after it is what catches those already
  // past.
  Init_AdventureTimer();
  // An adventure that ended while the game was closed is announced at once; the alarm only waits
  // for the ends still to come.
  if (Any_AdventureReady()) Announce_AdventureEnd();
}

void Area_Harvest::Update() {
  if (m_time > 0.0f) m_time -= TimeManager::instance()->DELTA_TIME();
  // The exact comparison works because -1 is assigned as a marker. A running countdown that steps
  // from 0.01 to -0.006 is not -1 and gets announced.
  if (m_time > 0.0f || m_time == -1.0f || !m_isFirst) return;
  Announce_AdventureEnd();
  // Armed again on the next end still to come, which is announced in its turn.
  Init_AdventureTimer();
}

void Area_Harvest::Select_Area() {
  Area::Select_Area();
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(false);
}

void Area_Harvest::OnApplicationFocus(bool focus) {
  if (!focus) return;
  for (Harvest_Section* section : All_Sections()) {
    // Inactive sections are skipped: the copy of the shown shelf and the visible section not in
    // use do not hold the live slots.
    if (!section->gameObject()->activeSelf()) continue;
    for (const auto& slot : section->Get_Slots()) {
      // The result is dropped; the call is made for what it does to the slot after time has passed
      // in the background.
      if (slot && slot->Level() != Harvest_Slot::LEVEL::NONE && !slot->m_strLastTime.empty()) slot->Get_LastTime();
    }
  }
}

// ---- shelves ------------------------------------------------------------------------------------

bool Area_Harvest::Is_TabActive(Section section) const {
  switch (section) {
    case Section::PLANT_1: return true;
    // Either expansion item alone gives two shelves and opens PLANT_2; PLANT_3 needs a total of
    // three.
    case Section::PLANT_2: return OwnedPlantShelves() >= 2;
    case Section::PLANT_3: return OwnedPlantShelves() >= 3;
    case Section::DRY: return Owned("item_dry") > 0;
    case Section::End: break;
  }
  return false;
}

Harvest_Section* Area_Harvest::CurrentSection() const {
  const size_t index = static_cast<size_t>(CURRENT_SECTION_INDEX());
  // Null before Initiate_Area has filled the sections, which is why the callers below test the
  // result.
  return index < m_harvestSection.size() ? m_harvestSection[index].get() : nullptr;
}

std::vector<Harvest_Section*> Area_Harvest::All_Sections() const {
  // Inactive sections are in the list too, so callers that want live slots must test activeSelf
  // themselves.
  std::vector<Harvest_Section*> all;
  for (const auto& s : m_harvestSection) {
    if (s) all.push_back(s.get());
  }
  for (const auto& s : m_harvestSection_Save) {
    if (s) all.push_back(s.get());
  }
  return all;
}

void Area_Harvest::Set_Slot_UI(int shelfIndex, const std::vector<UI_Harvest_Slot*>& views) {
  const size_t index = shelfIndex == static_cast<int>(Section::DRY) ? 1 : 0;
  if (index < m_harvestSection.size() && m_harvestSection[index]) m_harvestSection[index]->Set_Slot(shelfIndex, views);
}

void Area_Harvest::Change_Section(Section section) {
  // A shelf the player does not own leaves the selection unchanged. Choosing the shelf already
  // shown is not a no-op: it reloads the sections, which Forced_Complete_Harvest makes use of.
  if (!Is_TabActive(section)) return;
  m_eCurrentScetion = section;
  Set_Section(section);
}

void Area_Harvest::Create_DummySection() {
  m_harvestSection_Save.clear();
  for (int i = 0; i < static_cast<int>(Section::End); ++i) {
    const bool plant = i != static_cast<int>(Section::DRY);
    // Read without a null check, so both visible sections have to be in place before this runs.
    Harvest_Section* visible = m_harvestSection[plant ? 0 : 1].get();
    engine::GameObject* go = engine::GameObject::Create("SectionCopy" + std::to_string(i + 1), gameObject());
    Harvest_Section* copy = go->AddComponent<Harvest_Section>();
    Harvest_Section::Layout(copy, plant, false);
    copy->m_harvest = this;
    // Plant copies stand 10 units apart, the one at index 2 being 20 to the side, and the dry copy
    // takes 30, which keeps the copies from lying on each other.
    const float dx = plant ? 10.0f * static_cast<float>(i) : 30.0f;
    go->transform()->setLocalPosition(visible->transform()->localPosition() + engine::Vector3{dx, kCopyLift, 0.0f});
    m_harvestSection_Save.emplace_back(copy);
    // The shown shelf's copy waits inactive; loading it too would credit that shelf's buff time twice.
    const bool shown = i == static_cast<int>(m_eCurrentScetion);
    if (!shown) copy->Select_Slot(i, false);
    go->SetActive(!shown);
  }
}

void Area_Harvest::Set_Section(Section section) {
  const int current = static_cast<int>(section);
  // Before the copies exist this block is passed over and only the visible sections are switched.
  if (current < static_cast<int>(m_harvestSection_Save.size())) {
    for (int i = 0; i < static_cast<int>(m_harvestSection_Save.size()); ++i) {
      Harvest_Section* copy = m_harvestSection_Save[static_cast<size_t>(i)].get();
      if (!copy) continue;
      if (i == current) {
        // The shown shelf lives in a visible section now; leaving its copy active would have two
        // sections work on the same records.
        copy->gameObject()->SetActive(false);
      } else {
        copy->gameObject()->SetActive(true);
        // The other copies are loaded before the visible section moves to its new shelf, so the
        // shelf just left is taken over by its copy.
        copy->Select_Slot(i, false);
      }
    }
  }
  Harvest_Section* plant = m_harvestSection.size() > 0 ? m_harvestSection[0].get() : nullptr;
  Harvest_Section* dry = m_harvestSection.size() > 1 ? m_harvestSection[1].get() : nullptr;
  if (section == Section::DRY) {
    // Only one visible section is active at a time; the plant section serves whichever plant shelf
    // is selected.
    if (plant) plant->gameObject()->SetActive(false);
    if (dry) {
      dry->gameObject()->SetActive(true);
      dry->Select_Slot(current, true);
    }
  } else {
    if (plant) {
      plant->gameObject()->SetActive(true);
      plant->Select_Slot(current, true);
    }
    if (dry) dry->gameObject()->SetActive(false);
  }
}

void Area_Harvest::Add_Item(int slotPosition, int itemCode) {
  // Slot positions refer to the shelf now on screen. Without a section the call does nothing, and
  // the same holds for Reset_Item.
  if (Harvest_Section* section = CurrentSection()) section->Set_Item(slotPosition, itemCode);
}

void Area_Harvest::Reset_Item(int slotPosition) {
  if (Harvest_Section* section = CurrentSection()) section->Reset_Item(slotPosition);
}

int Area_Harvest::Get_Slot_Condition(int slotPosition) {
  Harvest_Section* section = CurrentSection();
  return section ? section->Get_Condition(slotPosition) : 0;
}

bool Area_Harvest::Is_Contain(int itemCode) {
  SaveManager* save = SaveManager::instance();
  for (int shelf = 1; shelf <= OwnedPlantShelves(); ++shelf) {
    for (int slot = 1; slot <= Harvest_Section::m_iSlotPlantCount; ++slot) {
      // The record key is the shelf digit followed by the slot digit, both from 1: shelf 2, slot 3
      // is "23". Reading the save covers shelves not on screen as well; the dry shelf is not
      // searched.
      auto record = save->Get_SaveHarvestInfo(std::to_string(shelf) + std::to_string(slot));
      if (record && record->m_iItemCode == itemCode) return true;
    }
  }
  return false;
}

void Area_Harvest::Forced_Complete_Harvest() {
  // Fresh records first, so the forcing never writes a stale copy over newer ones.
  Change_Section(m_eCurrentScetion);
  const int current = static_cast<int>(m_eCurrentScetion);
  for (int i = 0; i < static_cast<int>(m_harvestSection_Save.size()); ++i) {
    // The copy of the current shelf is inactive and was not reloaded, so the visible section below
    // does that shelf instead.
    if (i != current && m_harvestSection_Save[static_cast<size_t>(i)]) m_harvestSection_Save[static_cast<size_t>(i)]->Foreced_Complete();
  }
  if (Harvest_Section* section = CurrentSection()) section->Foreced_Complete();
  Change_Section(m_eCurrentScetion);
}

void Area_Harvest::Forced_Complete_Adventure() {
  bool forced = false;
  for (const std::string& code : DataBaseManager::instance()->Get_AdventureCodes()) {
    // The call stands left of the ||, so it still runs once forced is true. The other way round,
    // the first success would stop the remaining adventures from being completed.
    forced = AdventureRecord::Forced_Complete(code) || forced;
  }
  // The ends have changed, so the countdown is worked out anew; however many were forced, one
  // announcement follows.
  Init_AdventureTimer();
  if (forced) Announce_AdventureEnd();
}

void Area_Harvest::FocusOut_Slots() {
  if (Harvest_Section* section = CurrentSection()) section->FocusOut_Slots();
}

void Area_Harvest::FocusIn_Slots() {
  if (Harvest_Section* section = CurrentSection()) section->FocusIn_Slots();
}

void Area_Harvest::Renew_Notices() {
  for (Harvest_Section* section : All_Sections()) {
    if (!section->gameObject()->activeSelf()) continue;
    for (const auto& slot : section->Get_Slots()) {
      // Only slots in use and in the NORMAL condition get their notices checked; empty levels and
      // other conditions are passed over.
      if (slot && slot->Level() != Harvest_Slot::LEVEL::NONE && slot->Condition() == Harvest_Slot::CONDITION::NORMAL) {
        slot->Check_Notify();
      }
    }
  }
}

// ---- buffs --------------------------------------------------------------------------------------

void Area_Harvest::Read_BuffKeys() {
  SaveManager* save = SaveManager::instance();
  m_strSupplyBuffDestTime = save->Get_GeneralInfo(kSupplyBuffKey);
  m_strSupplyBuffStart = save->Get_GeneralInfo(kSupplyBuffStartKey);
  m_strTimeBuffDestTime = save->Get_GeneralInfo(kTimeBuffKey);
  m_strTimeBuffStart = save->Get_GeneralInfo(kTimeBuffStartKey);
}

void Area_Harvest::Settle_Buffs(bool supplyToo) {
  SaveManager* save = SaveManager::instance();
  // A negative difference means the end lies in the past, so the buff is cleared in memory and in
  // the save together.
  if (TimeManager::Calculate_TimeDiff(m_strTimeBuffDestTime) < 0.0) {
    m_strTimeBuffDestTime.clear();
    m_strTimeBuffStart.clear();
    save->Save_GeneralInfo(kTimeBuffKey, "");
  } else {
    // A running buff counts from now on, so the time up to this moment is not credited again by a
    // later load.
    m_strTimeBuffStart = Now();
  }
  save->Save_GeneralInfo(kTimeBuffStartKey, m_strTimeBuffStart);
  // Unlike the time buff, a supply buff still running keeps its old start; only an expired one is
  // cleared, and only when the caller asks for it.
  if (supplyToo && TimeManager::Calculate_TimeDiff(m_strSupplyBuffDestTime) < 0.0) {
    m_strSupplyBuffDestTime.clear();
    m_strSupplyBuffStart.clear();
    save->Save_GeneralInfo(kSupplyBuffKey, "");
    save->Save_GeneralInfo(kSupplyBuffStartKey, "");
  }
}

namespace {

// One buff item's time on top of what is left; an expired or absent buff starts afresh now.
void AddBuff(std::string& end, std::string& start, float seconds) {
  // An absent end is given -1 so that it takes the same path as an expired one. With 600 seconds
  // left, adding 1800 leaves 2400 and keeps the old start; with none left the buff runs 1800 from
  // now.
  const double left = end.empty() ? -1.0 : TimeManager::Calculate_TimeDiff(end);
  if (left < 0.0) {
    end = TimeManager::Calculate_DestTime(seconds);
    start = Now();
  } else {
    // Counted from the old end itself, so stacking never loses a fraction of a second; an end that
    // does not read counts as ending now.
    try {
      end = TimeManager::Calculate_DestTime(end, seconds);
    } catch (const std::exception&) {
      engine::Log::Warning("Area_Harvest: unreadable buff end \"" + end + "\"; counted from now");
      end = TimeManager::Calculate_DestTime(seconds);
    }
  }
}

}  // namespace

bool Area_Harvest::Add_TimeBuff() {
  AddBuff(m_strTimeBuffDestTime, m_strTimeBuffStart, m_fTimeBuffAdd);
  SaveManager* save = SaveManager::instance();
  // End and start are saved before the quest check and the lamp, so both meet the new buff already
  // stored.
  save->Save_GeneralInfo(kTimeBuffKey, m_strTimeBuffDestTime);
  save->Save_GeneralInfo(kTimeBuffStartKey, m_strTimeBuffStart);
  QuestManager::instance()->Check_ClearQuest("MQuest_0016");
  if (m_uiHarvest) m_uiHarvest->Set_LampState();
  return true;
}

bool Area_Harvest::Add_SupplyBuff() {
  AddBuff(m_strSupplyBuffDestTime, m_strSupplyBuffStart, m_fSupplyBuffAdd);
  SaveManager* save = SaveManager::instance();
  save->Save_GeneralInfo(kSupplyBuffKey, m_strSupplyBuffDestTime);
  save->Save_GeneralInfo(kSupplyBuffStartKey, m_strSupplyBuffStart);
  QuestManager::instance()->Check_ClearQuest("MQuest_0015");
  // Waiting plants are watered by the buff at once; their notices follow the new plan.
  Renew_Notices();
  return true;
}

float Area_Harvest::Get_LastTimeBuff_Time() const {
  // No buff gives -1, and an expired one not yet settled is negative too, so a value below 0 means
  // that no buff runs.
  return m_strTimeBuffDestTime.empty() ? -1.0f : static_cast<float>(TimeManager::Calculate_TimeDiff(m_strTimeBuffDestTime));
}

float Area_Harvest::Get_LastSupplyBuff_Time() const {
  return m_strSupplyBuffDestTime.empty() ? -1.0f
                                         : static_cast<float>(TimeManager::Calculate_TimeDiff(m_strSupplyBuffDestTime));
}

// ---- the adventure-end announcement ----------------------------------------------------------------

void Area_Harvest::Init_AdventureTimer() {
  m_codeList = DataBaseManager::instance()->Get_AdventureCodes();
  m_time = -1.0f;
  for (const std::string& code : m_codeList) {
    // Only ends still to come arm the announcement, so an ended one waiting to be collected never
    // blocks the ones after it.
    const std::string end = AdventureRecord::Get_Time_FromData(code);
    if (end.empty()) continue;
    const float left = static_cast<float>(TimeManager::Calculate_TimeDiff(end));
    // With 120, -30 and 45 seconds left, m_time becomes 120, skips the ended one and settles on
    // 45. If no end lies ahead it stays at -1 and Update remains idle.
    if (left > 0.0f && (m_time == -1.0f || left < m_time)) m_time = left;
  }
  m_isFirst = true;
}

bool Area_Harvest::Any_AdventureReady() {
  for (const std::string& code : DataBaseManager::instance()->Get_AdventureCodes()) {
    // Only a remaining time of exactly 0 counts as ready to collect; other values are passed over.
    if (AdventureRecord::Remaining(code) == 0.0f) return true;
  }
  return false;
}

void Area_Harvest::Announce_AdventureEnd() {
  engine::Log::Info("Area_Harvest: an adventure is over");
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) {
    main->Init_EventWidget("icon_adventure", AreaManager::Area_Flag::Tea_Harvest, false, "adventure");
  }
  // The view is searched for again if Initiate_Area has not found it, so the badge can still be
  // lit.
  if (!m_uiHarvest && m_area_UI) m_uiHarvest = m_area_UI->GetComponentInChildren<UI_Harvest>(true);
  if (m_uiHarvest) m_uiHarvest->TurnOn_AdventureNew();
}

void Area_Harvest::Set_Time(float seconds) {
  // Only an earlier end replaces a running countdown: with 120 left, 300 is ignored and 45 is
  // taken. An idle timer accepts whatever it is given.
  if (m_time == -1.0f || seconds < m_time) {
    m_time = seconds;
    m_isFirst = true;
  }
}

}  // namespace game
