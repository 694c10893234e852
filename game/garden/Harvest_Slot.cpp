/*
 * Runs one garden slot from its saved record through growth and care to completion, rest or death.
 * Load catches the record up with the time that has passed, Load_Harvest takes it over, and Update
 * then counts m_fLastTime down and moves the condition on when it runs out. Those moves go through
 * Change_Condition, which sets the new countdown, stamps the matching end time and saves, in that
 * order. It picks the countdown by level, so the level must be set first. Saving and drawing are
 * empty hooks in the base that subclasses fill.
 */
#include "game/garden/Harvest_Slot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/InputManager.h"
#include "game/core/ItemManager.h"
#include "game/core/NotifyManager_Velmora.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextFormat.h"
#include "game/core/UIManager.h"
#include "game/garden/HarvestCatchUp.h"
#include "game/garden/Harvest_Section.h"
#include "game/garden/UI_Harvest_Slot.h"
#include "game/hall/AreaManager.h"
#include "game/hall/GettingEffect.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/MoPubManager.h"
#include "game/online/ServerManager.h"
#include "game/quest/QuestManager.h"
#include "game/story/StoryManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {

// Indexed by the CONDITION number, so the order must follow the enum. The same spellings are
// matched when a saved record is read, so changing one makes older records unreadable.
constexpr const char* kConditionNames[] = {"NORMAL", "CARE", "Complete", "REST", "DEAD"};

// The thresholds of the harvest achievements, HARVEST1 first.
constexpr int kHarvestThresholds[] = {1, 10, 20, 50, 100, 150, 200, 250, 300, 400, 500, 600, 700, 800, 900, 1000};

}  // namespace

// The strings are static, so the returned pointer stays valid after the call. A number outside the
// enum is clamped to ZERO or NONE.
const char* Harvest_Slot::Name(LEVEL level) {
  static const std::string names[] = {"ZERO", "FIRST", "SECOND", "THIRD", "FORTH", "REST", "NONE"};
  return names[std::clamp(static_cast<int>(level), 0, 6)].c_str();
}

const char* Harvest_Slot::Name(CONDITION condition) {
  return kConditionNames[std::clamp(static_cast<int>(condition), 0, 4)];
}

// The match is exact, including the mixed case of "Complete". On false, out is left untouched, so
// the caller must test the result before using it.
bool Harvest_Slot::ConditionOf(const std::string& name, CONDITION& out) {
  for (int i = 0; i < 5; ++i) {
    if (name == kConditionNames[i]) {
      out = static_cast<CONDITION>(i);
      return true;
    }
  }
  return false;
}

// No pot, an unknown pot and an unknown size all fall through to the small rest of 300 s.
float Harvest_Slot::RestTimeOfPot(int potCode) {
  ItemManager::ItemInfo* pot = potCode > 0 ? ItemManager::instance()->Get_ItemInfo(potCode) : nullptr;
  const std::string size = pot ? pot->m_strSubInfo : "";
  if (size == "large") return m_fRestLimitTimeBig;
  if (size == "middle") return m_fRestLimitTimeMiddle;
  return m_fRestLimitTimeSmall;
}

// Example: a large pot on "Dirt3" rests 1800 x 0.8 = 1440 s, on any other dirt the full 1800 s.
float Harvest_Slot::CatchUpRestTime(const SaveHarvestInfo& record) {
  ItemManager::ItemInfo* dirt3 = ItemManager::instance()->Get_ItemInfo("Dirt3");
  const bool slowDirt = dirt3 && record.m_iDirtCode == dirt3->m_iItemCode;
  return RestTimeOfPot(record.m_iPotCode) * (slowDirt ? 0.8f : 1.0f);
}

void Harvest_Slot::RemapReferences(const engine::CloneMap& map) {
  m_harvest = map.Map(m_harvest.get());
  m_section = map.Map(m_section.get());
  m_slotUI = map.Map(m_slotUI.get());
}

// A slot may run without a view, which is why each use of m_slotUI tests it first. The click
// callback tests its own Ref as well, since it can fire long after this call.
void Harvest_Slot::Set_Slot(int /*shelfIndex*/, int /*position*/, UI_Harvest_Slot* view) {
  m_slotUI = view;
  if (!view) return;
  engine::Ref<Harvest_Slot> self(this);
  view->Set_WantIcon_ClickEvent(this, [self] { if (self) self->MouseClickEvt(); });
}

void Harvest_Slot::Start() { Harvest(); }

// The search resumes where the last part was cut out, so repeated parts go too: "tree_seed_mint"
// becomes "tree_mint" in the first pass and "mint" in the second.
std::string Harvest_Slot::PictureStem(std::string name) {
  for (const std::string part : {"seed_", "tree_"}) {
    for (size_t at = name.find(part); at != std::string::npos; at = name.find(part, at)) name.erase(at, part.size());
  }
  return name;
}

// The picture starts inactive; the subclass's Refresh_Look decides when it shows.
engine::SpriteRenderer* Harvest_Slot::Add_Picture(engine::GameObject* parent, const char* name, engine::Vector3 at,
                                                  float scale, int order) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->setLocalPosition(at);
  go->transform()->setLocalScale({scale, scale, 1.0f});
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  sprite->showLabel = false;
  sprite->sortingOrder = order;
  go->SetActive(false);
  return sprite;
}

// The running value serves this session, and the saved end time lets the cool-down be worked out
// again after a restart.
void Harvest_Slot::Start_HarvestAdCoolTime() {
  MoPubManager::Instance()->m_fCoolTimeHarvest = 15.0f;
  SaveManager::instance()->Save_GeneralInfo("HarvestAdCoolTime", TimeManager::Calculate_DestTime(15.0f));
}

// A press just arms the slot. Leaving it disarms it again, so a drag that starts here and ends
// elsewhere does not count as a tap.
void Harvest_Slot::OnMouseDown() {
  if (engine::EventSystem::IsPointerOverGameObject()) return;
  m_isClick = true;
}

void Harvest_Slot::OnMouseExit() { m_isClick = false; }

// Looked up on first use and kept. The result can be null, so callers test it.
Area_Harvest* Harvest_Slot::Harvest() {
  if (!m_harvest) m_harvest = dynamic_cast<Area_Harvest*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Tea_Harvest));
  return m_harvest.get();
}

// Both tests are needed: an end time may still be stored after the buff has run out.
bool Harvest_Slot::SupplyBuffRunning() {
  Area_Harvest* area = Harvest();
  return area && !area->m_strSupplyBuffDestTime.empty() && area->Get_LastSupplyBuff_Time() > 0.0f;
}

bool Harvest_Slot::TimeBuffRunning() {
  Area_Harvest* area = Harvest();
  return area && !area->m_strTimeBuffDestTime.empty() && area->Get_LastTimeBuff_Time() > 0.0f;
}

void Harvest_Slot::StampLastTime() {
  // To the nearest whole second: a countdown read back from a saved end gives that same end again,
  // so reloading a shelf never moves its slots' ends.
  using namespace std::chrono;
  // Example: an end at 10:00:59.7 becomes 10:01:00.2 with the half second added and is floored to
  // 10:01:00. A negative countdown gives an end in the past, so overdue time survives a reload.
  const auto end = engine::DeviceClock::UtcNow() + TimeManager::SecondsToMilliseconds(m_fLastTime);
  m_strLastTime = TextFormat::FormatDate(floor<seconds>(end + milliseconds{500}), TimeManager::kTimeTextFormat);
}

void Harvest_Slot::Update() {
  if (m_eLevel == LEVEL::NONE) return;
  // A countdown that has run out needs no further step, unless Get_LastTime has just read it from
  // a saved end. That flag lets an end that passed while the game was closed through once, so its
  // step is still taken.
  if (m_fLastTime <= 0.0f && !m_isComplete) {
    Refresh_Look();
    return;
  }
  m_isComplete = false;
  const float dt = engine::Time::deltaTime();
  m_fLastTime -= dt;
  if (m_eCondition == CONDITION::CARE) {
    if (SupplyBuffRunning()) {
      // Refilled before Care so that a waiting seed, which Care skips, does not run out while the
      // buff lasts.
      m_fLastTime = m_fCareLimitTime;
      // The buff waters a waiting plant, but never a seed before its first watering.
      if (m_eLevel != LEVEL::ZERO) Care();
    }
  } else if (TimeBuffRunning()) {
    // A second subtraction makes the clock run at double speed: a 0.02 s frame takes 0.04 s off. A
    // slot waiting for care gets no speed-up.
    m_fLastTime -= dt;
  }
  if (m_fLastTime > 0.0f || m_eCondition == CONDITION::DEAD) {
    Refresh_Look();
    return;
  }
  switch (m_eCondition) {
    case CONDITION::NORMAL:
      // With two stages, level 1 ends in CARE and level 2 in Complete.
      Change_Condition(LevelNumber() < StageCount() ? CONDITION::CARE : CONDITION::Complete, false, -1.0f);
      break;
    case CONDITION::REST:
      Rest_End();
      break;
    case CONDITION::CARE:
    case CONDITION::Complete:
      // A seed still at ZERO can wait without dying, and a slot under the supply buff is spared as
      // well. Others die once their day of waiting is over.
      if (m_eLevel == LEVEL::ZERO || SupplyBuffRunning()) break;
      Change_Condition(CONDITION::DEAD, false, -1.0f);
      break;
    case CONDITION::DEAD:
      break;
  }
  Refresh_Look();
}

void Harvest_Slot::Load(int shelfNumber, int slotNumber, const std::optional<SaveHarvestInfo>& record) {
  // The two numbers are joined as text: shelf 4, slot 7 gives "47". The key must be set before
  // Set_Empty below, because that saves under it.
  m_strSlotKey = std::to_string(shelfNumber) + std::to_string(slotNumber);
  if (!record) {
    Set_Empty(true);
    return;
  }
  // Worked on as a copy, so the caller's record keeps its saved values.
  SaveHarvestInfo caught = *record;
  HarvestCatchUp::Buffs buffs;
  if (Area_Harvest* area = Harvest()) {
    buffs = {area->m_strTimeBuffDestTime, area->m_strTimeBuffStart, area->m_strSupplyBuffDestTime,
             area->m_strSupplyBuffStart};
  }
  const std::vector<int> stages = caught.m_iItemCode != 0 ? Get_TimeDatabase(caught.m_iItemCode) : std::vector<int>{};
  HarvestCatchUp::Run(caught, stages, CatchUpRestTime(caught), buffs, engine::DeviceClock::UtcNow());
  Load_Harvest(caught);
}

void Harvest_Slot::Load_Harvest(const SaveHarvestInfo& record) {
  // Stays in force for the whole takeover and is lifted on each return path, so Complete can tell
  // a restored finish from a new one.
  const Restoring restoring(*this, record);
  // Must come first: an override may start the item afresh with a full countdown. The saved end,
  // level and condition are then laid over that.
  Set_Item(record.m_iItemCode);
  if (!m_iItemCode || *m_iItemCode < 1) {
    Set_Empty(true);
    return;
  }
  if (m_slotUI) m_slotUI->Reset_Set(true);
  m_strLastTime = record.m_strLastTime;
  Get_LastTime();
  // Level 6 is accepted just for a record that really says "NONE". Another name that gives 6 or
  // more leaves the level set by Set_Item.
  const int level = HarvestCatchUp::LevelOf(record.m_strLevel);
  if (level < 6 || record.m_strLevel == "NONE") Change_Level(static_cast<LEVEL>(level));
  CONDITION condition;
  if (ConditionOf(record.m_strCondition, condition)) {
    // Example: an end 90000 s ago is past the 86400 s limit and the plant is dead. At 80000 s it
    // keeps its condition, and the next Update takes the missed step.
    const bool overdue = m_fLastTime < -m_fCareLimitTime;
    if ((condition == CONDITION::NORMAL || condition == CONDITION::Complete) && overdue) {
      Change_Condition(CONDITION::DEAD, true, -1.0f);
    } else {
      // The base ignores the last argument, but an override may read its sign, so the real
      // countdown is passed.
      Change_Condition(condition, true, m_fLastTime);
    }
  }
  Check_Notify();
}

// With isSaving the countdown is kept; otherwise the new condition starts its full time. At level
// NONE nothing happens, not even a save.
void Harvest_Slot::Change_Condition(CONDITION condition, bool isSaving, float /*savingTime*/) {
  if (m_eLevel == LEVEL::NONE) return;
  m_eCondition = condition;
  const int level = LevelNumber();
  const int n = StageCount();
  switch (condition) {
    case CONDITION::NORMAL:
      if (level >= 1 && level <= n) {
        // Level 1 uses entry 0: with stages of 600 and 1200 s, level 2 grows for 1200 s. Level
        // ZERO has no entry and keeps its countdown.
        const float full = m_fGrowTime[static_cast<size_t>(level - 1)];
        if (!isSaving) m_fLastTime = full;
        if (m_slotUI) m_slotUI->Set_IconWant(full, m_fLastTime, true);
      } else if (level > n) {
        engine::Log::Error("Harvest_Slot: slot " + m_strSlotKey + " has no stage " + std::to_string(level));
      }
      break;
    case CONDITION::CARE:
      if (!isSaving) m_fLastTime = m_fCareLimitTime;
      if (m_slotUI) m_slotUI->Set_IconWant(m_strCareIcon, m_fCareLimitTime, m_fLastTime, ResourceManager::ATLAS::Harvest, true);
      break;
    case CONDITION::Complete:
      if (!isSaving) m_fLastTime = m_fCareLimitTime;
      Complete();
      break;
    case CONDITION::REST:
      if (!isSaving) m_fLastTime = m_fRestLimitTime;
      RestStrat();
      break;
    case CONDITION::DEAD:
      Dead();
      break;
  }
  // Stamped before saving, since the record holds the end time and not the countdown.
  StampLastTime();
  Save_Harvest();
  Refresh_Look();
}

void Harvest_Slot::Set_Item(int /*itemCode*/) {
  if (m_slotUI) m_slotUI->Container_Set(false);
  Save_Harvest();
}

void Harvest_Slot::Reset_Item() {
  // Read before Set_Empty, which sets the level to NONE.
  const bool hadItem = m_eLevel != LEVEL::NONE;
  Set_Empty(true);
  // The removed item's end notice goes; the other slots schedule theirs again.
  if (hadItem) {
    NotifyManager_Velmora::instance()->Cancel_Notification(NotifyManager_Velmora::TYPE::HARVEST_END);
    if (Area_Harvest* area = Harvest()) area->Renew_Notices();
  }
}

void Harvest_Slot::Change_Level(LEVEL level) {
  m_eLevel = level;
  Save_Harvest();
}

// Calls Clear_Item directly instead of the virtual Set_Empty, so a subclass's extra clearing does
// not run here.
void Harvest_Slot::Rest_End() {
  QuestManager::instance()->Check_ClearQuest("NQuest_0003");
  if (m_slotUI) m_slotUI->Set_Empty();
  Clear_Item(true);
  if (m_slotUI) {
    m_slotUI->Container_Set(false);
    m_slotUI->Rest_Restore();
  }
}

// Level NONE is what stops Update and Change_Condition for the slot. The item code becomes 0, not
// "no value"; stage times and picture name stay.
void Harvest_Slot::Clear_Item(bool isSave) {
  m_eCondition = CONDITION::NORMAL;
  m_eLevel = LEVEL::NONE;
  m_iItemCode = 0;
  m_fLastTime = -1.0f;
  m_iItemRewardCode.clear();
  m_strLastTime.clear();
  if (isSave) Save_Harvest();
  Refresh_Look();
}

void Harvest_Slot::Set_Empty(bool isSave) {
  if (m_slotUI) m_slotUI->Set_Empty();
  Clear_Item(isSave);
  if (m_slotUI) m_slotUI->Rest_Restore();
}

void Harvest_Slot::Care() {
  m_fLastTime = 0.0f;
  // Raised before the condition changes, because NORMAL looks up its growth time by level.
  // Example: with stages of 600 and 1200 s, care at level 1 leads to level 2 and 1200 s.
  Change_Level(static_cast<LEVEL>(std::min(LevelNumber() + 1, 6)));
  Change_Condition(CONDITION::NORMAL, false, -1.0f);
  Check_Notify();
}

void Harvest_Slot::Complete() {
  m_eCondition = CONDITION::Complete;
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* reward = m_iItemRewardCode.empty() ? nullptr : items->Get_ItemInfo(m_iItemRewardCode.front());
  std::string icon;
  if (reward) {
    const bool bySprite = reward->m_strSpineName.empty() || reward->m_strVariableName == "Random1_Seed";
    icon = (bySprite ? reward->m_strMainSpriteName : reward->m_strSpineName) + "_icon";
  }
  // A heart replaces the icon and may bring up its story widget. This also happens when a finished
  // plant is restored.
  if (reward && reward->m_strVariableName == "Heart") {
    icon = "heart_icon";
    StoryManager* story = StoryManager::instance();
    story->Set_HanaData("HanaStory_10_title", "harvestHeartCount");
    if (story->CanDisplayStory("hana", "HanaStory_10_title")) {
      if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Init_StoryWidget("HanaStory_10_title");
    }
  }
  // A finished item stands one level past its last stage: with two stages it goes to THIRD.
  // Check_Notify and Get_RemainTime_Water then no longer treat it as growing.
  Change_Level(static_cast<LEVEL>(std::min(StageCount() + 1, 6)));
  if (m_slotUI) {
    m_slotUI->Set_IconWant(icon, 0.0f, 0.0f, ResourceManager::ATLAS::Item_Kitchen, true);
    m_slotUI->Gliter_Set(true);
  }
  // A plant saved finished was counted when it finished.
  if (!m_isRestoring) Achivement();
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Init_EventWidget(icon, AreaManager::Area_Flag::Tea_Harvest, false, "");
}

// Reports each threshold reached, not just the newest: a count of 25 gives those for 20, 10 and 1.
// It relies on the enum values from HARVEST1 on being consecutive.
void Harvest_Slot::Achivement() {
  const int count = ServerManager::instance()->Get_AchiveCount("HarvestCount");
  for (int i = 15; i >= 0; --i) {
    if (kHarvestThresholds[i] <= count) {
      ServerManager::instance()->Acheive(
          static_cast<AchieveController::ACHICVE>(static_cast<int>(AchieveController::ACHICVE::HARVEST1) + i));
    }
  }
}

void Harvest_Slot::MouseClickEvt() {
  if (m_eLevel == LEVEL::NONE) return;
  SoundManager::instance()->Play_Audio("sfx_button1", false);
  switch (m_eCondition) {
    case CONDITION::DEAD:
      if (m_fLastTime > 0.0f) Popup();
      break;
    case CONDITION::CARE:
      Care();
      // The garden tutorial waits for a care; the hook keeps to its own step window.
      TutorialManager::instance()->OnClick_Care();
      break;
    case CONDITION::NORMAL:
      // A countdown that has already run out skips the popup and asks for care at once, without
      // waiting for Update.
      if (m_fLastTime > 0.0f) {
        Popup();
      } else {
        m_fLastTime = 0.0f;
        Change_Condition(CONDITION::CARE, false, -1.0f);
      }
      break;
    case CONDITION::Complete:
    case CONDITION::REST:
      break;
  }
}

void Harvest_Slot::TapRelease() {
  if (engine::EventSystem::IsPointerOverGameObject() || InputManager::instance()->ACTING_CANCLE()) return;
  MouseClickEvt();
}

std::vector<int> Harvest_Slot::Get_TimeDatabase(int /*itemCode*/) const { return {}; }

// An end that has passed gives a negative countdown, for example -90 for 90 s ago. Without a saved
// end, the slot counts as due now.
float Harvest_Slot::Get_LastTime() {
  if (!m_strLastTime.empty()) {
    m_fLastTime = static_cast<float>(TimeManager::Calculate_TimeDiff(m_strLastTime));
  } else {
    m_strLastTime = TimeManager::Get_LocalTime_By_String_For_Harvest();
    m_fLastTime = 0.0f;
  }
  m_isComplete = true;
  return m_fLastTime;
}

std::string Harvest_Slot::Get_StartTime(const std::optional<SaveHarvestInfo>& record) const {
  if (!record) return "";
  return HarvestCatchUp::StartOf(*record, Get_TimeDatabase(record->m_iItemCode), CatchUpRestTime(*record));
}

void Harvest_Slot::Check_Notify() {
  NotifyManager_Velmora* notify = NotifyManager_Velmora::instance();
  const int level = LevelNumber();
  const int n = StageCount();
  if (level == n) {
    notify->Set_Notification(NotifyManager_Velmora::TYPE::HARVEST_END, m_fLastTime);
  } else if (level < n) {
    if (SupplyBuffRunning()) {
      float total = m_fLastTime;
      // The current stage is entry level - 1, so the sum starts with the next one. Example: level
      // 1 of 600, 1200 and 1800 s with 300 s left gives 300 + 1200 + 1800 = 3300 s.
      for (int i = level; i < n; ++i) total += m_fGrowTime[static_cast<size_t>(i)];
      notify->Set_Notification(NotifyManager_Velmora::TYPE::HARVEST_END, total);
    } else {
      notify->Set_Notification(NotifyManager_Velmora::TYPE::HARVEST_WATER, m_fLastTime);
    }
  }
  if (m_section) m_section->SetNotification_Water();
}

float Harvest_Slot::Get_RemainTime_Water() const {
  if (m_eLevel == LEVEL::NONE || LevelNumber() >= StageCount()) return 0.0f;
  return m_fLastTime;
}

void Harvest_Slot::FocusOut() { m_focusOutTime = engine::DeviceClock::LocalNow(); }

void Harvest_Slot::FocusIn() {
  // Just the time buff's share of the absence is taken off here. A clock that was set back gives a
  // negative value and changes nothing.
  const double away = std::chrono::duration<double>(engine::DeviceClock::LocalNow() - m_focusOutTime).count();
  if (away > 0.0 && TimeBuffRunning()) m_fLastTime -= static_cast<float>(away);
}

// The countdown may drop below zero. Reading it back through Get_LastTime sets the recheck flag,
// without which Update would stop at its first test and the slot would not move on.
void Harvest_Slot::Shorten(float seconds) {
  m_fLastTime -= seconds;
  StampLastTime();
  Get_LastTime();
  Save_Harvest();
  Refresh_Look();
}

void Harvest_Slot::Fly_Getting(int count, const std::string& spriteName) {
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (spriteName.empty() || !main || !main->m_btnSpecial || !m_slotUI || !m_slotUI->m_getEffect) return;
  m_slotUI->m_getEffect->Fly(count, ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Dummy, spriteName),
                             m_slotUI->transform(), main->m_btnSpecial->transform(), AreaManager::Area_Flag::Tea_Harvest);
}

}  // namespace game
