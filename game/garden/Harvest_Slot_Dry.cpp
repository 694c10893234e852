/*
 * Makes the general slot a drying tray, which takes its stages and rewards from the item's dry
 * row, starts growing at once and is empty again as soon as it is collected. Its overrides do the
 * tray's part and largely hand over to the base, so one change often passes through both classes
 * before it is saved. Ads and popups answer later, when the tray may have changed, so their
 * callbacks hold a Ref and test it first. The pictures are derived from level, condition and item,
 * and are refreshed after each change.
 */
#include "game/garden/Harvest_Slot_Dry.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/InputManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextFormat.h"
#include "game/data/DataBaseManager.h"
#include "game/garden/Harvest_Slot_Plant.h"
#include "game/garden/UI_Harvest_Slot.h"
#include "game/online/MoPubManager.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {

using ATLAS = ResourceManager::ATLAS;

// The drying achievements, lowest first.
struct DryStep {
  int count;
  AchieveController::ACHICVE achieve;
};
// Must stay in ascending order, because Achivement stops at the first step not yet reached.
constexpr DryStep kDrySteps[] = {
    {1, AchieveController::ACHICVE::DRY1},   {10, AchieveController::ACHICVE::DRY2},
    {50, AchieveController::ACHICVE::DRY3},  {100, AchieveController::ACHICVE::DRY4},
    {200, AchieveController::ACHICVE::DRY5}, {300, AchieveController::ACHICVE::DRY6},
    {400, AchieveController::ACHICVE::DRY7}, {500, AchieveController::ACHICVE::DRY8}};

// The item's dry row; none, logged, when the table has no row for it.
DataBaseManager::PostProcessInfo* DryRow(int itemCode) {
  if (itemCode < 1) return nullptr;
  try {
    // The pointer leads to the table's own row, so callers must not delete it.
    return &DataBaseManager::instance()->Get_DryInfo(itemCode);
  } catch (const std::out_of_range&) {
    engine::Log::Warning("Harvest_Slot_Dry: item " + std::to_string(itemCode) + " has no dry row");
    return nullptr;
  }
}

// Code 0 or below means no item and is not looked up.
ItemManager::ItemInfo* Info(int code) { return code > 0 ? ItemManager::instance()->Get_ItemInfo(code) : nullptr; }

// An item's picture stem: its skeleton name, or its sprite name when it has none.
std::string PictureOf(const ItemManager::ItemInfo* info) {
  if (!info) return "";
  return info->m_strSpineName.empty() ? info->m_strMainSpriteName : info->m_strSpineName;
}

}  // namespace

// The collider gives the tray an area for presses. The leaves get the higher sorting order, so
// they are drawn on top of the tray.
void Harvest_Slot_Dry::Layout(Harvest_Slot_Dry* slot) {
  engine::GameObject* go = slot->gameObject();
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size = {2.3f, 2.0f, 1.0f};
  slot->m_spriteTray = Add_Picture(go, "Tray", {0.0f, -0.7f, 0.0f}, 1.0f, 20);
  slot->m_spriteTray->sprite = ResourceManager::instance()->Get_Sprite(ATLAS::Harvest, "dry_tray");
  slot->m_spriteLeefs = Add_Picture(go, "Leaves", {0.0f, -0.45f, 0.0f}, 0.9f, 21);
}

// The base remaps its own references first; the two pictures are known just to this class.
void Harvest_Slot_Dry::RemapReferences(const engine::CloneMap& map) {
  Harvest_Slot::RemapReferences(map);
  m_spriteTray = map.Map(m_spriteTray.get());
  m_spriteLeefs = map.Map(m_spriteLeefs.get());
}

// Reads the table and not m_fGrowTime, because the catch-up on load needs the stages before the
// item has been laid on the tray.
std::vector<int> Harvest_Slot_Dry::Get_TimeDatabase(int itemCode) const {
  DataBaseManager::PostProcessInfo* row = DryRow(itemCode);
  return row ? row->m_Time : std::vector<int>{};
}

std::string Harvest_Slot_Dry::TimerText(float seconds) { return Harvest_Slot_Plant::TimerText(seconds); }

// ---- laying, emptying and the clock's steps ---------------------------------------------------

void Harvest_Slot_Dry::Set_Item(int itemCode) {
  m_iItemCode = itemCode;
  // Code 0 lays nothing; Load_Harvest sees it right after this call and empties the tray.
  if (itemCode == 0) return;
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* item = Info(itemCode);
  if (item && item->m_strVariableName == "Dry_mildew") {
    ItemManager::ItemInfo* leaf = items->Get_ItemInfo("Freshtea_Leaf");
    // The mouldy tray is written straight to the save as a dead tea leaf at SECOND, without an end
    // time. At that level Heal finishes it instead of growing it further.
    SaveManager::instance()->Save_HarvestInfo(m_strSlotKey, 0, 0, leaf ? leaf->m_iItemCode : 0, "SECOND", "DEAD", "");
    // One mouldy leaf lays one tray; the rest of the stock stays the player's.
    items->Remove_Item(itemCode, 1);
    // This slot gives up the item before the reload, so the tray is filled from the record just
    // written.
    m_iItemCode.reset();
    // The rack on screen reloads and shows the mouldy tray at once.
    if (Area_Harvest* area = Harvest()) area->Change_Section(area->m_eCurrentScetion);
    return;
  }
  DataBaseManager::PostProcessInfo* row = item ? DryRow(itemCode) : nullptr;
  if (!row) {
    engine::Log::Warning("Harvest_Slot_Dry: item " + std::to_string(itemCode) + " does not dry; tray " + m_strSlotKey +
                         " stays empty");
    // Without a code, Load_Harvest treats the tray as empty.
    m_iItemCode.reset();
    return;
  }
  m_strSpriteName = PictureStem(PictureOf(item));
  m_iItemRewardCode = row->m_iRewardCode;
  // Filled before the level and condition change below, because NORMAL takes its countdown from
  // these times.
  m_fGrowTime.assign(row->m_Time.begin(), row->m_Time.end());
  if (m_fGrowTime.empty()) {
    gameObject()->SetActive(false);
    engine::Log::Error("Initialize Harvest_Slot Plant is Failed. ItemCode is : " + std::to_string(itemCode));
    return;
  }
  m_fLastTime = m_fGrowTime.front();
  // Forgetting the last picture makes Refresh_Look fetch the new item's leaves.
  m_lookLeaves.clear();
  if (m_slotUI) m_slotUI->AddBtn_Set(false);
  m_strCareIcon = "want_dry";
  // A tray skips ZERO, so drying starts at once with the first stage's time. When a record is
  // being loaded, Load_Harvest then replaces this level and countdown with the saved ones.
  Change_Level(LEVEL::FIRST);
  Change_Condition(CONDITION::NORMAL, false, -1.0f);
  Harvest_Slot::Set_Item(itemCode);
}

void Harvest_Slot_Dry::Change_Level(LEVEL level) {
  m_eLevel = level;
  // The base Complete raises the level before it switches the glitter on, so this does not undo
  // it.
  if (m_slotUI) m_slotUI->Gliter_Set(false);
  Save_Harvest();
}

void Harvest_Slot_Dry::Change_Condition(CONDITION condition, bool isSaving, float savingTime) {
  // Code 0 marks a tray the base has already cleared.
  if (m_iItemCode && *m_iItemCode == 0) return;
  // A negative savingTime means a new change or a restored one whose end has passed. A restored
  // wait with time left goes to the base, and Update then turns the tray under the buff.
  if (condition == CONDITION::CARE && savingTime < 0.0f && m_eLevel != LEVEL::NONE && SupplyBuffRunning()) {
    // The supply buff turns a waiting tray by itself.
    m_eCondition = CONDITION::CARE;
    m_fLastTime = m_fCareLimitTime;
    // Care ends in Change_Condition(NORMAL), which stamps and saves, so this path can return
    // without saving CARE.
    Care();
    return;
  }
  Harvest_Slot::Change_Condition(condition, isSaving, savingTime);
}

void Harvest_Slot_Dry::Set_Empty(bool isSave) {
  Harvest_Slot::Set_Empty(true);
  // Goes further than the base, which leaves the code at 0: no code, no stages and no picture name
  // remain for the next item to inherit.
  m_iItemCode.reset();
  m_fLastTime = -1.0f;
  m_fGrowTime.clear();
  m_strSpriteName.clear();
  if (isSave) Save_Harvest();
  Refresh_Look();
}

void Harvest_Slot_Dry::Care() { Harvest_Slot::Care(); }

void Harvest_Slot_Dry::Complete() {
  // Lets the next refresh fetch the finished picture, even if its name is the same as before.
  m_lookLeaves.clear();
  Harvest_Slot::Complete();
}

// Runs inside Change_Condition(REST), which still stamps and saves afterwards. The level is NONE
// by then, so Save_Harvest writes an empty record and drops the new stamp.
void Harvest_Slot_Dry::RestStrat() {
  // A tray never rests: collecting empties it at once.
  Set_Empty(true);
  if (m_slotUI) m_slotUI->Gliter_Set(false);
}

// Sets no countdown; the tray stays dead until it is healed or discarded.
void Harvest_Slot_Dry::Dead() {
  if (m_slotUI) m_slotUI->Set_IconWant("want_heal", 0.0f, 0.0f, ATLAS::Harvest, true);
}

// ---- taps ---------------------------------------------------------------------------------------

void Harvest_Slot_Dry::OnMouseUp() {
  // Needs a press that began on this tray and did not leave it. The flag is cleared first, so one
  // press gives at most one tap.
  if (!m_isClick) return;
  m_isClick = false;
  TapRelease();
}

void Harvest_Slot_Dry::TapRelease() {
  // The tap is handled first, so the countdown tested below is the one it left behind. A collected
  // tray is at -1 and opens no popup; a tray just turned has its new stage time and does.
  Harvest_Slot::TapRelease();
  // Tested again because the base returns early without telling this override.
  if (engine::EventSystem::IsPointerOverGameObject() || InputManager::instance()->ACTING_CANCLE()) return;
  if (m_fLastTime > 0.0f) Popup();
}

void Harvest_Slot_Dry::MouseClickEvt() {
  switch (m_eCondition) {
    case CONDITION::DEAD: {
      // The popup may outlive the tray or its view, so both are held as Refs. The reset goes
      // through the view if there is one, otherwise straight to the slot.
      engine::Ref<UI_Harvest_Slot> view(m_slotUI.get());
      engine::Ref<Harvest_Slot_Dry> self(this);
      PopupManager::instance()->Initiate_SimplePopup(
          "simplepopup3", [view, self] { if (view) view->Reset_Item(); else if (self) self->Reset_Item(); },
          [self] { if (self) self->OnClick_HealAD(); }, ATLAS::Icon, "", 0, std::string());
      break;
    }
    case CONDITION::REST:
      if (m_fLastTime > 0.0f) Popup();
      break;
    case CONDITION::Complete: {
      m_fLastTime = 0.0f;
      ItemManager* items = ItemManager::instance();
      // Rewards are read and handed out before the change to REST below, which empties the tray
      // and clears this list.
      ItemManager::ItemInfo* first = m_iItemRewardCode.empty() ? nullptr : Info(m_iItemRewardCode.front());
      if (first) StoreManager::instance()->Init_Popup(first->m_strVariableName, true);
      int amount = 0;
      for (int code : m_iItemRewardCode) {
        amount = engine::Random::Range(1, 3);
        if (code > 0) items->Add_Item(code, amount);
      }
      Fly_Getting(amount, first ? first->m_strMainSpriteName : std::string());
      SeasonPassManager::instance()->Get_Star_forPopup(1);
      QuestManager::instance()->Increase_RequireCount_Daily(QuestManager::TYPE::Dry, first ? first->m_strVariableName : "",
                                                            amount);
      SoundManager::instance()->Play_Audio("sfx_sweep", false);
      // Empties the tray by way of RestStrat, so no rest countdown follows.
      Change_Condition(CONDITION::REST, false, -1.0f);
      Achivement();
      break;
    }
    case CONDITION::NORMAL:
    case CONDITION::CARE:
      break;
  }
  // After a collection the level is NONE, so the base returns at once. Trays that wait for a turn
  // are handled there.
  Harvest_Slot::MouseClickEvt();
}

// Runs when a tray finishes, through the base Complete, and again when it is collected. Example: a
// count of 60 reports the steps for 1, 10 and 50 and stops at 100.
void Harvest_Slot_Dry::Achivement() {
  ServerManager* server = ServerManager::instance();
  const int count = server->Get_AchiveCount("DryCount");
  for (const DryStep& step : kDrySteps) {
    if (step.count > count) break;
    server->Acheive(step.achieve);
  }
}

// ---- the item popup and its ads ------------------------------------------------------------------

void Harvest_Slot_Dry::Popup() {
  if (!m_iItemCode || *m_iItemCode < 1) return;
  std::vector<std::string> icons;
  std::vector<std::string> texts;
  if (DataBaseManager::PostProcessInfo* row = DryRow(*m_iItemCode)) {
    for (size_t i = 0; i < row->m_Time.size(); ++i) {
      std::string text = TimerText(static_cast<float>(row->m_Time[i]));
      // Marks the stage in progress: at level 2 the second entry gets "/1" after its time. Icon
      // numbers start at 2, so the first stage shows "icon_growth_2".
      if (static_cast<int>(i) + 1 == LevelNumber()) text += "/" + std::to_string(i);
      texts.push_back(text);
      icons.push_back("icon_growth_" + std::to_string(i + 2));
    }
  }
  std::vector<int> codes{*m_iItemCode};
  if (!m_iItemRewardCode.empty()) codes.push_back(m_iItemRewardCode.front());
  const std::vector<std::string> names{"C_dry_" + PictureOf(Info(*m_iItemCode))};
  engine::Ref<Harvest_Slot_Dry> self(this);
  engine::Ref<UI_Harvest_Slot> view(m_slotUI.get());
  const PopupManager::Click_Func discard = [view] { if (view) view->OnResetClick(); };
  PopupManager* popups = PopupManager::instance();
  // During the cool-down the second popup opens instead, and its button shows a toast with the
  // time left, not an ad.
  if (MoPubManager::Instance()->m_fCoolTimeHarvest <= 0.0f) {
    popups->Initiate_ItemPopup("ItemPopup0020", {}, codes, discard, discard, [self] { if (self) self->OnClick_AD(); },
                               false, icons, texts, {}, -1, names);
    return;
  }
  popups->Initiate_ItemPopup("ItemPopup0021", {}, codes, discard, discard,
                             [self] { if (self) self->OnClick_DontDisplayAD(); }, false, icons, texts, {}, -1, names);
  // Once the cool-down shown on the button runs out, the popup comes back with the ad button.
  popups->Set_ItemPopup_EndFunc([self] { if (self) self->Popup(); });
}

void Harvest_Slot_Dry::OnClick_AD() {
  engine::Ref<Harvest_Slot_Dry> self(this);
  MoPubManager::Instance()->Show_Reward_Ad([self] { if (self) self->Ad_Success_Harvest_Reduce(); },
                                           [self] { if (self) self->Fail_Grow(); }, "", "");
}

void Harvest_Slot_Dry::OnClick_DontDisplayAD() {
  PopupManager* popups = PopupManager::instance();
  // Fractions are cut off: 14.9 s left is shown as 14.
  const auto left = static_cast<int64_t>(MoPubManager::Instance()->m_fCoolTimeHarvest);
  popups->Initiate_ToastPopup(TextFormat::Format(popups->GetOutputContext("toast_0171"), {left}));
}

void Harvest_Slot_Dry::Ad_Success_Harvest_Reduce() {
  // Example: with 900 s left, 300 remain. With 400 s left the countdown goes to -200, and the next
  // Update takes the tray's next step.
  Shorten(600.0f);
  Start_HarvestAdCoolTime();
}

void Harvest_Slot_Dry::OnClick_HealAD() {
  engine::Ref<Harvest_Slot_Dry> self(this);
  MoPubManager::Instance()->Show_Reward_Ad([self] { if (self) self->Heal(); }, [self] { if (self) self->Fail(); }, "", "");
}

void Harvest_Slot_Dry::Heal() {
  // A heal that arrives after the tray was emptied or turned heals nothing.
  if (m_eLevel == LEVEL::NONE || m_eCondition != CONDITION::DEAD) return;
  // A tray that died at FIRST goes on to the second stage with that stage's full time. From SECOND
  // on, healing finishes it, and a new day to collect it begins.
  if (LevelNumber() < static_cast<int>(LEVEL::SECOND)) {
    Change_Level(static_cast<LEVEL>(LevelNumber() + 1));
    Change_Condition(CONDITION::NORMAL, false, -1.0f);
    Check_Notify();
  } else {
    Change_Condition(CONDITION::Complete, false, -1.0f);
  }
  QuestManager::instance()->Check_ClearQuest("MQuest_0018");
}

// ---- the record and the look --------------------------------------------------------------------

void Harvest_Slot_Dry::Save_Harvest() {
  // Before Load has set the key there is no place in the save to write to.
  if (m_strSlotKey.empty()) return;
  // An empty tray is still written, with item 0 and no end time, so that its former item does not
  // come back on the next load.
  const bool empty = m_eLevel == LEVEL::NONE || !m_iItemCode || *m_iItemCode < 1;
  SaveManager::instance()->Save_HarvestInfo(m_strSlotKey, 0, 0, empty ? 0 : *m_iItemCode, Name(m_eLevel), Name(m_eCondition),
                                            empty ? std::string() : m_strLastTime);
}

// An empty name means there is nothing to show, and Refresh_Look then hides the tray too. Death is
// tested first, so a mouldy tray looks the same whatever it held.
std::string Harvest_Slot_Dry::LeavesPicture() const {
  if (m_eLevel == LEVEL::NONE || !m_iItemCode || *m_iItemCode < 1) return "";
  if (m_eCondition == CONDITION::DEAD) return "dry_mildew";
  if (m_eCondition == CONDITION::Complete) {
    return "dry_" + PictureOf(m_iItemRewardCode.empty() ? nullptr : Info(m_iItemRewardCode.front()));
  }
  return "dry_" + m_strSpriteName;
}

void Harvest_Slot_Dry::Refresh_Look() {
  const std::string leaves = LeavesPicture();
  if (m_spriteTray) m_spriteTray->gameObject()->SetActive(!leaves.empty());
  if (!m_spriteLeefs) return;
  m_spriteLeefs->gameObject()->SetActive(!leaves.empty());
  // Update calls this each frame while something lies on the tray, so the sprite is fetched just
  // when its name changes.
  if (leaves.empty() || leaves == m_lookLeaves) return;
  m_spriteLeefs->sprite = ResourceManager::instance()->Get_Sprite(ATLAS::Harvest, leaves);
  m_lookLeaves = leaves;
}

}  // namespace game
