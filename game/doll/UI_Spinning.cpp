/*
 * Runs the spinning wheel's screen, where a soul and a thread become a special thread, turned by
 * hand or by a parked helper doll over time. Area_Spinning holds the run's time, codes and counts,
 * and OnEnable restores the screen from it through Init and SetGame. SetGame is the centre: it
 * copies the two material slots into the codes, picks hand or automatic mode and saves the run.
 * Either mode ends in FinishSpinning, which shows the reward, and collecting goes through Take,
 * which gives the product, sends the dolls back and resets the wheel. Closing the hall and locking
 * the area strip must each be undone, so the ends of a run also release them.
 */
#include "game/doll/UI_Spinning.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Recorder.h"
#include "engine/ui/Text.h"
#include "game/core/InputManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextFormat.h"
#include "game/core/UIManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/Area_Spinning.h"
#include "game/doll/Button_BuffDollAdd.h"
#include "game/doll/Button_SpinnDollAdd.h"
#include "game/doll/Button_SpinningAdd.h"
#include "game/doll/DollShelf.h"
#include "game/doll/SignBoard.h"
#include "game/doll/SpinDolls.h"
#include "game/doll/SpinningGauge.h"
#include "game/doll/SpinningLayout.h"
#include "game/doll/UI_DollShelf.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/GettingEffect.h"
#include "game/kitchen/GuideUI.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/MoPubManager.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/PackageController.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/Item_UI_Doll.h"

namespace game {

namespace {

using ACHICVE = AchieveController::ACHICVE;

// None when the first hall's area isn't registered or is of another type, so callers test the
// result.
Area_Hall* FirstHall() {
  return dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
}

std::string Word(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

std::string NameOf(int code) {
  ItemManager::ItemInfo* info = code > 0 ? ItemManager::instance()->Get_ItemInfo(code) : nullptr;
  return info ? info->m_strKorName : "";
}

}  // namespace

// Returns every step reached, highest first: a count of 150 gives SPINN3, SPINN2 and SPINN1, and a
// count of 0 gives none. The two tables are matched by index, so a new step needs an entry in both
// and a higher loop start.
std::vector<ACHICVE> UI_Spinning::Achievements_For(int count) {
  static constexpr int kSteps[] = {1, 10, 100, 200, 300, 400, 500};
  static constexpr ACHICVE kAchievements[] = {ACHICVE::SPINN1, ACHICVE::SPINN2, ACHICVE::SPINN3, ACHICVE::SPINN4,
                                              ACHICVE::SPINN5, ACHICVE::SPINN6, ACHICVE::SPINN7};
  std::vector<ACHICVE> reached;
  for (int i = 6; i >= 0; --i) {
    if (count >= kSteps[i]) reached.push_back(kAchievements[i]);
  }
  return reached;
}

// The product is found by name: the thread's variable name with "spe" in front must be a catalogue
// item. The result is 0 for an empty slot, an unknown thread or a thread without such an item, and
// callers take 0 as nothing to give.
int UI_Spinning::Product_Of(int threadCode) {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* thread = threadCode > 0 ? items->Get_ItemInfo(threadCode) : nullptr;
  if (!thread) return 0;
  ItemManager::ItemInfo* product = items->Get_ItemInfo("spe" + thread->m_strVariableName);
  return product ? product->m_iItemCode : 0;
}

Area_Spinning* UI_Spinning::AREA() {
  // The area is looked up again whenever the stored reference is empty, so callers can use this
  // before the area exists but must expect null.
  if (!m_area) m_area = Area_Spinning::Get();
  return m_area.get();
}

void UI_Spinning::Awake() {
  // A screen that already has its gauge is left as it is; otherwise the layout builds the widgets.
  if (!m_spinningGauge) SpinningLayout::Build_Screen(this);
}

void UI_Spinning::Start() {
  m_started = true;
  OnEnable();
}

void UI_Spinning::OnEnable() {
  // The screen is made before the registry and the strip; it restores the run once they exist.
  if (!m_started) return;
  m_area = Area_Spinning::Get();
  Area_Spinning* area = m_area.get();
  if (!area) return;
  area->IsAD(false);
  Init(area->TIME(), area->Ool_CODE(), area->THREAD_CODE(), area->IsAuto(), area->COUNT());
  if (m_spinningGauge) m_spinningGauge->Set_CountText(area->TAKE_COUNT(), area->COUNT());
  // Runs after Init, because SetGame may have shown the count button. A run with time left can't
  // have its count changed.
  if (area->TIME() > 0.0f && m_countButton) m_countButton->SetActive(false);
  PackageController::instance()->Init_PackageUI(PackageController::TYPE::CATCH_OOL, false);
  Refresh_Labels();
  // The wheel's screen is where special dolls learn to help; the tutorial asks for one on the shelf.
  TutorialManager::instance()->Start_Tutorial(TutorialManager::STATE::spinning_help, true, false);
}

void UI_Spinning::OnDisable() {
  engine::Recorder::Record("UI_Spinning", "Stop_WheelSound");
  // Before Start, OnEnable returns early and sets up no package UI, so there is nothing to clear.
  if (m_started) PackageController::instance()->Clear_UI();
}

// Restores the screen from saved values. Negative codes become empty slots, and both doll buttons
// are set from what is parked now. The slots must be filled before SetGame, which takes its codes
// from them.
void UI_Spinning::Init(float time, int oolCode, int threadCode, bool isAuto, int count) {
  m_oolCode = oolCode;
  m_threadCode = threadCode;
  m_count = count;
  m_soulSlot = oolCode > 0 ? oolCode : 0;
  m_threadSlot = threadCode > 0 ? threadCode : 0;
  m_isAuto = isAuto;
  if (m_guide) m_guide->Set_Disabled();
  if (time > 0.0f && isAuto) m_isSpinning = true;
  // The helper key is kept only while a doll is parked on the helper's place; otherwise it is
  // empty.
  m_helperKey = SpinDolls::IsParked(m_spinDollCode) ? m_spinDollCode : "";
  if (!m_helperKey.empty() && m_wantIcon) m_wantIcon->Init(m_spinDollCode);
  if (!SpinDolls::IsParked(m_buffDollCode)) TurnOff_aboutBuffDoll();
  else if (m_buffDollAddIcon) m_buffDollAddIcon->Init(m_buffDollCode);
  // While a reward waits, the material buttons stay hidden.
  if (!m_rewardShown) TurnOn_SelectButtons();
  // Passed as not set by the player, so restoring a run made by hand doesn't let a parked helper
  // take it over.
  SetGame(time, m_isAuto, false);
  // A finished run shows its product again: an automatic one by its time, one by hand while its
  // product still waits.
  if (Check_IsAllItemHere() && ((m_isAuto && time <= 0.0f) || (!m_isAuto && m_rewardShown))) End();
  Refresh_Labels();
}

void UI_Spinning::Init_Count(int canTakeCount, int count) {
  if (m_spinningGauge) m_spinningGauge->Set_CountText(canTakeCount, count);
}

void UI_Spinning::Set_Timer(float time) {
  // Counts whole seconds from 1 up, so the clock never shows 0:00. A time of 61 gives t = 60 and
  // shows 1:01. A time of 60 gives t = 59, hence 60 seconds, which is carried over to 1:00. A time
  // of 0 shows 0:01.
  const float t = std::max(0.0f, time - 1.0f);
  int minutes = static_cast<int>(t / 60.0f);
  int seconds = static_cast<int>(t - 60.0f * static_cast<float>(minutes)) + 1;
  if (seconds == 60) {
    ++minutes;
    seconds = 0;
  }
  if (m_timerText) m_timerText->text = std::to_string(minutes) + (seconds <= 9 ? ":0" : ":") + std::to_string(seconds);
}

// The slots are the source, and the codes here and in the area are copies. Whoever changes a slot
// must call this, directly or through SetGame, before the codes are saved.
void UI_Spinning::Set_Codes() {
  m_oolCode = m_soulSlot;
  m_threadCode = m_threadSlot;
  if (Area_Spinning* area = AREA()) {
    area->Ool_CODE(m_oolCode);
    area->THREAD_CODE(m_threadCode);
  }
}

// Puts the wheel into the state its slots allow. setByPlayer tells a fresh choice from a restored
// run: only a fresh one lets a parked helper switch a hand run to automatic. Without both
// materials or the area, the wheel stops and nothing is saved.
void UI_Spinning::SetGame(float time, bool isAuto, bool setByPlayer) {
  Set_Codes();
  m_isAuto = isAuto;
  Area_Spinning* area = AREA();
  if (!Check_IsAllItemHere() || !area) {
    // The helper button is disabled only when no doll is parked there, so a waiting doll stays in
    // view.
    if (m_wantIcon && !SpinDolls::IsParked(m_spinDollCode)) m_wantIcon->Disable_This();
    m_canSelect_Doll = false;
    if (m_countButton) m_countButton->SetActive(false);
    m_isSpinning = false;
    Refresh_Labels();
    return;
  }
  m_isSpinning = true;
  std::shared_ptr<SaveManager::SaveDollInfo> helper = SpinDolls::Parked(m_spinDollCode);
  if (!m_isAuto && setByPlayer && helper) {
    // A parked helper with any strength left takes the run over at the time given.
    if (helper->m_hp >= 1) m_isAuto = true;
    else Set_SpinnDoll_hp0();
  }
  // Also halts a wheel whose run has no time left and whose helper has no strength. It is skipped
  // when the player has just started an automatic run, and when time remains, since that run is
  // already under way.
  if (!(m_isAuto && setByPlayer) && area->TIME() <= 0.0f && helper && helper->m_hp < 1) Set_SpinnDoll_hp0();
  if (m_isAuto) {
    if (m_spinningGauge) m_spinningGauge->InitGauge(time, area->COUNT());
    if (m_guide) m_guide->Set_PlayerMove();
    SetAutoMode();
  } else {
    // Set_SpinnDoll_hp0 may have cleared m_isSpinning just above, in which case the guide stays
    // off although the mode is by hand.
    if (m_isSpinning && m_guide) m_guide->Set_Enabled();
    if (m_spinningGauge) m_spinningGauge->Reset_Gauge();
    SetManualMode();
  }
  Set_DisplayDollIcon();
  Set_Codes();
  // Saved last, once the mode and codes are settled, because the area's record is what OnEnable
  // restores from.
  area->Save_SpinnData(time, m_oolCode, m_threadCode, m_isAuto, area->COUNT());
  Refresh_Labels();
  if (TutorialManager::instance()->m_isTuto) TutorialManager::instance()->Select_AllThread();
}

void UI_Spinning::SetAutoMode() {
  // The materials stay in view while the helper turns the wheel; the run keeps them in place until it
  // stops or is collected.
  TurnOn_SelectButtons();
  // The lock is short: the coroutine started below releases the strip again two frames later.
  AreaManager::instance()->MOVEABLE(false);
  if (Area_Spinning* area = AREA()) area->IsMoveable(true);
  if (m_timerText) m_timerText->gameObject()->SetActive(true);
  StartCoroutine(Cor_Stop_AreaMove(), "Cor_Stop_AreaMove");
}

void UI_Spinning::SetManualMode() {
  if (m_timerText) m_timerText->gameObject()->SetActive(false);
}

// A helper can be chosen only if the shelf holds a special doll whose set code is above 0. If
// there is no workshop or no special doll, the method returns early and leaves the count button as
// it was.
void UI_Spinning::Set_DisplayDollIcon() {
  m_canSelect_Doll = false;
  Area_Doll* workshop = SpinDolls::Workshop();
  if (!workshop) return;
  const std::vector<std::string>& keys = workshop->Get_SpecialDollKey_inShelf();
  if (keys.empty()) return;
  for (const std::string& key : keys) {
    std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(key);
    if (doll && DollShelf::SetCode(*doll) > 0) m_canSelect_Doll = true;
  }
  // The count can be changed only while materials are in place and the wheel is turned by hand.
  if (m_countButton) m_countButton->SetActive(!m_isAuto && m_isSpinning);
}

// Stops the turning only; materials, codes and the parked doll stay where they are.
void UI_Spinning::Set_SpinnDoll_hp0() {
  m_isSpinning = false;
  if (m_guide) m_guide->Set_Disabled();
  engine::Log::Info("UI_Spinning: the helper doll has no hit points left; the wheel waits until it is taken back");
}

void UI_Spinning::Decrease_DollHP(const std::string& dollKey, int amount) {
  std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(dollKey);
  if (!doll) return;
  // SpinTimes::Pay works out what is left, and the result is stored through Save_Hp under the
  // doll's key. A key without a doll pays nothing.
  const int hp = SpinTimes::Pay(doll->m_hp, amount);
  engine::Log::Info("UI_Spinning: " + dollKey + " pays " + std::to_string(amount) + " hit points (" +
                    std::to_string(doll->m_hp) + " to " + std::to_string(hp) + ") for a run of " +
                    std::to_string(AREA() ? AREA()->COUNT() : 0));
  SpinDolls::Save_Hp(dollKey, *doll, hp);
  Refresh_Labels();
}

void UI_Spinning::TurnOff_aboutBuffDoll() {
  m_isBuff = false;
  if (m_buffDollAddIcon) m_buffDollAddIcon->Reset();
  Refresh_Labels();
}

void UI_Spinning::TurnOff_aboutSpinnDoll() {
  if (m_helperKey == m_spinDollCode) m_helperKey.clear();
  if (m_wantIcon) {
    m_wantIcon->Reset_Btn();
    m_wantIcon->m_code.clear();
  }
  Refresh_Labels();
}

void UI_Spinning::TurnOff_SelectButtons() {
  if (m_selectButtons) m_selectButtons->SetActive(false);
}

void UI_Spinning::TurnOn_SelectButtons() {
  if (m_selectButtons) m_selectButtons->SetActive(true);
}

void UI_Spinning::End() {
  if (m_isAuto) engine::Recorder::Record("UI_Spinning", "Set_SpinDollSit", m_spinDollCode);
  FinishSpinning();
}

// The common end of timed and hand-turned runs. It gives no item: the product stays behind the
// reward icon until it is collected. It may run again for the same run when the screen is
// restored.
void UI_Spinning::FinishSpinning() {
  if (m_spinningGauge) m_spinningGauge->EndGauge();
  if (m_guide) m_guide->Set_Disabled();
  if (m_timerText) m_timerText->gameObject()->SetActive(false);
  const int product = Product_Of(m_threadSlot);
  TurnOff_SelectButtons();
  // m_rewardShown is still false the first time and is set by Set_RewardIcon below, so a finish
  // repeated on restore shows no second toast. Moving that call up would silence the first toast
  // too.
  if (product > 0 && !m_rewardShown) {
    PopupManager::instance()->Initiate_ToastPopup(TextFormat::Format(Word("toast_0187"), {NameOf(product)}));
  } else if (product <= 0) {
    engine::Log::Warning("UI_Spinning: thread " + std::to_string(m_threadSlot) + " has no special thread to spin into");
  }
  Set_RewardIcon();
  m_isSpinning = false;
  // The hall the wheel closed opens again, unless the sign keeps the shop closed.
  SignBoard::Give_Hall_Back();
  m_closedHall = false;
  // The coroutine needs an active object, so it is started only then; it unlocks the strip after
  // two seconds.
  if (gameObject()->activeInHierarchy()) StartCoroutine(Tick(), "Tick");
  if (m_countButton) m_countButton->SetActive(false);
  Refresh_Labels();
}

void UI_Spinning::Set_RewardIcon() {
  m_rewardShown = true;
  if (m_rewardIcon) m_rewardIcon->SetActive(true);
}

// One push by hand. Pushes are ignored during an automatic run and after the finish, which clears
// m_isSpinning. The push that finds the gauge unable to turn further ends the run instead of
// adding to it.
void UI_Spinning::IncreaseGauge() {
  if (!m_isSpinning || m_isAuto || !m_spinningGauge) return;
  if (m_guide) m_guide->Set_PlayerMove();
  if (m_spinningGauge->CanSpinn()) m_spinningGauge->IncreaseGauge_Manual();
  else FinishSpinning();
  Refresh_Labels();
}

float UI_Spinning::Get_GuagePercent() const { return m_spinningGauge ? m_spinningGauge->Get_CurrentPercent() : 0.0f; }

bool UI_Spinning::Can_Spinn() const { return m_spinningGauge && m_spinningGauge->CanSpinn(); }

void UI_Spinning::Set_Buff(float time) {
  Area_Spinning* area = AREA();
  // Only an automatic run has a time worth storing; in a hand run the labels are merely redrawn.
  if (m_isAuto && area) area->Save_SpinnData(time, m_oolCode, m_threadCode, m_isAuto, area->COUNT());
  Refresh_Labels();
}

void UI_Spinning::Set_Auto(float time) {
  // The flag must be set first, because Set_Buff saves the time only for an automatic run.
  m_isAuto = true;
  Set_Buff(time);
}

void UI_Spinning::TurnOn_Want() {
  Button_DollAdd* slot = m_wantIcon.get();
  m_wantHidden = false;
  // Does nothing more when no doll can be chosen or the slot's button is already showing. The
  // hidden mark is cleared in either case.
  if (!slot || !m_canSelect_Doll || (slot->m_button && slot->m_button->activeSelf())) return;
  slot->Enable_This();
  if (m_countButton) m_countButton->SetActive(true);
}

void UI_Spinning::TurnOff_Want() {
  m_wantHidden = true;
  if (m_wantIcon) m_wantIcon->Disable_This();
  if (m_countButton) m_countButton->SetActive(false);
}

void UI_Spinning::Set_SpinDollSit(const std::string& dollKey) {
  Set_Gauge(dollKey);
  Refresh_Labels();
}

void UI_Spinning::Set_SpinDoll() { Refresh_Labels(); }

void UI_Spinning::Set_BuffDoll() { Refresh_Labels(); }

void UI_Spinning::Set_Gauge(const std::string& dollKey) {
  // The glitter is updated only for a key other than the helper's, and it shows while a buff doll
  // is parked.
  if (dollKey != m_spinDollCode && m_buffGlitter) m_buffGlitter->SetActive(SpinDolls::IsParked(m_buffDollCode));
  Refresh_Labels();
}

void UI_Spinning::Enable_SpinnSlider(bool on) {
  if (m_helperText) m_helperText->gameObject()->SetActive(on);
  if (m_buffText) m_buffText->gameObject()->SetActive(on);
}

bool UI_Spinning::IsActive_DollScroll() const { return m_wantIcon && m_wantIcon->IsScrollOpen(); }

bool UI_Spinning::Is_ScrollActive() const { return m_buffDollAddIcon && m_buffDollAddIcon->IsScrollOpen(); }

bool UI_Spinning::IsActive_Popup() const { return m_countChooser && m_countChooser->activeInHierarchy(); }

namespace {
template <class T>
engine::Vector3 PosOf(const engine::Ref<T>& widget) {
  // A missing widget gives the zero vector, so callers get a position either way and can't tell it
  // from a widget at the origin.
  return widget ? widget->transform()->position() : engine::Vector3{};
}
}  // namespace

engine::Vector3 UI_Spinning::Get_ThreadSlot1Pos() const { return PosOf(m_threatSlot1); }
engine::Vector3 UI_Spinning::Get_ThreadSlot2Pos() const { return PosOf(m_threatSlot2); }
engine::Vector3 UI_Spinning::Get_GaugePos() const { return PosOf(m_spinningGauge); }
engine::Vector3 UI_Spinning::Get_GuidePos() const { return PosOf(m_guide); }
engine::Vector3 UI_Spinning::Get_IconPos() const { return PosOf(m_wantIcon); }

// Shuts the first hall and locks both the strip and this area. m_closedHall records it, so that
// FinishSpinning or Leave_Area can give the hall back.
void UI_Spinning::Close_Hall() {
  if (Area_Hall* hall = FirstHall()) hall->Set_Hall_Open(false);
  PopupManager::instance()->Initiate_ToastPopup(kHallToast);
  m_closedHall = true;
  AreaManager::instance()->MOVEABLE(false);
  if (Area_Spinning* area = AREA()) area->IsMoveable(false);
}

void UI_Spinning::Leave_Area() {
  // Acts only when Close_Hall ran and nothing has given the hall back since, so repeated calls
  // change nothing.
  if (!m_closedHall) return;
  SignBoard::Give_Hall_Back();
  m_closedHall = false;
  AreaManager::instance()->MOVEABLE(true);
  if (Area_Spinning* area = AREA()) area->IsMoveable(true);
  engine::Log::Info("UI_Spinning: left the wheel mid-turn; the hall opens and the strip moves again");
}

// Takes the helper off a run. With 5 ordered and 2 finished, the strength and materials for 3 are
// given back and 2 products are collected. With 0 finished, all 5 pairs return and Take(0) just
// resets the wheel.
void UI_Spinning::Stop_HelpDoll() {
  Area_Spinning* area = AREA();
  if (!area) return;
  m_isAuto = false;
  // A single item, or a run with a take count below 0, isn't collected: it goes on by hand as one
  // item. Of 5 paid pairs, 4 are returned.
  if (area->COUNT() < 2 || area->TAKE_COUNT() < 0) {
    // A longer run paid all its materials up front; as a single item by hand it keeps one pair.
    if (area->COUNT() >= 2) SpinDolls::Give_Materials(m_soulSlot, m_threadSlot, area->COUNT() - 1);
    Return_Dolls();
    area->Save_SpinnData(0.0f, m_oolCode, m_threadCode, false, 1);
    SetManualMode();
    m_count = 1;
    area->Reset_Count();
    if (m_spinningGauge) m_spinningGauge->Set_CountText(area->TAKE_COUNT(), area->COUNT());
    m_isSpinning = Check_IsAllItemHere();
    Refresh_Labels();
    return;
  }
  const int unfinished = area->COUNT() - area->TAKE_COUNT();
  // The refunds must come before Take, which sends the dolls away from their parked keys and
  // empties the slots these calls read.
  SpinDolls::Refund_Hp(m_spinDollCode, m_spinDoll_DecreaseHP, unfinished);
  SpinDolls::Refund_Hp(m_buffDollCode, m_buffDoll_DecreaseHP, unfinished);
  SpinDolls::Give_Materials(m_soulSlot, m_threadSlot, unfinished);
  engine::Log::Info("UI_Spinning: helper stopped with " + std::to_string(area->TAKE_COUNT()) + " of " +
                    std::to_string(area->COUNT()) + " finished; " + std::to_string(unfinished) + " pairs back");
  m_count = area->TAKE_COUNT();
  Take(area->TAKE_COUNT());
}

void UI_Spinning::OnClick_Reward() {
  Area_Spinning* area = AREA();
  if (!m_rewardShown || !area) {
    engine::Log::Info("UI_Spinning: nothing to collect");
    return;
  }
  SoundManager::instance()->Play_Audio("sfx_button1");
  m_count = area->COUNT();
  InputManager::instance()->Reset_Input();
  const int roll = engine::Random::Range(0, 100);
  // Only a run of one item can be offered the doubling ad. With m_getFromAD at 30, rolls of 29 and
  // below pass; at 0 none does. If the popup doesn't open, the normal collection below follows.
  if (roll <= m_getFromAD - 1 && m_count <= 1) {
    engine::Ref<UI_Spinning> self(this);
    PopupManager* popups = PopupManager::instance();
    if (popups->Initiate_SimplePopup(kDoublePopup, [self]() { if (self) self->Show_AD_TakeDouble(); },
                                     [self]() { if (self) self->Take_Normal(); }, ResourceManager::ATLAS::Icon, "", 0,
                                     std::vector<std::string>{std::to_string(m_count), std::to_string(m_count * 2)})) {
      popups->TurnOffButton_RightBox();
      return;
    }
  }
  Take(m_count);
}

void UI_Spinning::Show_AD_TakeDouble() {
  // Marks the collection as one by ad; Take clears the mark when it completes.
  if (Area_Spinning* area = AREA()) area->IsAD(true);
  engine::Ref<UI_Spinning> self(this);
  MoPubManager::Instance()->Show_Reward_Ad([self]() { if (self) self->Take_Double(); },
                                           [self]() { if (self) self->Take_Normal(); }, "", "");
}

void UI_Spinning::Take_Double() {
  if (Area_Spinning* area = AREA()) area->IsAD(true);
  MoPubManager::Instance()->Other_CoolTime_Init();
  // One finished item becomes two. m_count was set from the area in OnClick_Reward and isn't
  // changed here.
  Take(m_count * 2);
}

void UI_Spinning::Take_Normal() { Take(m_count); }

void UI_Spinning::AD_Fail() { Take(m_count); }

// Collects the run. The steps that need the thread come first, since ReSet_Game empties its slot
// at the end. An unknown thread or one without a product returns early, with nothing given, no
// doll moved and the run not reset.
void UI_Spinning::Take(int count) {
  Area_Spinning* area = AREA();
  if (!area) return;
  Achivement();
  Set_RewardIcon();
  ItemManager* items = ItemManager::instance();
  if (ItemManager::ItemInfo* spun = items->Get_ItemInfo(Product_Of(m_threadSlot)); spun && m_getEffect) {
    UI_Main* main = UIManager::instance()->UI_MAIN();
    if (main && main->m_btnSpecial && m_rewardIcon)
      m_getEffect->Fly(count, ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Dummy, spun->m_strMainSpriteName),
                       m_rewardIcon->transform(), main->m_btnSpecial->transform(), AreaManager::Area_Flag::Doll_Spnning);
  }
  ItemManager::ItemInfo* thread = m_threadSlot > 0 ? items->Get_ItemInfo(m_threadSlot) : nullptr;
  if (!thread) {
    engine::Log::Warning("UI_Spinning: no thread item " + std::to_string(m_threadSlot) + " to collect");
    return;
  }
  const int product = Product_Of(m_threadSlot);
  if (product <= 0) {
    engine::Log::Warning("UI_Spinning: no special thread for " + thread->m_strVariableName + "; nothing collected");
    return;
  }
  // Every run paid its soul and thread when it started, so collecting only gives.
  if (count > 0) items->Add_Item(product, count);
  engine::Log::Info("UI_Spinning: collected " + std::to_string(count) + " x spe" + thread->m_strVariableName);
  TurnOn_SelectButtons();
  TurnOff_aboutBuffDoll();
  const bool repair = Return_Dolls();
  area->Reset_Data();
  PopupManager::instance()->TurnOnButton_RightBox();
  if (TutorialManager::instance()->m_isTuto) TutorialManager::instance()->Take_Reward(product);
  if (repair) {
    // A doll that came back worn out leads the player to the repair bench.
    TutorialManager* tuto = TutorialManager::instance();
    tuto->Check_Condition(TutorialManager::TUTO_CONDITION::MAKE_FIRST_REPAIR, 1, true);
    if (tuto->Start_Tutorial(TutorialManager::STATE::dollrepair, false, false)) PopupManager::instance()->OnClick_RightBox();
  }
  area->IsAD(false);
  // Comes after the product is added, the dolls are moved and the area is reset.
  SaveManager::instance()->Save_GeneralInfo("Spinn", "");
  m_rewardShown = false;
  ReSet_Game();
  if (m_timerText) m_timerText->gameObject()->SetActive(false);
  if (m_spinningGauge) m_spinningGauge->Set_CountText(1, 1);
  StartCoroutine(Cor_Stop_AreaMove(), "Cor_Stop_AreaMove");
}

bool UI_Spinning::Return_Dolls() {
  bool repair = false;
  for (const char* key : {m_spinDollCode, m_buffDollCode}) {
    if (!SpinDolls::IsParked(key)) continue;
    // Asked again for each doll, so the second isn't offered the key the first has just taken.
    // With no key free, the doll stays parked and its button is left alone.
    const std::vector<std::string> free = DollShelf::Get_EmptySpace();
    if (free.empty()) {
      engine::Log::Info(std::string("UI_Spinning: no free shelf key; ") + key + " stays parked");
      continue;
    }
    RemoveAndReturn_Doll(key, free.front(), repair);
    if (std::string(key) == m_spinDollCode) TurnOff_aboutSpinnDoll();
    else TurnOff_aboutBuffDoll();
  }
  // Reloaded once, after both places have been handled.
  SpinDolls::Reload_Shelf();
  return repair;
}

void UI_Spinning::RemoveAndReturn_Doll(const std::string& from, const std::string& to, bool& repair) {
  std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(from);
  if (!doll) return;
  // The doll record is fetched before the move, because its old key no longer holds it afterwards.
  SpinDolls::Move(from, to);
  repair = doll->m_hp < 25;
}

void UI_Spinning::ReSet_Game() {
  // The slots are emptied before SetGame, which copies them into the codes and the area; in the
  // other order the old materials would be carried into the new game.
  m_soulSlot = 0;
  m_threadSlot = 0;
  SetGame(0.0f, false, true);
  m_rewardShown = false;
  if (m_rewardIcon) m_rewardIcon->SetActive(false);
  if (m_spinningGauge) m_spinningGauge->Reset();
  if (m_guide) m_guide->Set_Disabled();
  // A run dropped mid-turn leaves no closed hall and no locked strip behind.
  Leave_Area();
  Refresh_Labels();
}

void UI_Spinning::Achivement() {
  const int count = ServerManager::instance()->Get_AchiveCount(kCountKey);
  // Every step reached is sent on each collection, not just a new one, so the same achievement is
  // reported repeatedly.
  for (ACHICVE achieve : Achievements_For(count)) ServerManager::instance()->Acheive(achieve);
}

engine::Routine UI_Spinning::Cor_Stop_AreaMove() {
  // Drops the current input and holds the strip still for the rest of this frame and the next,
  // then unlocks it without checking who else had locked it.
  InputManager::instance()->Reset_Input();
  AreaManager::instance()->MOVEABLE(false);
  co_await engine::WaitEndOfFrame();
  co_await engine::WaitEndOfFrame();
  AreaManager::instance()->MOVEABLE(true);
}

engine::Routine UI_Spinning::Tick() {
  // Leaves the strip as it is for two seconds after a finish, then frees both the strip and this
  // area.
  co_await engine::WaitSeconds(2.0f);
  AreaManager::instance()->MOVEABLE(true);
  if (Area_Spinning* area = AREA()) area->IsMoveable(true);
}

void UI_Spinning::Refresh_Labels() { SpinningLayout::Refresh(this); }

}  // namespace game
