/*
 * Runs one pot of the garden: pot, dirt and seed are placed in that order, then the plant passes
 * through timed levels, is harvested and leaves the pot resting. Level and condition together
 * decide what a tap does and which pictures are shown, while m_fLastTime holds the countdown of
 * the running step. Changes are written through Save_Harvest, and Load_Harvest rebuilds the slot
 * by replaying the same placing steps before it applies the saved level, condition and countdown.
 * Popup buttons, ads and timers feed back into the same countdown through Shorten.
 */
#include "game/garden/Harvest_Slot_Plant.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/InputManager.h"
#include "game/core/ItemManager.h"
#include "game/core/NotifyManager_Velmora.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/data/DataBaseManager.h"
#include "game/garden/HarvestCatchUp.h"
#include "game/garden/HarvestPotLook.h"
#include "game/garden/Harvest_Section.h"
#include "game/garden/RandomSeedController.h"
#include "game/garden/UI_Harvest.h"
#include "game/garden/UI_Harvest_Slot.h"
#include "game/garden/UI_IconWant.h"
#include "game/hall/GettingEffect.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/MoPubManager.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/PackageController.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {

using ATLAS = ResourceManager::ATLAS;

// Codes below 1 mean that nothing is planted and give null without a lookup. Callers test the
// result, since a seed may also have no row.
DataBaseManager::PostProcessInfo* PlantRow(int seedCode) {
  if (seedCode < 1) return nullptr;
  return DataBaseManager::instance()->m_postProcessPlantDict.Find(std::to_string(seedCode));
}

// Unset, zero and negative codes give null, so the optional members can be passed in as they are.
// The result must be tested before use.
ItemManager::ItemInfo* Info(const std::optional<int>& code) {
  return code && *code > 0 ? ItemManager::instance()->Get_ItemInfo(*code) : nullptr;
}

// An unknown name gives 0, the same value the record uses for an absent part.
int CodeOf(const std::string& variableName) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(variableName);
  return info ? info->m_iItemCode : 0;
}

// The caller keeps in shown the name last loaded into this sprite, so repeated refreshes don't
// fetch the picture again. An empty name hides the object and clears shown, which makes the next
// name load afresh.
void Show(engine::SpriteRenderer* sprite, ATLAS atlas, const std::string& name, std::string& shown) {
  if (!sprite) return;
  if (name.empty()) {
    sprite->gameObject()->SetActive(false);
    shown.clear();
    return;
  }
  if (name != shown) {
    sprite->sprite = ResourceManager::instance()->Get_Sprite(atlas, name);
    shown = name;
  }
  // Activation stands outside the name test, because the object may be hidden while its picture is
  // still the right one.
  sprite->gameObject()->SetActive(true);
}

}  // namespace

// The collider and the three pictures are built on the slot's object. The pictures are kept in
// members, and RemapReferences has to list the same three.
void Harvest_Slot_Plant::Layout(Harvest_Slot_Plant* slot) {
  engine::GameObject* go = slot->gameObject();
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size = {2.3f, 2.8f, 1.0f};
  slot->m_spinePot = HarvestPotLook::Build(go, "Pot", HarvestPotLook::kPotSkeleton, {0.0f, -1.4f, 0.0f}, 0.9f, 20);
  slot->m_spritePlant = Add_Picture(go, "Plant", {0.0f, 0.5f, 0.0f}, 0.8f, 21);
  slot->m_spineWater = HarvestPotLook::Build(go, "Water", HarvestPotLook::kCanSkeleton, {0.7f, 0.6f, 0.0f}, 1.0f, 23);
}

// The base maps its own references first, then the pictures made in Layout follow. A new reference
// member of this class needs its line here too.
void Harvest_Slot_Plant::RemapReferences(const engine::CloneMap& map) {
  Harvest_Slot::RemapReferences(map);
  m_spinePot = map.Map(m_spinePot.get());
  m_spineWater = map.Map(m_spineWater.get());
  m_spritePlant = map.Map(m_spritePlant.get());
}

// An absent part gives an empty string, so tests such as == "Dirt2" simply fail for a pot without
// dirt.
std::string Harvest_Slot_Plant::VariableOf(const std::optional<int>& code) {
  ItemManager::ItemInfo* info = Info(code);
  return info ? info->m_strVariableName : "";
}

// Answers which part the slot takes next, and OnMouseUp hands it to the picker. The test is
// whether a code has been set, not its value, so the mode stays Plant after the seed is in.
Area_Harvest::Mode Harvest_Slot_Plant::Get_Mode() const {
  if (!m_iItemPot) return Area_Harvest::Mode::Pot;
  if (!m_iItemDirt) return Area_Harvest::Mode::Dirt;
  return Area_Harvest::Mode::Plant;
}

// Without a pot the size is empty, which HarvestCount and RestTime treat like the smallest pot.
std::string Harvest_Slot_Plant::Get_PotSize() const {
  ItemManager::ItemInfo* pot = Info(m_iItemPot);
  return pot ? pot->m_strSubInfo : "";
}

// A large pot with Dirt4 gives 3 + 1 = 4, and a middle pot with another dirt gives 2. A size that
// is neither large nor middle counts as 1.
int Harvest_Slot_Plant::HarvestCount(const std::string& potSize, const std::string& dirt) {
  const int base = potSize == "large" ? 3 : potSize == "middle" ? 2 : 1;
  return base + (dirt == "Dirt4" ? 1 : 0);
}

// Dirt3 cuts the rest to 60 percent, so a limit of 1000 seconds becomes 600. Unknown sizes use the
// small limit.
float Harvest_Slot_Plant::RestTime(const std::string& potSize, const std::string& dirt) {
  const float base = potSize == "large" ? m_fRestLimitTimeBig : potSize == "middle" ? m_fRestLimitTimeMiddle : m_fRestLimitTimeSmall;
  return dirt == "Dirt3" ? base * 0.6f : base;
}

std::string Harvest_Slot_Plant::TimerText(float seconds) { return UI_IconWant::TimerText(seconds); }

// These are the times as the table has them, without the Dirt2 reduction that Set_Plant puts into
// m_fGrowTime. No row gives an empty list.
std::vector<int> Harvest_Slot_Plant::Get_TimeDatabase(int itemCode) const {
  DataBaseManager::PostProcessInfo* row = PlantRow(itemCode);
  return row ? row->m_Time : std::vector<int>{};
}

// ---- filling ------------------------------------------------------------------------------------

void Harvest_Slot_Plant::Set_Item(int itemCode) {
  // Choosing the seed that is already planted does nothing, so its growth doesn't start again.
  if (itemCode == 0 || (m_iItemCode && *m_iItemCode == itemCode)) return;
  ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!item) {
    engine::Log::Warning("Harvest_Slot_Plant: no item " + std::to_string(itemCode) + " to place in " + m_strSlotKey);
    return;
  }
  // These two items stand for a finished set of pot, dirt and seed. They leave before the category
  // test and before the base class's Set_Item.
  if (item->m_strVariableName == "DiedTeatree" || item->m_strVariableName == "RestingPot") {
    Place_Special(item->m_strVariableName);
    return;
  }
  const std::string& sub = item->m_strSubCategory;
  if (sub == "pot") {
    Set_Pot(itemCode);
  } else if (sub == "dirt") {
    Set_Dirt(itemCode);
  } else if (sub == "seed") {
    // A seed that can't grow stops here, so the base class's Set_Item isn't run for it.
    if (!Set_Plant(itemCode)) return;
  } else {
    return;
  }
  Harvest_Slot::Set_Item(itemCode);
}

// Writes a ready-made record under the slot's key instead of filling the members step by step. The
// dead tree has no end time, while the resting pot ends 1800 seconds from now.
void Harvest_Slot_Plant::Place_Special(const std::string& variableName) {
  const bool dead = variableName == "DiedTeatree";
  SaveManager::instance()->Save_HarvestInfo(m_strSlotKey, CodeOf(dead ? "Pot_S_1" : "Pot_S_8"), CodeOf("Dirt1"),
                                            CodeOf("Lavender_Seed"), dead ? "FORTH" : "REST", dead ? "DEAD" : "REST",
                                            dead ? "" : TimeManager::Calculate_DestTime(1800.0f));
  // One special item places one plant; the rest of the stock stays the player's.
  ItemManager::instance()->Remove_Item(CodeOf(variableName), 1);
  // The members of this slot were not changed above, so the area is sent to its current section
  // again after the record is written.
  if (Area_Harvest* area = Harvest()) area->Change_Section(area->m_eCurrentScetion);
}

void Harvest_Slot_Plant::Set_Pot(int potCode) {
  // The same pot again leaves the slot alone, and the placing animation isn't repeated.
  if (m_iItemPot && *m_iItemPot == potCode) return;
  m_iItemPot = potCode;
  // Forgetting the drawn look makes the Refresh_Look below draw the pot whatever was shown before.
  m_lookPot.clear();
  Refresh_Look();
  HarvestPotLook::Play(m_spinePot.get(), HarvestPotLook::m_strPotAnime);
  if (m_slotUI) {
    m_slotUI->Container_Set(false);
    m_slotUI->Reset_Set(true);
  }
}

// No refresh is needed, as neither the pot's skin nor the plant's picture depends on the dirt. Its
// effects are read later: Dirt2 and Dirt3 when the seed is set, Dirt4 at the harvest.
void Harvest_Slot_Plant::Set_Dirt(int dirtCode) {
  m_iItemDirt = dirtCode;
  HarvestPotLook::Play(m_spinePot.get(), HarvestPotLook::m_strDirtAnime);
}

// Pot and dirt must be set before this, because the stage times and the rest limit are worked out
// here from them. False means the seed can't grow, and the callers then stop.
bool Harvest_Slot_Plant::Set_Plant(int seedCode) {
  if (m_iItemCode && *m_iItemCode == seedCode) return true;
  m_iItemCode = seedCode;
  if (seedCode < 1) return false;
  ItemManager::ItemInfo* seed = ItemManager::instance()->Get_ItemInfo(seedCode);
  DataBaseManager::PostProcessInfo* row = PlantRow(seedCode);
  m_strSpriteName = seed ? PictureStem(seed->m_strMainSpriteName) : "";
  m_iItemRewardCode = row ? row->m_iRewardCode : std::vector<int>{};
  // Dirt2 shortens the growing stages to 80 percent, so a stage of 1000 seconds takes 800.
  const bool quick = VariableOf(m_iItemDirt) == "Dirt2";
  m_fGrowTime.clear();
  if (row) {
    for (int t : row->m_Time) m_fGrowTime.push_back(quick ? static_cast<float>(t) * 0.8f : static_cast<float>(t));
  }
  // Without stage times there is nothing to count down and front() below would have no element, so
  // the slot's object is switched off and the failure logged.
  if (m_fGrowTime.empty()) {
    gameObject()->SetActive(false);
    engine::Log::Error("Initialize Harvest_Slot Plant is Failed. ItemCode is : " + std::to_string(seedCode));
    return false;
  }
  // Set before Change_Level, which saves at once: Save_Harvest drops the stored end time when the
  // countdown isn't positive.
  m_fLastTime = m_fGrowTime.front();
  m_fRestLimitTime = RestTime(Get_PotSize(), VariableOf(m_iItemDirt));
  // A seeded pot is removed from its popup, not from the discard button.
  if (m_slotUI) {
    m_slotUI->AddBtn_Set(false);
    m_slotUI->Reset_Set(false);
  }
  Change_Level(LEVEL::ZERO);
  HarvestPotLook::Play(m_spinePot.get(), HarvestPotLook::m_strSeedAnime);
  // A new plant begins by waiting for care. Passing true for isSaving keeps it out of the supply
  // buff's shortcut in Change_Condition.
  Change_Condition(CONDITION::CARE, true, -1.0f);
  if (m_slotUI) m_slotUI->Reset_Set(false);
  return true;
}

// Replays the placing in its normal order and stops at the first missing part: a record with a pot
// but dirt 0 gives a bare pot, even if it names a seed.
void Harvest_Slot_Plant::Initialize_By_SaveData(int pot, int dirt, int seed, LEVEL level, CONDITION condition,
                                                float countdown) {
  if (pot < 1) return;
  Set_Pot(pot);
  if (dirt < 1) return;
  Set_Dirt(dirt);
  if (seed < 1) return;
  if (level != LEVEL::NONE && !Set_Plant(seed)) return;
  // Set_Plant has just set the countdown, level and condition of a fresh plant, so the saved
  // values must be applied after it.
  m_fLastTime = countdown;
  Change_Level(level);
  Change_Condition(condition, true, countdown);
}

void Harvest_Slot_Plant::Load_Harvest(const SaveHarvestInfo& record) {
  // This object lives until the method returns, so it covers the emptying and the replay below.
  const Restoring restoring(*this, record);
  // Emptying first keeps the same-code shortcuts in Set_Pot and Set_Plant from skipping the
  // replay. It must not save, or a blank state could replace the record being loaded.
  Set_Empty(false);
  const int levelNumber = HarvestCatchUp::LevelOf(record.m_strLevel);
  const LEVEL level = static_cast<LEVEL>(levelNumber);
  // True for any level text other than the first three, unknown text included.
  const bool pastSecond = record.m_strLevel != "ZERO" && record.m_strLevel != "FIRST" && record.m_strLevel != "SECOND";
  m_strLastTime = record.m_strLastTime;
  Get_LastTime();
  CONDITION condition = CONDITION::NORMAL;
  // A condition text that can't be read is treated as NORMAL.
  if (!ConditionOf(record.m_strCondition, condition)) condition = CONDITION::NORMAL;
  if (record.m_strCondition == "NORMAL" && m_fLastTime < 0.0f) {
    // The stage ended while the slot was not running: the care limit runs from that end.
    condition = pastSecond ? CONDITION::Complete : CONDITION::CARE;
    // The countdown is negative by the time passed since the stage ended. If that was 100 seconds
    // ago, the care limit less 100 seconds is left; a longer absence than the limit leaves it
    // negative.
    m_fLastTime += m_fCareLimitTime;
  }
  Initialize_By_SaveData(record.m_iPotCode, record.m_iDirtCode, record.m_iItemCode, level, condition, m_fLastTime);
  if (m_slotUI && record.m_iItemCode != 0) m_slotUI->Reset_Set(!m_iItemCode || *m_iItemCode == 0);
  Refresh_Look();
}

// ---- the clock's steps --------------------------------------------------------------------------

void Harvest_Slot_Plant::Change_Condition(CONDITION condition, bool isSaving, float savingTime) {
  // While the supply buff runs, a plant that comes to need care is cared for at once instead of
  // waiting. Calls with isSaving set, such as those from planting and loading, take the normal
  // way.
  if (condition == CONDITION::CARE && !isSaving && m_eLevel != LEVEL::NONE && SupplyBuffRunning()) {
    // The base step is skipped on this path, so condition and countdown are set here before Care
    // uses the slot.
    m_eCondition = CONDITION::CARE;
    m_fLastTime = m_fCareLimitTime;
    Care();
    return;
  }
  Harvest_Slot::Change_Condition(condition, isSaving, savingTime);
}

// The save happens before the caller changes the condition, so the record holds the new level with
// the old condition until Change_Condition follows.
void Harvest_Slot_Plant::Change_Level(LEVEL level) {
  m_eLevel = level;
  if (m_slotUI) m_slotUI->Gliter_Set(false);
  Save_Harvest();
  Refresh_Look();
}

void Harvest_Slot_Plant::Rest_End() {
  Harvest_Slot::Rest_End();
  if (m_slotUI) m_slotUI->Reset_Set(true);
}

void Harvest_Slot_Plant::Set_Empty(bool isSave) {
  // The base class empties its part first. The save further down comes after the codes are
  // cleared, so the record gets 0 for pot, dirt and seed.
  Harvest_Slot::Set_Empty(isSave);
  m_iItemCode.reset();
  // A negative countdown also makes Save_Harvest clear the stored end time.
  m_fLastTime = -1.0f;
  m_iItemPot.reset();
  m_iItemDirt.reset();
  m_fGrowTime.clear();
  m_strSpriteName.clear();
  if (isSave) Save_Harvest();
  Refresh_Look();
}

void Harvest_Slot_Plant::Care() {
  Harvest_Slot::Care();
  HarvestPotLook::Water(m_spineWater.get());
  // Refreshed after the base step, so the picture matches the level and condition which that step
  // leaves.
  Refresh_Look();
}

void Harvest_Slot_Plant::Complete() { Harvest_Slot::Complete(); }

void Harvest_Slot_Plant::RestStrat() {
  if (m_spineWater) m_spineWater->gameObject()->SetActive(false);
  // In REST PlantPicture is empty, so this hides the plant and leaves the pot standing.
  Refresh_Look();
  if (!m_slotUI) return;
  m_slotUI->Gliter_Set(false);
  m_slotUI->Rest_Set(m_fRestLimitTime, m_fLastTime, true);
  m_slotUI->Reset_Set(true);
}

// Changes just the icon over the slot; the withered picture comes from PlantPicture.
void Harvest_Slot_Plant::Dead() {
  if (m_slotUI) m_slotUI->Set_IconWant("want_heal", 0.0f, 0.0f, ATLAS::Harvest, true);
}

// ---- taps ---------------------------------------------------------------------------------------

void Harvest_Slot_Plant::OnMouseUp() {
  // The click flag is used up here, so one press gives one release.
  if (!m_isClick) return;
  m_isClick = false;
  if (m_eLevel == LEVEL::NONE) {
    // A place still to fill opens the garden's picker on what it takes next.
    if (engine::EventSystem::IsPointerOverGameObject() || InputManager::instance()->ACTING_CANCLE()) return;
    Area_Harvest* area = Harvest();
    if (!area || !area->m_uiHarvest || !m_section) return;
    const auto& slots = m_section->Get_Slots();
    // The picker wants the slot's position in its section, which the slot doesn't store, so it
    // looks for itself in the list.
    for (size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].get() == this) area->m_uiHarvest->Open_Picker(static_cast<int>(i), Get_Mode());
    }
    return;
  }
  TapRelease();
  if (engine::EventSystem::IsPointerOverGameObject() || InputManager::instance()->ACTING_CANCLE()) return;
  // Tested after TapRelease, so the popup depends on the countdown as the tap left it.
  if (m_fLastTime > 0.0f) Popup();
}

void Harvest_Slot_Plant::MouseClickEvt() {
  // A seedling at level ZERO plays the watering can on a tap, except while the pot rests.
  if (m_eLevel == LEVEL::ZERO && m_eCondition != CONDITION::REST) HarvestPotLook::Water(m_spineWater.get());
  ItemManager* items = ItemManager::instance();
  switch (m_eCondition) {
    case CONDITION::DEAD: {
      auto name = [](const std::optional<int>& code) {
        ItemManager::ItemInfo* info = Info(code);
        return info ? info->m_strKorName : std::string();
      };
      // The popup's buttons are pressed later, so the callbacks hold references and test them
      // before use. Without a slot view the slot empties itself.
      engine::Ref<Harvest_Slot_Plant> self = this;
      engine::Ref<UI_Harvest_Slot> view(m_slotUI.get());
      PopupManager::instance()->Initiate_SimplePopup(
          "simplepopup2", [view, self] { if (view) view->Reset_Item(); else if (self) self->Reset_Item(); },
          [self] { if (self) self->OnClick_HealAD(); },
          ATLAS::Icon, "", 0, std::vector<std::string>{name(m_iItemPot), name(m_iItemDirt), name(m_iItemCode)});
      break;
    }
    case CONDITION::REST:
      if (m_fLastTime > 0.0f) Popup();
      break;
    case CONDITION::Complete: {
      // The countdown is ended before the reward, so no old remainder is carried into the rest.
      m_fLastTime = 0.0f;
      ItemManager::ItemInfo* first = m_iItemRewardCode.empty() ? nullptr : items->Get_ItemInfo(m_iItemRewardCode.front());
      int count = 1;
      if (Check_IsRandomSeed()) {
        // The roulette of the draw grants the prize.
        Harvest()->RandomSeedController()->Get_Item(m_iItemRewardCode.front());
      } else {
        if (first) StoreManager::instance()->Init_Popup(first->m_strVariableName, true);
        // The same count applies to each reward code: a middle pot with Dirt4 gives 3 of every
        // listed item.
        count = HarvestCount(Get_PotSize(), VariableOf(m_iItemDirt));
        for (int code : m_iItemRewardCode) {
          if (code > 0) items->Add_Item(code, count);
        }
        SoundManager::instance()->Play_Audio("sfx_sweep", false);
        Fly_Getting(count, first ? first->m_strMainSpriteName : std::string());
      }
      // This moves the slot to REST, so the base class's click step at the end already sees the
      // new condition.
      Get_After(count);
      break;
    }
    case CONDITION::NORMAL:
    case CONDITION::CARE:
      break;
  }
  Harvest_Slot::MouseClickEvt();
}

// A true result also proves that the area exists and the reward list isn't empty, which
// MouseClickEvt relies on when it uses both untested.
bool Harvest_Slot_Plant::Check_IsRandomSeed() {
  Area_Harvest* area = Harvest();
  return area && !m_iItemRewardCode.empty() && area->RandomSeedController()->IsRandomSeed(m_iItemRewardCode.front());
}

// The daily quest counts the items, the event quest counts the harvest: with 3 items they go up by
// 3 and 1. Both use the name of the first reward.
void Harvest_Slot_Plant::Get_After(int count) {
  const std::string name = m_iItemRewardCode.empty() ? "" : VariableOf(m_iItemRewardCode.front());
  SeasonPassManager::instance()->Get_Star_forPopup(1);
  QuestManager* quests = QuestManager::instance();
  quests->Increase_RequireCount_Daily(QuestManager::TYPE::Harvest, name, count);
  quests->EventQuestController().SetCondition_CurrentEventQuest("Harvest/" + name, 1);
  TutorialManager::instance()->Check_Condition(TutorialManager::TUTO_CONDITION::CLEAR_HARVEST, 1, true);
  PackageController::instance()->Set_Count_fromSaveData(PackageController::TYPE::HARVEST);
  // The rest starts last, after the rewards and quests are counted.
  Change_Condition(CONDITION::REST, false, -1.0f);
}

void Harvest_Slot_Plant::Reset_Item() {
  // The pot goes back to the stock just when it is neither resting nor dead. Dirt and seed are not
  // returned.
  if (m_iItemPot && m_eCondition != CONDITION::REST && m_eCondition != CONDITION::DEAD) {
    QuestManager::instance()->Check_ClearQuest("NQuest_0004");
    ItemManager::instance()->Add_Item(*m_iItemPot, 1);
  }
  // Noted before the slot is emptied, as it decides below whether notices need renewing.
  const bool hadPlant = m_eLevel != LEVEL::NONE;
  Set_Empty(true);
  // The removed plant's end notice goes; the other plants schedule theirs again.
  if (hadPlant) {
    NotifyManager_Velmora::instance()->Cancel_Notification(NotifyManager_Velmora::TYPE::HARVEST_END);
    if (Area_Harvest* area = Harvest()) area->Renew_Notices();
  }
}

// ---- popups and their buttons -------------------------------------------------------------------

void Harvest_Slot_Plant::Popup() {
  PopupManager* popups = PopupManager::instance();
  const bool coolDown = MoPubManager::Instance()->m_fCoolTimeHarvest > 0.0f;
  engine::Ref<Harvest_Slot_Plant> self = this;
  // Wraps a method as a button callback that does nothing if the slot has gone by then.
  auto call = [self](void (Harvest_Slot_Plant::*method)()) {
    return [self, method] { if (self) (self.get()->*method)(); };
  };
  ItemManager::ItemInfo* pot = Info(m_iItemPot);
  const std::string potSprite = pot ? pot->m_strMainSpriteName : "";
  std::vector<std::string> icons;
  std::vector<std::string> texts;
  DataBaseManager::PostProcessInfo* row = m_iItemCode ? PlantRow(*m_iItemCode) : nullptr;
  if (row) {
    for (size_t i = 0; i < row->m_Time.size(); ++i) {
      // The first stage shows what the plant grows into, so the icons start at 2.
      icons.push_back("icon_growth_" + std::to_string(i + 2));
      std::string text = TimerText(static_cast<float>(row->m_Time[i]));
      // The stage now running gets its index added: at level 2 that is the entry with index 1, and
      // its text ends in "/1".
      if (static_cast<int>(i) == LevelNumber() - 1) text += "/" + std::to_string(i);
      texts.push_back(text);
    }
  }
  PopupManager::Positions positions;
  std::vector<int> codes;
  std::vector<std::string> names;
  std::string code;
  PopupManager::Click_Func left;
  // The discard goes through the slot view, which asks first and counts the emptying.
  engine::Ref<UI_Harvest_Slot> view(m_slotUI.get());
  const PopupManager::Click_Func middle = view ? PopupManager::Click_Func([view] { if (view) view->OnResetClick(); })
                                               : call(&Harvest_Slot_Plant::Reset_Item);
  PopupManager::Click_Func right = call(&Harvest_Slot_Plant::Buff);
  // Three layouts follow: a resting pot, a planted pot, and a pot still without a seed. While the
  // ad cool time runs, the ad button shows the remaining time instead of an ad.
  if (m_eCondition == CONDITION::REST) {
    // The pot names the resting place in the popup's texts.
    codes = {m_iItemPot.value_or(0)};
    positions[potSprite] = {0.0f, 0.0f};
    names = {potSprite};
    code = coolDown ? "ItemPopup0019" : "ItemPopup0017";
    // In rest the ad sits on the right and replaces the timer, so the left button discards as well
    // as the middle one.
    left = middle;
    right = coolDown ? call(&Harvest_Slot_Plant::OnClick_DontDisplayAD) : call(&Harvest_Slot_Plant::OnClick_RestAd);
  } else if (row) {
    // The popup's codes go in as dirt, seed, pot and then the rewards; an absent part is passed as
    // 0.
    codes = {m_iItemDirt.value_or(0), m_iItemCode.value_or(0), m_iItemPot.value_or(0)};
    for (int reward : m_iItemRewardCode) codes.push_back(reward);
    const std::string plant = PlantPicture();
    positions[plant] = {0.0f, 0.0f};
    positions[potSprite] = {0.0f, 0.0f};
    names = {plant, potSprite};
    code = coolDown ? "ItemPopup0018" : "ItemPopup0005";
    left = coolDown ? call(&Harvest_Slot_Plant::OnClick_DontDisplayAD) : call(&Harvest_Slot_Plant::OnClick_AD);
  } else {
    // Without dirt the pot stands alone in the list, and the popup code changes with it.
    codes = m_iItemDirt ? std::vector<int>{*m_iItemDirt, m_iItemPot.value_or(0)} : std::vector<int>{m_iItemPot.value_or(0)};
    positions[potSprite] = {0.0f, 0.0f};
    names = {potSprite};
    code = m_iItemDirt ? "ItemPopup0006" : "ItemPopup0007";
    left = middle;
  }
  popups->Initiate_ItemPopup(code, positions, codes, left, middle, right, false, icons, texts, {}, -1, names);
  // Popup is handed over as the end function, so when it runs again it picks its layout from the
  // cool time at that moment.
  if (coolDown && (code == "ItemPopup0018" || code == "ItemPopup0019")) popups->Set_ItemPopup_EndFunc(call(&Harvest_Slot_Plant::Popup));
}

void Harvest_Slot_Plant::Buff() {
  // A timer shortens a running stage or rest; on an empty pot it would be used for nothing.
  if (m_eLevel == LEVEL::NONE || m_fLastTime <= 0.0f) return;
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* timer = items->Get_ItemInfo("item_timer1");
  // With no timer in stock nothing is spent; the player gets a message and the shop opens at the
  // timer.
  if (!timer || timer->m_iItemCount < 1) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0127");
    StoreManager::instance()->Open_HarvestItemShop("item_timer1");
    return;
  }
  items->Remove_Item(timer->m_iItemCode, 1);
  // One timer takes 1800 seconds, half an hour, off the countdown.
  Shorten(1800.0f);
}

void Harvest_Slot_Plant::OnClick_AD() {
  engine::Ref<Harvest_Slot_Plant> self = this;
  MoPubManager::Instance()->Show_Reward_Ad([self] { if (self) self->Ad_Success_Harvest_Reduce(); },
                                           [self] { if (self) self->Fail_Grow(); }, "", "");
}

// Gives the same reward as OnClick_RestAd but passes no callback for a failed ad.
void Harvest_Slot_Plant::OnClick_AD2() {
  engine::Ref<Harvest_Slot_Plant> self = this;
  MoPubManager::Instance()->Show_Reward_Ad([self] { if (self) self->Ad_Success_Rest_Reduce(); }, nullptr, "", "");
}

void Harvest_Slot_Plant::OnClick_RestAd() {
  engine::Ref<Harvest_Slot_Plant> self = this;
  MoPubManager::Instance()->Show_Reward_Ad([self] { if (self) self->Ad_Success_Rest_Reduce(); },
                                           [self] { if (self) self->Fail_Reset(); }, "", "");
}

void Harvest_Slot_Plant::OnClick_HealAD() {
  engine::Ref<Harvest_Slot_Plant> self = this;
  MoPubManager::Instance()->Show_Reward_Ad([self] { if (self) self->Heal_Tree(); }, [self] { if (self) self->Fail(); },
                                           "", "");
}

void Harvest_Slot_Plant::OnClick_DontDisplayAD() {
  PopupManager* popups = PopupManager::instance();
  // The cast drops the fraction, so 59.8 seconds are shown as 59.
  const int left = static_cast<int>(MoPubManager::Instance()->m_fCoolTimeHarvest);
  popups->Initiate_ToastPopup(TextFormat::Format(popups->GetOutputContext("toast_0171"), {static_cast<int64_t>(left)}));
}

// A growing stage loses 600 seconds, a third of what an ad takes off a rest. The cool time starts
// once the reward is given.
void Harvest_Slot_Plant::Ad_Success_Harvest_Reduce() {
  QuestManager::instance()->Check_ClearQuest("MQuest_0014");
  Shorten(600.0f);
  Start_HarvestAdCoolTime();
}

void Harvest_Slot_Plant::Ad_Success_Rest_Reduce() {
  QuestManager::instance()->Check_ClearQuest("NQuest_0003");
  Shorten(1800.0f);
  Start_HarvestAdCoolTime();
}

void Harvest_Slot_Plant::Heal_Tree() {
  QuestManager::instance()->Check_ClearQuest("MQuest_0010");
  // Tested again because the ad takes time and the slot may have changed since the button was
  // pressed. The cool time starts either way.
  if (m_eCondition == CONDITION::DEAD) {
    // A plant dead at FIRST goes on at SECOND, just as if the missed care had been given. From
    // THIRD on it becomes ready to harvest.
    if (LevelNumber() < static_cast<int>(LEVEL::THIRD)) {
      Change_Level(static_cast<LEVEL>(LevelNumber() + 1));
      Change_Condition(CONDITION::NORMAL, false, -1.0f);
      Check_Notify();
      // The garden tutorial waits for a care; the hook keeps to its own step window.
      TutorialManager::instance()->OnClick_Care();
    } else {
      Change_Condition(CONDITION::Complete, false, -1.0f);
    }
  }
  Start_HarvestAdCoolTime();
}

// ---- the record and the look --------------------------------------------------------------------

void Harvest_Slot_Plant::Save_Harvest() {
  // A slot without a key has no record to write to.
  if (m_strSlotKey.empty()) return;
  // No end time is stored unless a countdown runs. Unset codes are written as 0, which
  // Initialize_By_SaveData reads as a missing part.
  if (m_fLastTime <= 0.0f) m_strLastTime.clear();
  SaveManager::instance()->Save_HarvestInfo(m_strSlotKey, m_iItemPot.value_or(0), m_iItemDirt.value_or(0),
                                            m_iItemCode.value_or(0), Name(m_eLevel), Name(m_eCondition), m_strLastTime);
}

// An empty name hides the plant. The condition is tested before the level, since death, rest and
// completion override the level's own picture.
std::string Harvest_Slot_Plant::PlantPicture() const {
  if (!m_iItemCode || *m_iItemCode < 1 || m_strSpriteName.empty()) return "";
  const int level = LevelNumber();
  // Clamped to the four dead pictures, so a plant that dies at level 0 uses tree_dead_1.
  if (m_eCondition == CONDITION::DEAD) return "tree_dead_" + std::to_string(std::clamp(level, 1, 4));
  if (m_eCondition == CONDITION::REST) return "";
  if (m_eCondition == CONDITION::Complete) return "tree_" + m_strSpriteName + "_4";
  // Level 0 has no plant picture; the seedling is shown by the pot's skin instead.
  if (level < 1 || level > 4) return "";
  return "tree_" + m_strSpriteName + "_" + std::to_string(level);
}

// Complements PlantPicture: the seed's own skin is used at level ZERO, and the default skin once
// the plant has its own picture or the pot rests.
std::string Harvest_Slot_Plant::PotSkin() const {
  const bool seedling = m_iItemCode && *m_iItemCode > 0 && m_eLevel == LEVEL::ZERO && m_eCondition != CONDITION::REST;
  return seedling && !m_strSpriteName.empty() ? m_strSpriteName : "default";
}

void Harvest_Slot_Plant::Refresh_Look() {
  ItemManager::ItemInfo* pot = Info(m_iItemPot);
  if (m_spinePot) {
    // Drawn again only when the pot or its skin changes; the placing animations play on meanwhile.
    const std::string look = pot ? pot->m_strMainSpriteName + "/" + PotSkin() : "";
    // An empty look means there is no pot. Clearing the remembered look makes the next pot draw
    // even if it is the same one.
    if (look.empty()) {
      m_spinePot->gameObject()->SetActive(false);
      m_lookPot.clear();
    } else if (look != m_lookPot || !m_spinePot->gameObject()->activeSelf()) {
      HarvestPotLook::Draw_Pot(m_spinePot.get(), pot->m_strMainSpriteName, PotSkin(), isClone);
      m_lookPot = look;
    }
  }
  Show(m_spritePlant.get(), ATLAS::Item_Harvest, PlantPicture(), m_lookPlant);
}

}  // namespace game
