/*
 * Runs a roast from the chosen raw items to the collected product, by hand or by machine. Starting
 * removes the raw items, stores time, item and count in Area_Roasting and switches the widgets;
 * Init rebuilds the screen from that stored data as running, finished or idle. EndGame puts up the
 * reward, OnClick_Reward grades and rolls it, and the paths that grant products meet in Take,
 * which then resets the screen. These steps share m_isAuto, m_time, m_itemCode and m_count, and
 * the drawing helpers read them, so they must be set first.
 */
#include "game/kitchen/UI_Roasting.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Recorder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundResource.h"
#include "game/core/UIManager.h"
#include "game/data/DataBaseManager.h"
#include "game/data/TableReader.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/GettingEffect.h"
#include "game/kitchen/Area_Roasting.h"
#include "game/kitchen/Button_RoastingAdd.h"
#include "game/kitchen/GuideUI.h"
#include "game/kitchen/RoastingLayout.h"
#include "game/kitchen/RoastingPot.h"
#include "game/kitchen/RoastingTimer.h"
#include "game/kitchen/UI_Roasting_Info.h"
#include "game/kitchen/UI_Roasting_Machine.h"
#include "game/kitchen/UI_Roasting_Pot.h"
#include "game/kitchen/UI_Roasting_SetCount.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/MoPubManager.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/SimplePopupController.h"
#include "game/quest/QuestManager.h"
#include "game/store/PackageController.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {

using ACHICVE = AchieveController::ACHICVE;

ItemManager::ItemInfo* Machine() { return ItemManager::instance()->Get_ItemInfo(std::string(UI_Roasting_Machine::kMachine)); }

std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

void Toast(const char* code) { PopupManager::instance()->Initiate_ToastPopup(Word(code)); }

DataBaseManager::PostProcessInfo* RowOf(int itemCode) {
  try {
    return &DataBaseManager::instance()->Get_RostingInfo(itemCode);
  } catch (const std::exception& e) {
    engine::Log::Warning("UI_Roasting: no roasting row for item " + std::to_string(itemCode) + ": " + e.what());
    return nullptr;
  }
}

Area_Hall* FirstHall() {
  try {
    return dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
  } catch (const std::exception&) {
    return nullptr;
  }
}

void Show(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

// ---- rules ----

int UI_Roasting::Roll_Multiplier(RoastingGuage::Grade grade, int roll) {
  // Grades other than SUCCESS keep the count. With limits of 60 for m_getDouble and 90 for
  // m_getTriple, for example, a roll of 60 gives 1, 61 to 90 give 2 and 91 gives 3, so a roll
  // equal to a limit gets the lower factor.
  if (grade != RoastingGuage::Grade::SUCCESS) return 1;
  if (roll > m_getTriple) return 3;
  if (roll <= m_getDouble) return 1;
  return 2;
}

// Lists the steps a count has reached: 60 yields ROASTING1 to ROASTING3, 450 yields the first six
// and ROASTING7. The table must stay ascending because the loop returns at the first step not
// reached.
std::vector<AchieveController::ACHICVE> UI_Roasting::Achievements_For(int count) {
  std::vector<ACHICVE> out;
  const std::pair<int, ACHICVE> steps[] = {{1, ACHICVE::ROASTING1},   {10, ACHICVE::ROASTING2},  {50, ACHICVE::ROASTING3},
                                           {100, ACHICVE::ROASTING4}, {200, ACHICVE::ROASTING5}, {300, ACHICVE::ROASTING6}};
  for (const auto& [at, achieve] : steps) {
    if (count < at) return out;
    out.push_back(achieve);
  }
  if (count >= 500) out.push_back(ACHICVE::ROASTING8);
  if (count >= 400) out.push_back(ACHICVE::ROASTING7);
  return out;
}

// Derives the finished pieces from the time left. With m_autoTime at 10, five pieces and 23
// seconds left, 50 - 23 = 27 seconds have passed, which makes 27 / 10 = 2 whole pieces. Less than
// one piece's time gives 0, and the cap holds the result at count if secondsLeft is negative.
// m_autoTime has to be at least 1, as its whole part is the divisor.
int UI_Roasting::Items_Done(int count, float secondsLeft) {
  const int done = static_cast<int>(static_cast<float>(count) * m_autoTime - secondsLeft);
  if (done < static_cast<int>(m_autoTime)) return 0;
  return std::min(done / static_cast<int>(m_autoTime), count);
}

bool UI_Roasting::Machine_Owned() {
  ItemManager::ItemInfo* machine = Machine();
  return machine && machine->m_iItemCount > 0;
}

// ---- shown and hidden ----

void UI_Roasting::Awake() {
  if (!m_roastingGuage) RoastingLayout::Build_Screen(this);
}

void UI_Roasting::Start() {
  m_started = true;
  // OnEnable returns early while m_started is false, so the first drawing has to be made from
  // here.
  OnEnable();
}

void UI_Roasting::OnEnable() {
  // The screen is made before the registry and the strip; it draws itself once they exist.
  if (!m_started) return;
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(false);
  m_area = Area_Roasting::Get();
  if (m_machine) m_machine->Init_Text();
  // Has to run before Init: it resets m_count to 1 and sets m_isAuto from the machine, and Init
  // then puts the area's stored values over them.
  Init_State();
  if (m_area) Init(m_area->TIME(), m_area->ITEM_CODE(), m_area->ITEM_COUNT(), m_area->IsAuto());
  PackageController::instance()->Init_PackageUI(PackageController::TYPE::ROAST, false);
}

void UI_Roasting::OnDisable() {
  if (m_roastingPot) m_roastingPot->Stop_Sound();
  // The tray this screen hid comes back for the next area, which hides it again if it must.
  if (!m_started) return;
  PackageController::instance()->Clear_UI();
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(true);
}

// ---- drawing ----

void UI_Roasting::Init(float seconds, int itemCode, int count, bool isAuto) {
  m_time = seconds;
  m_isAuto = isAuto;
  m_count = count;
  m_itemCode = itemCode;
  if (isAuto)
    SetAutoMode();
  else
    SetManualMode();
  if (m_machine) m_machine->Init(isAuto);
  // Time and item decide the state: both mean a running roast, an item without time means a
  // finished one whose reward waits, and no item means idle.
  if (seconds > 0.0f && itemCode > 0) {
    if (m_roastingGuage) m_roastingGuage->InitGuage_1();
    TurnOn_Fire();
    Set_BasketUI(itemCode, Get_CurrentCount(), count);
    // Hides the start button and the count; Refresh_StartBtn then brings the button back as the
    // stop button if the machine is roasting.
    Set_StartBtnAndSetCount(false);
    Refresh_StartBtn();
    m_isRoasting = true;
    Lock_Switch(true);
    if (m_roastingPot) m_roastingPot->Play_Sound();
    return;
  }
  if (itemCode > 0) {
    EndGame();
    Lock_Switch(true);
    // OnClick_Reward reads a hand roast's grade from the gauge, so the saved state must be back in
    // it before the reward is tapped.
    if (!isAuto && m_roastingGuage) m_roastingGuage->Set_Gauge_fromSaveData();
  } else {
    Init_State();
    Lock_Switch(false);
    if (m_roastingGuage) m_roastingGuage->InitGuage_0();
    TurnOff_Fire();
    Set_Count_Reset();
    Set_StartBtn(false);
    m_isRoasting = false;
  }
  if (m_roastingPot) m_roastingPot->Stop_Sound();
  Set_StartBtnAndSetCount(false);
}

// Sets the idle layout from the machine: auto when it is owned and switched on, manual otherwise.
// m_count falls back to 1 and the basket is emptied, so a count that is still needed must be used
// or kept elsewhere before the call.
void UI_Roasting::Init_State() {
  Set_Count_Reset();
  Show(m_buttonUpgarde, true);
  if (m_machine) m_machine->Set_Active(false);
  if (Machine_Owned() && m_machine) {
    Show(m_buttonUpgarde, false);
    m_machine->Set_Active(true);
    m_machine->Refresh();
    if (m_machine->IsUse()) {
      SetAutoMode();
      m_isAuto = true;
      return;
    }
  }
  SetManualMode();
  m_isAuto = false;
}

// Arranges the widgets and leaves m_isAuto alone. Callers set the flag themselves, and the two
// must agree because Refresh_StartBtn and OnClick_GameStart go by the flag.
void UI_Roasting::SetAutoMode() {
  if (m_pot) m_pot->SetAutoMode();
  if (m_roastingGuage) m_roastingGuage->SetAutoMode();
  if (m_roastingGuideUI) m_roastingGuideUI->Set_PlayerMove();
  Set_StartBtnAndSetCount(false);
}

void UI_Roasting::SetManualMode() {
  if (m_machine) m_machine->Set_Gauge();
  if (m_pot) m_pot->SetManualMode();
  if (m_roastingGuage) m_roastingGuage->SetManualMode();
  if (m_roastingGuideUI) m_roastingGuideUI->Set_Enabled();
  Set_StartBtnAndSetCount(false);
}

void UI_Roasting::TurnOn_Fire() {
  Show(m_fire, true);
  Play_Sound("sfx_fire1");
}

void UI_Roasting::TurnOff_Fire() { Show(m_fire, false); }

// Turns the count display on whatever the argument says, and Refresh_StartBtn can show the button
// again during a machine roast. Start_Roasting and EndGame therefore hide the count once more
// after this call.
void UI_Roasting::Set_StartBtn(bool shown) {
  Show(m_startButton, shown);
  if (m_setCountText) m_setCountText->Set_Display(true);
  Refresh_StartBtn();
}

void UI_Roasting::Set_StartBtnAndSetCount(bool shown) {
  Show(m_startButton, shown);
  if (m_setCountText) m_setCountText->Set_Display(shown);
}

// One button serves as start and stop. The condition for the stop label is the one
// OnClick_GameStart uses to open the stop popup, so the two have to change together.
void UI_Roasting::Refresh_StartBtn() {
  if (m_startButtonText) m_startButtonText->text = Word("Howto_0120");
  if (m_isAuto && m_time > 0.0f) {
    Show(m_startButton, true);
    if (m_startButtonText) m_startButtonText->text = Word("system_0553");
  }
}

// The product is the first reward code in the raw item's row; 0 stands for no item, no row or an
// empty list.
int UI_Roasting::ProductCode() const {
  DataBaseManager::PostProcessInfo* row = m_itemCode > 0 ? RowOf(m_itemCode) : nullptr;
  return row && !row->m_iRewardCode.empty() ? row->m_iRewardCode.front() : 0;
}

void UI_Roasting::Set_RewardIcon() {
  Show(m_rewardIcon, true);
  ItemManager::ItemInfo* product = ItemManager::instance()->Get_ItemInfo(ProductCode());
  if (!product || !m_rewardIcon) return;
  if (auto* image = m_rewardIcon->GetComponent<engine::Image>()) {
    image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, product->m_strSpineName + "_icon");
  }
}

void UI_Roasting::Disable_RewardIcon() { Show(m_rewardIcon, false); }

void UI_Roasting::UpdateUI() {
  if (m_roastingGuage) m_roastingGuage->Increase();
}

void UI_Roasting::TurnOffGuide() {
  if (m_roastingGuideUI) m_roastingGuideUI->Set_PlayerMove();
}

void UI_Roasting::Set_TimerText(float seconds) {
  if (m_roastingTimer) m_roastingTimer->SetTimerText(seconds);
}

void UI_Roasting::Play_Sound(const std::string& clip, bool loop) {
  if (m_sound) m_sound->Play_SFXSound(clip, loop);
}

void UI_Roasting::Pause_Sound() {
  if (m_sound) m_sound->Pause_SFXSound();
}

bool UI_Roasting::IsUse_Machine() const { return m_machine && m_machine->IsUse(); }

bool UI_Roasting::CanGameStart() const { return m_itemAddButton && m_itemAddButton->IsItemHere(); }

void UI_Roasting::Lock_Switch(bool locked) {
  if (m_machine) m_machine->Set_CanUseSwitch(!locked);
}

// ---- a roast ----

void UI_Roasting::OnClick_GameStart() {
  if (m_itemCode < 1) return;
  if (m_isAuto && m_time > 0.0f) {
    Display_StopPopup();
    return;
  }
  const int count = m_setCountText ? m_setCountText->Get_Count() : m_count;
  ItemManager::ItemInfo* raw = ItemManager::instance()->Get_ItemInfo(m_itemCode);
  if (!raw || raw->m_iItemCount < count) {
    Reset();
    return;
  }
  const bool machineOn = Machine_Owned() && IsUse_Machine();
  if (machineOn) {
    const int e = Machine()->m_iEnduarance;
    engine::Ref<UI_Roasting> self(this);
    auto repair = [self]() { if (self) self->Repair_Machine(); };
    if (e < 1) {
      PopupManager::instance()->Initiate_SimplePopup("simplepopup33", nullptr, repair, ResourceManager::ATLAS::UIButton,
                                                     "Heart", UI_Roasting_Machine::kBrokenRepairPrice, "");
      return;
    }
    // The machine needs endurance for the whole batch: at an m_reduction of 5, eight pieces need
    // 40, so 39 brings up the repair offer and 40 starts the roast.
    if (e < m_reduction * count) {
      PopupManager::instance()->Initiate_SimplePopup("simplepopup38", nullptr, repair, ResourceManager::ATLAS::UIButton,
                                                     "Heart", UI_Roasting_Machine::Repair_Price(e), "");
      return;
    }
    // Wear is taken for the full batch up front; StopAndTake_Item works out the endurance again if
    // the machine is stopped early.
    Decrease_Endurance(count);
  }
  // Start_Roasting reads m_isAuto and m_count for the duration and for the raw items to remove, so
  // both are set before it.
  m_isAuto = machineOn;
  m_count = count;
  Start_Roasting();
  if (machineOn && m_roastingPot) m_roastingPot->Play_Sound();
  Lock_Switch(true);
  engine::Recorder::Record("Analytics", "ContentInterest", "roast");
}

void UI_Roasting::Set_HallOpen_ForRoast(bool roasting) {
  Area_Hall* hall = FirstHall();
  if (!hall) return;
  if (roasting) {
    // Kept from the first close alone. A second close before the hall is restored would otherwise
    // record the false set here, and the hall would stay closed after the roast.
    if (!m_hallOpenBefore) m_hallOpenBefore = hall->HALL_OPEN();
    hall->HALL_OPEN(false);
  } else if (m_hallOpenBefore) {
    // Only a hand roast closed the hall; whatever the sign said before comes back.
    hall->HALL_OPEN(*m_hallOpenBefore);
    m_hallOpenBefore.reset();
  }
}

void UI_Roasting::Start_Roasting() {
  if (!CanGameStart()) {
    Toast("toast_0140");
    if (m_itemAddButton) m_itemAddButton->OnClick();
    return;
  }
  if (m_count <= 0) return;
  DataBaseManager::PostProcessInfo* row = RowOf(m_itemCode);
  // The checks that can refuse a start lie above the removal of raw items, so a refused start
  // takes none. The row needs two times: the first is the length of a hand roast in seconds, the
  // second goes to the gauge's m_decreaseGuageAmout.
  if (!row || row->m_Time.size() < 2) return;
  if (m_roastingGuage) {
    m_roastingGuage->InitGuage_1();
    m_roastingGuage->m_decreaseGuageAmout = static_cast<float>(row->m_Time[1]);
  }
  m_time = static_cast<float>(row->m_Time[0]);
  if (m_isAuto) {
    // A machine roast replaces the row's time with the batch's own: six pieces at an m_autoTime of
    // 10 take 60 seconds. Items_Done relies on this product to turn the time left back into
    // pieces.
    m_time = static_cast<float>(m_count) * m_autoTime;
  } else {
    Set_HallOpen_ForRoast(true);
    Toast("toast_0172");
  }
  ItemManager::instance()->Remove_Item(m_itemCode, m_count);
  TurnOn_Fire();
  if (m_setCountText) m_setCountText->Set_Display(false);
  Set_BasketUI(m_itemCode, 0, m_count);
  StartCoroutine(Timer(m_isAuto), "Timer");
  Set_StartBtn(false);
  if (m_setCountText) m_setCountText->Set_Display(false);
  if (m_area) {
    // OnEnable rebuilds the screen from these values when it is shown again, and the graded mark
    // is set to false for the new batch.
    m_area->Set_Data(m_time, m_itemCode, m_count, m_isAuto);
    m_area->Save_Graded(false);
  }
  m_isRoasting = true;
  engine::Log::Info("UI_Roasting: roast of " + std::to_string(m_count) + " x " + std::to_string(m_itemCode) +
                    (m_isAuto ? " by machine" : " by hand"));
}

// Switches the layout one second after the start. isAuto is a copy, so a later change of m_isAuto
// does not affect the running coroutine. A hand roast turns MOVEABLE off at once, and EndGame
// turns it on again.
engine::Routine UI_Roasting::Timer(bool isAuto) {
  if (!isAuto) AreaManager::instance()->MOVEABLE(false);
  co_await engine::WaitSeconds(1.0);
  if (isAuto) {
    SetAutoMode();
  } else {
    AreaManager::instance()->MOVEABLE(false);
    SetManualMode();
  }
  // SetAutoMode and SetManualMode both hide the start button, so a machine roast needs this call
  // to get its stop button back.
  Refresh_StartBtn();
}

void UI_Roasting::EndGame() {
  // ReStart_Game needs the batch size after Reset_Game has put m_count back to 1, so it is kept
  // here.
  m_countTmp = m_count;
  Set_HallOpen_ForRoast(false);
  TurnOff_Fire();
  if (m_roastingTimer) m_roastingTimer->SetZero();
  AreaManager::instance()->MOVEABLE(true);
  if (m_roastingGuage) {
    m_roastingGuage->Use_GaugeIcon(false);
    if (m_isAuto) m_roastingGuage->InitGuage_1();
  }
  if (m_isAuto && m_machine) m_machine->Set_Gauge();
  m_isRoasting = false;
  if (m_setCountText) m_setCountText->Set_Display(false);
  Set_BasketUI(m_itemCode, m_count, m_count);
  Set_StartBtn(false);
  // Nothing is left to count while the reward waits.
  if (m_setCountText) m_setCountText->Set_Display(false);
  Set_RewardIcon();
  // A mode change would reset the count and the basket while the reward waits, so the switch stays
  // locked until Reset_Roasting has cleared the batch.
  Lock_Switch(true);
}

// ---- the reward ----

void UI_Roasting::NoRightBox() {
  PopupManager* popups = PopupManager::instance();
  if (popups->m_simplePopupController) popups->m_simplePopupController->Set_UseRightBox(false);
  popups->TurnOffButton_RightBox();
}

void UI_Roasting::OnClick_Reward() {
  // Reset_Roasting returns at once while m_isReset is set. A flag left from a repeated roast has
  // to be cleared here, or Take would leave the finished batch in the area data.
  m_isReset = false;
  SoundManager::instance()->Play_Audio("sfx_button1");
  engine::Ref<UI_Roasting> self(this);
  PopupManager* popups = PopupManager::instance();
  if (m_area && m_area->Is_Graded()) {
    // Graded before a restart: the saved count is the product, never rolled again.
    Take(m_count);
    return;
  }
  const RoastingGuage::Grade grade = m_roastingGuage ? m_roastingGuage->GetGrade() : RoastingGuage::Grade::SUCCESS;
  if (grade == RoastingGuage::Grade::FAIL) {
    popups->Initiate_SimplePopup("simplepopup37", [self]() { if (self) self->Show_AD(); },
                                 [self]() { if (self) self->Reset_Game(); }, ResourceManager::ATLAS::Icon, "", 0, "");
    NoRightBox();
    return;
  }
  const int roll = engine::Random::Range(0, 100);
  m_count *= Roll_Multiplier(grade, roll);
  const int adRoll = engine::Random::Range(0, 100);
  if (m_area) {
    // Saved as ended and graded, so a restart grants this count instead of roasting and rolling again.
    m_area->Set_Data(0.0f, m_itemCode, m_count, m_isAuto);
    m_area->Save_Graded(true);
  }
  engine::Log::Info("UI_Roasting: graded " + std::to_string(static_cast<int>(grade)) + ", roll " + std::to_string(roll) +
                    ", " + std::to_string(m_count) + " products");
  // Machine roasts skip the doubling offer. In a hand roast, four pieces at factor 2 have been
  // saved as 8, and the popup offers 8 now or 16 after the advertisement.
  if (adRoll >= m_getFromAD || m_isAuto) {
    Take(m_count);
    return;
  }
  popups->Initiate_SimplePopup("simplepopup23", [self]() { if (self) self->Show_AD_TakeDouble(); },
                               [self]() { if (self) self->Take_Normal(); }, ResourceManager::ATLAS::Icon, "", 0,
                               std::vector<std::string>{std::to_string(m_count), std::to_string(2 * m_count)});
  NoRightBox();
}

void UI_Roasting::Take(int count) {
  Achivement();
  DataBaseManager::PostProcessInfo* row = m_itemCode > 0 ? RowOf(m_itemCode) : nullptr;
  const int product = row && !row->m_iRewardCode.empty() ? row->m_iRewardCode.front() : 0;
  ItemManager* items = ItemManager::instance();
  PopupManager* popups = PopupManager::instance();
  if (product > 0) {
    // Looked up before Add_Item, so the popup depends on whether the product had a save entry
    // before this grant.
    if (!SaveManager::instance()->Get_SaveItemInfo(product, false))
    {
      popups->Initiate_GettingPopup(Word("system_0156"), "", row->m_iRewardCode, PopupNotice::POPUP_TYPE::NORMAL, "");
      popups->Set_GettingCounts({count});
    }
    items->Add_Item(product, count);
    if (ItemManager::ItemInfo* info = items->Get_ItemInfo(product))
      QuestManager::instance()->Increase_RequireCount_Daily(QuestManager::TYPE::Roast, info->m_strVariableName, count);
    // Up to ten pieces fly from the reward to the main screen's special button.
    UI_Main* main = UIManager::instance()->UI_MAIN();
    ItemManager::ItemInfo* info = items->Get_ItemInfo(product);
    if (m_getEffect && main && main->m_btnSpecial && info && m_rewardIcon)
      m_getEffect->Fly(std::min(count, 10), ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Dummy, info->m_strMainSpriteName),
                       m_rewardIcon->transform(), main->m_btnSpecial->transform(), AreaManager::Area_Flag::Tea_Roasting);
    engine::Log::Info("UI_Roasting: granted " + std::to_string(count) + " x " + std::to_string(product));
  }
  popups->TurnOnButton_RightBox();
  PackageController::instance()->Set_Count_fromSaveData(PackageController::TYPE::ROAST);
  Reset_Roasting();
  Init_State();
}

void UI_Roasting::Show_AD_TakeDouble() {
  engine::Ref<UI_Roasting> self(this);
  MoPubManager::Instance()->Show_Reward_Ad([self]() { if (self) self->Take_Double(); },
                                           [self]() { if (self) self->Take_Fail(); }, "", "");
}

void UI_Roasting::Take_Double() {
  MoPubManager::Instance()->Other_CoolTime_Init();
  Take(2 * m_count);
}

// An advertisement that fails still grants the plain count, which already includes the grade's
// factor.
void UI_Roasting::Take_Fail() { Take(m_count); }

void UI_Roasting::Take_Normal() { Take(m_count); }

void UI_Roasting::Show_AD() {
  engine::Ref<UI_Roasting> self(this);
  MoPubManager::Instance()->Show_Reward_Ad([self]() { if (self) self->ReStart_Game(); }, nullptr, "", "");
}

void UI_Roasting::ReStart_Game() {
  MoPubManager::Instance()->Other_CoolTime_Init();
  // The reset has to run while m_isReset is still false; once set, the flag makes Reset_Roasting
  // do nothing until the next reward tap. The basket is then filled again because CanGameStart
  // asks the add button for an item, and the reset has emptied it.
  Reset_Game();
  m_isReset = true;
  m_count = m_countTmp;
  Set_BasketUI(m_itemCode, 0, m_count);
  // The repeat takes no raw items: what the start removes comes straight back.
  const int count = m_count;
  ItemManager::instance()->Add_Item(m_itemCode, count);
  Start_Roasting();
  // Start_Roasting sets m_isRoasting at its end. If it is still false, the start removed nothing,
  // so five pieces added above for a batch of five are taken out again.
  if (!m_isRoasting) ItemManager::instance()->Remove_Item(m_itemCode, count);
  Lock_Switch(true);
}

void UI_Roasting::Reset_Game() {
  PopupManager::instance()->TurnOnButton_RightBox();
  Reset_Roasting();
  Init_State();
}

void UI_Roasting::Reset_Roasting() {
  if (m_isReset) return;
  // The time has to be 0 before Refresh_StartBtn, which would otherwise give the idle button its
  // stop label in machine mode.
  m_time = 0.0f;
  Refresh_StartBtn();
  if (m_roastingTimer) m_roastingTimer->SetZero();
  if (m_roastingGuage) m_roastingGuage->InitGuage_0();
  Show(m_startButton, true);
  Set_Count_Reset();
  Disable_RewardIcon();
  Lock_Switch(false);
  if (m_area) m_area->Reset_Data();
}

void UI_Roasting::Reset() {
  m_count = 1;
  m_itemCode = 0;
  if (m_setCountText) m_setCountText->Init(true);
  Init(0.0f, 0, 1, m_isAuto);
}

// Reports every step reached so far on each call, not just a newly reached one, going by the count
// the server holds under kCountKey.
int UI_Roasting::Achivement() {
  const int count = ServerManager::instance()->Get_AchiveCount(kCountKey);
  for (ACHICVE achieve : Achievements_For(count)) ServerManager::instance()->Acheive(achieve);
  return count;
}

// ---- basket and count ----

void UI_Roasting::Set_Basket(int itemCode) {
  if (!m_itemAddButton) return;
  m_itemAddButton->Init(itemCode);
  if (itemCode < 1) {
    m_itemAddButton->TurnOn_basket();
    m_itemAddButton->gameObject()->SetActive(true);
  } else {
    m_itemAddButton->TurnOff_basket();
    m_itemAddButton->gameObject()->SetActive(false);
  }
}

void UI_Roasting::Set_BasketUI(int itemCode, int done, int count) {
  Set_Basket(itemCode);
  if (m_displayCount) m_displayCount->Set_DisplayCount(itemCode, done, count);
}

void UI_Roasting::Set_Count_Reset() {
  m_count = 1;
  if (m_setCountText) m_setCountText->Init(false);
  Set_BasketUI(0, 0, 1);
}

void UI_Roasting::Set_ItemCode(int itemCode) {
  m_itemCode = itemCode;
  if (m_setCountText) {
    m_setCountText->Set_ItemCode(itemCode);
    m_setCountText->Refresh_Count();
  }
}

// ---- the machine ----

void UI_Roasting::OnClick_AddIcon() {
  ItemManager::ItemInfo* machine = Machine();
  const MateriorShopData* row = machine ? StoreManager::instance()->Get_MateriorShopData(machine->m_iItemCode) : nullptr;
  if (!machine || !row || row->price.empty()) {
    engine::Log::Warning("UI_Roasting: the roasting machine has no shop row");
    return;
  }
  const std::optional<int> price = TableReader::Price(row->price, "the price of the roasting machine");
  if (!price) return;
  engine::Ref<UI_Roasting> self(this);
  const std::string kind = row->pricetype == "dollar" ? "Dollar" : "Heart";
  PopupManager::instance()->Initiate_SimplePopup(machine, "simplepopup31", nullptr, [self]() { if (self) self->Buy_Machine(); },
                                                 ResourceManager::ATLAS::UIButton, kind, *price);
}

void UI_Roasting::Buy_Machine() {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* machine = Machine();
  // Row and price are read again on confirmation rather than carried over from the popup, and a
  // price that cannot be read ends the purchase before any money moves.
  const MateriorShopData* row = machine ? StoreManager::instance()->Get_MateriorShopData(machine->m_iItemCode) : nullptr;
  if (!machine || !row || row->price.empty()) {
    engine::Log::Warning("UI_Roasting: the roasting machine cannot be sold without its shop row");
    return;
  }
  const std::optional<int> priced = TableReader::Price(row->price, "the price of the roasting machine");
  if (!priced) return;
  const int price = *priced;
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (row->pricetype == "dollar") {
    if (items->Dollar() < price) {
      Toast("toast_0001");
      return;
    }
    items->Dollar(items->Dollar() - price);
    Add_Machine();
    if (main) main->Instantiate_Toast("Dollar", -price);
  } else if (row->pricetype == "heart") {
    if (items->Heart() < price) {
      Toast("toast_0002");
      return;
    }
    items->Heart(items->Heart() - price);
    Add_Machine();
    if (main) main->Instantiate_Toast("Heart", -price);
  }
  UIManager::instance()->Refresh();
  Show(m_buttonUpgarde, false);
  StoreManager::instance()->Init_Popup(UI_Roasting_Machine::kMachine, false);
  if (m_machine) {
    m_machine->Set_Active(true);
    m_machine->Init(true);
  }
  // Init_State would put m_count back to 1 and empty the basket, so it is skipped while a roast
  // has time left.
  if (m_time <= 0.0f) Init_State();
  engine::Log::Info("UI_Roasting: roasting machine bought for " + std::to_string(price));
}

void UI_Roasting::Add_Machine() {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* machine = Machine();
  if (!machine) return;
  items->Add_Item(machine, 1);
  items->Change_Enduarance_Max(machine->m_iItemCode, UI_Roasting_Machine::m_maxDurability);
}

void UI_Roasting::Refresh_Init() {
  Show(m_buttonUpgarde, false);
  if (m_machine) m_machine->Set_Active(true);
  // A negative endurance counts as 0: -5 becomes 900 and 300 becomes 1200, or the maximum if that
  // is lower.
  if (ItemManager::ItemInfo* machine = Machine()) {
    // A shop purchase tops the machine up, never past its maximum.
    const int topped = std::min(std::max(0, machine->m_iEnduarance) + 900, UI_Roasting_Machine::m_maxDurability);
    ItemManager::instance()->Change_Enduarance_Max(machine->m_iItemCode, topped);
  }
  StoreManager::instance()->Init_Popup(UI_Roasting_Machine::kMachine, false);
  if (m_machine) m_machine->Init(true);
  if (m_time <= 0.0f) Init_State();
}

void UI_Roasting::Refresh_Machine() {
  if (m_machine) m_machine->Init(true);
}

// Returns the screen to idle in the mode the machine switch now says. Count and basket are reset
// without giving anything back, so the switch must stay locked during a roast and while a reward
// waits.
void UI_Roasting::Change_State() {
  if (Machine_Owned() && IsUse_Machine()) {
    Show(m_buttonUpgarde, false);
    if (m_machine) m_machine->Set_Active(true);
    SetAutoMode();
    m_isAuto = true;
  } else {
    SetManualMode();
    m_isAuto = false;
  }
  if (m_roastingGuage) m_roastingGuage->InitGuage_0();
  TurnOff_Fire();
  Set_Count_Reset();
  if (m_setCountText) m_setCountText->Init(false);
  Set_StartBtnAndSetCount(false);
  m_isRoasting = false;
  if (m_roastingPot) m_roastingPot->Stop_Sound();
}

void UI_Roasting::Decrease_Endurance(int count) {
  if (ItemManager::ItemInfo* machine = Machine()) ItemManager::instance()->Change_Enduarance(machine->m_iItemCode, -m_reduction * count);
  if (m_machine) m_machine->Refresh();
}

// Without an area the time left counts as 0, which makes the whole batch done.
int UI_Roasting::Get_CurrentCount() const { return Items_Done(m_count, m_area ? m_area->TIME() : 0.0f); }

void UI_Roasting::Display_StopPopup() {
  engine::Ref<UI_Roasting> self(this);
  PopupManager::instance()->Initiate_SimplePopup("simplepopup168", nullptr, [self]() { if (self) self->StopAndTake_Item(); },
                                                 std::string("Icon"), "", 0, std::to_string(Get_CurrentCount()));
}

void UI_Roasting::StopAndTake_Item() {
  // Must be read before Take, whose reset also resets the area data the count is derived from. It
  // is counted afresh, so it can differ from the number shown in the popup.
  const int done = std::max(0, Get_CurrentCount());
  const int count = m_count;
  ItemManager* items = ItemManager::instance();
  if (ItemManager::ItemInfo* machine = Machine()) {
    const int back = UI_Roasting_Machine::Endurance_After_Stop(machine->m_iEnduarance, count, done);
    items->Change_Enduarance_Max(machine->m_iItemCode, back);
  }
  // Pieces not yet roasted go back as raw items: with five started and two done, three raw pieces
  // return and two products are granted, without a grade roll.
  if (count > done) items->Add_Item(m_itemCode, count - done);
  engine::Log::Info("UI_Roasting: machine stopped, " + std::to_string(done) + " of " + std::to_string(count) + " done");
  m_count = done;
  Set_RewardIcon();
  m_isRoasting = false;
  Take(done);
  // Take does not assign m_itemCode itself; Reset sets it to 0 and redraws the screen as idle.
  Reset();
  if (m_isAuto && m_roastingGuage) m_roastingGuage->InitGuage_1();
  if (m_machine) m_machine->Refresh();
}

void UI_Roasting::Repair_Machine() {
  if (m_machine) m_machine->Repair_Machine();
}

}  // namespace game
