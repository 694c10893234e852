/*
 * Runs the hall on two countdowns: m_fLastTime leads to the next arrival and m_fBuffTime to the
 * end of fever. Awake sets up the seats and reads the saved fever, then Start settles how many
 * seats are in use before loading them. Update counts the fever down first and then, while the
 * hall is open, the arrival, which picks a seat, a kind and perhaps a quest. Starting or ending a
 * fever touches the mode flag, the gauge, the save and the hall screen together, and while it
 * lasts arrivals follow each other faster.
 */
#include "game/hall/Area_Hall.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/DataBaseManager.h"
#include "game/data/TableReader.h"
#include "game/hall/AreaManager.h"
#include "game/hall/CustomerEnterController.h"
#include "game/hall/UI_Hall.h"
#include "game/interior/InteriorManager.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/mainscreen/UI_Main.h"
#include "game/quest/QuestManager.h"
#include "game/story/CutSceneManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {

// Reads "40/" while the gauge is filling and "0/" followed by an end time during a fever.
constexpr const char* kBuffKey = "BuffGauge";
constexpr const char* kAnimalStoryKey = "AnimalCustomerStory";

// The position in this list is the kind's number, so the order has to match Kind: "QuestMan" at
// 12, "Animal_1" at 13. Name and Get_CustomerNum both rely on it.
constexpr std::array<const char*, 17> kKindNames = {
    "customer1", "customer2",  "customer3",  "customer4", "customer5", "customer6",
    "customer7", "customer8",  "customer9",  "customer10", "customer11", "customer12",
    "QuestMan",  "Animal_1",   "Animal_2",   "Animal_3",  "Animal_4"};

// The main screen when the scene has its screen registry; never made here.
UI_Main* LiveMainScreen() {
  engine::GameObject* go = engine::GameObject::Find(UIManager::kTypeName);
  UIManager* ui = go ? go->GetComponent<UIManager>() : nullptr;
  return ui ? ui->UI_MAIN() : nullptr;
}

// An item without an info entry counts as none owned.
int OwnedCount(const std::string& variableName) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(variableName);
  return info ? info->m_iItemCount : 0;
}

// The two parts of "BuffGauge", split at the first "/"; the second is empty without a slash.
std::pair<std::string, std::string> SavedBuff() {
  const std::string value = SaveManager::instance()->Get_GeneralInfo(kBuffKey);
  const size_t slash = value.find('/');
  if (slash == std::string::npos) return {value, ""};
  return {value.substr(0, slash), value.substr(slash + 1)};
}

}  // namespace

std::string Area_Hall::Name(Kind kind) {
  const int index = static_cast<int>(kind);
  return index >= 0 && index < static_cast<int>(kKindNames.size()) ? kKindNames[static_cast<size_t>(index)] : "END";
}

int Area_Hall::Get_CustomerNum(const std::string& name) {
  const std::string wanted = TextUtil::ToLower(name);
  for (size_t i = 0; i < kKindNames.size(); ++i) {
    if (TextUtil::ToLower(kKindNames[i]) == wanted) return static_cast<int>(i);
  }
  return -1;
}

// The -1 of an unknown name becomes 0, which is customer1; use Get_CustomerNum where the two must
// be told apart.
int Area_Hall::ConvertCustomer_StringToInt(const std::string& code) { return std::max(0, Get_CustomerNum(code)); }

// Half a second is added per owned item: 10 of them give 20 + 5 = 25 seconds.
float Area_Hall::FeverDuration() const { return 20.0f + 0.5f * static_cast<float>(OwnedCount("item_buff")); }

void Area_Hall::InitSeats() {
  if (m_seatsInitialized) return;
  UI_Hall* screen = UI();
  bool any = false;
  for (int i = 0; i < m_iMaxCustomerCount; ++i) {
    if (Hall_Customer* seat = m_customers[static_cast<size_t>(i)]) {
      seat->Initialize(this, screen, i);
      any = true;
    }
  }
  // Stays false while no seat has been handed over, so the call in Start tries again; once one
  // seat was set up, later calls do nothing.
  m_seatsInitialized = any;
}

void Area_Hall::Awake() {
  m_fLastTime = m_fFirstCustomer;
  m_isStopBuff = false;
  m_iUseCustomer = m_isHall_Second_Use ? 4 : 2;
  InitSeats();
  m_areaKitchen = AreaManager::instance()->GetComponentInChildren<Area_Kitchen>(true);
  m_fMaxTime = FeverDuration();
  m_buffGauge = Get_BuffGauge();
  m_fBuffTime = Get_BuffTime();
  // A fever whose end time has passed leaves 0 or less here, so the hall starts in normal mode.
  // One still running resumes with the seconds left, while m_fMaxTime keeps the full duration.
  if (m_fBuffTime > 0.0f) {
    m_isBuffMode = true;
    if (UI_Hall* screen = UI()) screen->Start_Pever();
  }
}

void Area_Hall::Start() {
  // A layout that hands the seats over after creation has them set up here.
  InitSeats();
  // Has to come before the loop: it raises m_iUseCustomer from 2 to 4, and the loop loads just the
  // seats in use.
  if (OwnedCount("item_addhall") > 0) Open_SecondHall();
  for (int i = 0; i < m_iUseCustomer; ++i) {
    if (Hall_Customer* seat = m_customers[static_cast<size_t>(i)]) seat->Load_Customer();
  }
}

void Area_Hall::Open_SecondHall() {
  AreaManager::instance()->Open_Area(AreaManager::Area_Flag::Hall_Sceond);
  m_iUseCustomer = 4;
  m_isHall_Second_Use = true;
}

void Area_Hall::Update() {
  Area::Update();
  if (m_isBuffMode && !m_isStopBuff) {
    if (m_fBuffTime > 0.0f) {
      m_fBuffTime -= engine::Time::deltaTime();
    } else if (m_isFirst) {
      End_Pever();
    }
  }
  if (m_isHallOpen) Customer_Check();
}

void Area_Hall::Select_Area() {
  Area::Select_Area();
  if (UI_Main* main = LiveMainScreen()) main->Set_InventoryActive(true);
  InteriorManager::instance()->Refresh(true);
}

void Area_Hall::Customer_Check() {
  // Game time, taken this frame: pausing the game freezes arrivals.
  float speed = TimeManager::instance()->DELTA_TIME_SEPRATE() * m_initTime_signBoard;
  // Until the garden opens, customers come two and a half times as often.
  if (!QuestManager::instance()->CanUseHere(QuestManager::OPEN::HARVEST)) speed *= 2.5f;
  // At a sign board factor of 0 the countdown stands still; at 2 a wait of 28 is used up in 14
  // seconds of game time, before the garden's factor is counted.
  m_fLastTime -= speed;
  if (m_fLastTime >= 0.0f) return;

  std::vector<Hall_Customer*> empty;
  for (int i = 0; i < m_iUseCustomer && i < m_iMaxCustomerCount; ++i) {
    Hall_Customer* seat = m_customers[static_cast<size_t>(i)];
    if (seat && seat->GetCurrentState() == Hall_Customer::State::Empty) empty.push_back(seat);
  }
  // The countdown is not reset here. It stays below zero, so a customer comes on the next check
  // after a seat falls empty.
  if (empty.empty()) return;
  Hall_Customer* seat = empty[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(empty.size())))];

  const int kind = Get_Custmer();
  const bool harvestOpen = AreaManager::instance()->Get_UseAreaIndex(AreaManager::Area_Flag::Tea_Harvest) >= 0;
  // Fever goes before the garden: 5 in fever, otherwise 28 with the harvest area in use and 23
  // without it.
  const float nextWait = m_isBuffMode ? m_fRespawnBuffTime : (harvestOpen ? m_fRespawnTime : m_fRespawnTimeNonHarvest);
  if (kind < 0) {
    // Nobody may enter now: wait a full term rather than asking again every frame.
    m_fLastTime = nextWait;
    engine::Log::Warning("Hall: no customer may enter, arrival skipped");
    return;
  }

  // Quests are handed out only when a customer is about to be seated. The two checks are
  // independent, so one arrival can bring both a main and a repeat quest.
  QuestManager* quests = QuestManager::instance();
  if (quests->Can_Quest()) {
    const std::string code = quests->Get_QuestCode();
    if (!code.empty()) Init_Quest(code, "Main");
  }
  if (quests->Can_RepeatQuest()) {
    const std::string code = quests->Get_RandomQuestCode();
    if (!code.empty()) Init_Quest(code, "Repeat");
  }

  seat->gameObject()->SetActive(true);
  // The drawn kind is passed to Customer_Initialize through this field, so it must be set before
  // that call; it goes back to -1 right after and holds for this arrival alone.
  seat->m_iNextKind = kind;
  seat->Customer_Initialize();
  seat->m_iNextKind = -1;
  m_fLastTime = nextWait;
  engine::Log::Info("Hall: " + Name(static_cast<Kind>(kind)) + " arrives at seat " + std::to_string(seat->m_iIndexNum));
}

int Area_Hall::Get_Custmer() {
  auto seated = [this](int kind) {
    for (int i = 0; i < m_iUseCustomer && i < m_iMaxCustomerCount; ++i) {
      Hall_Customer* seat = m_customers[static_cast<size_t>(i)];
      if (!seat) continue;
      const Hall_Customer::State state = seat->GetCurrentState();
      // A seat in state CLOSE still has a kind but no longer blocks it, so the same kind may be
      // drawn for another seat.
      if (state != Hall_Customer::State::Empty && state != Hall_Customer::State::CLOSE && seat->CUSTOMER_KIND() == kind) {
        return true;
      }
    }
    return false;
  };
  int kind = -1;
  for (int draw = 0; draw < kMaxKindDraws; ++draw) {
    const std::string code = CustomerEnterController::Get_Customer();
    // Checked before the conversion, which would otherwise turn an empty code into 0 and admit
    // customer1.
    if (code.empty()) return -1;
    kind = ConvertCustomer_StringToInt(code);
    if (!seated(kind)) break;
  }
  // With fewer admitted kinds than occupied seats the last draw stands, even if already seated.
  if (kind > static_cast<int>(Kind::QuestMan)) {
    SaveManager* save = SaveManager::instance();
    // The cut scene starts only while this key reads empty, and the flag is saved with it. This
    // happens at the draw, before the customer has taken the seat.
    if (save->Get_GeneralInfo(kAnimalStoryKey).empty()) {
      CutSceneManager::instance()->Initiate_CutScene("AnimalCustomer");
      save->Save_GeneralFlag(kAnimalStoryKey, true);
    }
  }
  return kind;
}

bool Area_Hall::Is_CustomerHere(const std::string& name) const {
  const std::string wanted = TextUtil::ToLower(name);
  for (int i = 0; i < m_iUseCustomer && i < m_iMaxCustomerCount; ++i) {
    Hall_Customer* seat = m_customers[static_cast<size_t>(i)];
    if (seat && !seat->EMPTY() && TextUtil::ToLower(seat->CustomerName()) == wanted) return true;
  }
  return false;
}

void Area_Hall::Init_Quest(const std::string& code, const std::string& type) {
  QuestManager* quests = QuestManager::instance();
  auto it = quests->QuestDataDic().find(code);
  // An unknown code or another owner leaves before the term is started again, so the quest's
  // waiting term stays as it was.
  if (it == quests->QuestDataDic().end() || it->second.owner != "tutoman") return;
  quests->Add_Quest(code);
  if (UI_Main* main = LiveMainScreen()) main->Init_QuestWidget(code, "tutoman");
  if (type == "Main") {
    quests->Init_MainTerm();
  } else if (type == "Repeat") {
    quests->Init_RepeatTerm();
  }
}

void Area_Hall::Increase_Buff(int units) {
  // Only factors strictly between 0 and 1 block the gauge: 0.6 does, while 0, 1 and 2 let it move.
  if ((m_initTime_signBoard > 0.0f && m_initTime_signBoard < 1.0f) || m_isBuffMode) return;
  m_buffGauge += 10 * units;
  if (UI_Hall* screen = UI()) screen->Increase_BuffGauge(units);
  Save_BuffGauge(m_buffGauge, 0.0f);
  // The gauge is not capped at 100: 90 plus 2 units gives 110 and starts the fever just the same.
  if (m_buffGauge < m_MaxbuffGauge) return;

  m_isBuffMode = true;
  m_isFirst = true;
  // Makes the next arrival due at once instead of letting the normal wait run out first.
  m_fLastTime = 0.0f;
  const float duration = FeverDuration();
  // Both take the same value, so the fever begins with its whole time left.
  m_fBuffTime = m_fMaxTime = duration;
  // The save holds 0 and the end time; the gauge in memory stays full until the fever ends.
  Save_BuffGauge(0, duration);
  if (UI_Hall* screen = UI()) screen->Start_Pever();
  TutorialManager::instance()->Start_Tutorial(TutorialManager::STATE::buff, false, true);
  QuestManager::instance()->Check_ClearQuest("MQuest_0034");
  engine::Log::Info("Hall: fever for " + std::to_string(duration) + " s");
}

void Area_Hall::Decrease_Buff(int units) {
  if ((m_initTime_signBoard > 0.0f && m_initTime_signBoard < 1.0f) || m_isBuffMode) return;
  // Stops at 0: a gauge of 10 less 2 units is 0, not -10.
  m_buffGauge = std::max(0, m_buffGauge - 10 * units);
  Save_BuffGauge(m_buffGauge, 0.0f);
  if (UI_Hall* screen = UI()) screen->Decrease_BuffGauge(units);
}

void Area_Hall::Save_BuffGauge(int gauge, float seconds) {
  // An end time is stored rather than the seconds left, so Get_BuffTime can work out the remainder
  // when it is read back.
  const std::string end = seconds > 0.0f ? TimeManager::Calculate_DestTime(seconds) : "";
  SaveManager::instance()->Save_GeneralInfo(kBuffKey, std::to_string(gauge) + "/" + end);
}

int Area_Hall::Get_BuffGauge() const {
  const auto [gauge, end] = SavedBuff();
  if (gauge.empty()) return 0;
  const std::optional<int> value = TableReader::WholeNumber(gauge);
  if (!value) {
    engine::Log::Warning("Hall: saved fever gauge \"" + gauge + "\" is no number, read as 0");
    return 0;
  }
  return *value;
}

float Area_Hall::Get_BuffTime() const {
  const auto [gauge, end] = SavedBuff();
  if (end.empty()) return 0.0f;
  return static_cast<float>(TimeManager::Calculate_TimeDiff(end));
}

void Area_Hall::ReLoad_Buff() {
  m_fMaxTime = FeverDuration();
  m_buffGauge = Get_BuffGauge();
  m_fBuffTime = Get_BuffTime();
  // With no fever time left the mode is not changed, though the gauge and the time have already
  // been replaced by the saved ones.
  if (m_fBuffTime <= 0.0f) return;
  m_isBuffMode = true;
  // Update ends a fever only while this is set, and both ways of ending one clear it.
  m_isFirst = true;
  // Shortens a long wait to the fever's 5 seconds; a countdown already below that is kept.
  m_fLastTime = std::min(m_fLastTime, m_fRespawnBuffTime);
  if (UI_Hall* screen = UI()) screen->Start_Pever();
}

void Area_Hall::End_Pever() {
  m_isBuffMode = false;
  m_fBuffTime = 0.0f;
  m_buffGauge = 0;
  // Nothing after the slash means no fever, so the next Awake or ReLoad_Buff does not bring this
  // one back.
  SaveManager::instance()->Save_GeneralInfo(kBuffKey, "0/");
  if (UI_Hall* screen = UI()) screen->End_Pever();
  m_isFirst = false;
  engine::Log::Info("Hall: fever ended");
}

void Area_Hall::End_Pever_forSlowMode() {
  // With the mode off, Update no longer counts m_fBuffTime down. The saved end time still stands,
  // so ReLoad_Buff can take the fever up again if time remains.
  m_isBuffMode = false;
  if (UI_Hall* screen = UI()) screen->End_Pever();
  m_isFirst = false;
}

void Area_Hall::Set_InteriorMode(bool entering) {
  // The strip is held still while editing, so the player cannot swipe away from the hall.
  AreaManager::instance()->MOVEABLE(!entering);
  if (entering) {
    TimeManager::instance()->Pause();
  } else {
    if (engine::GameObject* go = engine::GameObject::Find(UIManager::kTypeName)) {
      if (UIManager* ui = go->GetComponent<UIManager>()) ui->Set_Active_MainUI(true);
    }
    TimeManager::instance()->Resume();
  }
  const bool shown = !entering;
  Active_UI(shown);
  if (UI_Main* main = LiveMainScreen()) main->Set_InventoryActive(shown);
  // Seat 0 stands in the first hall and seat 3 in the second. Switching the parent takes
  // everything under it along and leaves the seat's own active flag alone.
  for (int seatIndex : {0, 3}) {
    Hall_Customer* seat = m_customers[static_cast<size_t>(seatIndex)];
    if (!seat || !seat->transform()->parent()) continue;
    seat->transform()->parent()->gameObject()->SetActive(shown);
  }
}

void Area_Hall::GetOut_QuestCustomer() {
  for (const engine::Ref<Hall_Customer>& seat : m_customers) {
    // Seats switched off in the scene are passed over; the others go through Change_State, unlike
    // Change_HallCustomerState, which sets the state directly.
    if (seat && seat->IsQuest() && seat->gameObject()->activeInHierarchy()) seat->Change_State(Hall_Customer::State::OUT);
  }
}

void Area_Hall::Refresh_DollCode(const std::string& dollKey) {
  for (const engine::Ref<Hall_Customer>& seat : m_customers) {
    if (seat && seat->gameObject()->activeInHierarchy() && seat->DOLLCODE() == dollKey) {
      seat->Change_State(Hall_Customer::State::OUT);
    }
  }
}

void Area_Hall::AllCustomer_ChangeSkin() {
  for (const engine::Ref<Hall_Customer>& seat : m_customers) {
    if (seat) seat->Load_Customer();
  }
}

void Area_Hall::Change_HallCustomerState(int seatIndex, Hall_Customer::State state) {
  // An index outside 0 to 3 is ignored without a message.
  if (seatIndex < 0 || seatIndex >= m_iMaxCustomerCount) return;
  if (Hall_Customer* seat = m_customers[static_cast<size_t>(seatIndex)]) seat->STATE(state);
}

int Area_Hall::Get_RendomMenu() { return m_areaKitchen ? m_areaKitchen->Get_RendomMenu() : -1; }

std::vector<int> Area_Hall::Get_OrderMenu() {
  if (!m_areaKitchen) return {};
  return m_areaKitchen->Get_OrderMenu();
}

int Area_Hall::Get_RandomMenu(const std::string& customerName) {
  const std::vector<int> teas = DataBaseManager::instance()->Get_CustomerTeaList(TextUtil::ToLower(customerName));
  // The customer's own order gives up after 51 draws; so does this.
  for (int draw = 0; draw < 51 && !teas.empty(); ++draw) {
    const int code = Get_RendomMenu();
    if (std::find(teas.begin(), teas.end(), code) != teas.end()) return code;
  }
  ItemManager::ItemInfo* water = ItemManager::instance()->Get_ItemInfo("Water_1");
  // Gives -1 when the item list has no "Water_1", so the result is not certain to be an item code.
  return water ? water->m_iItemCode : -1;
}

void Area_Hall::HALL_SECOND_USE(bool value) {
  m_isHall_Second_Use = value;
  // Only true changes the seat count; false leaves it as it is. Set before Awake, the flag also
  // decides whether Awake begins with 2 or 4 seats.
  if (value) m_iUseCustomer = 4;
}

UI_Hall* Area_Hall::UI() {
  // Looked up on first use and then kept. Without m_area_UI the result is null and the search is
  // repeated at the next call, which is why callers test it.
  if (!m_UI && m_area_UI) m_UI = m_area_UI->GetComponentInChildren<UI_Hall>(true);
  return m_UI;
}

}  // namespace game
