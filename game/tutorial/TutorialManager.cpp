#include "game/tutorial/TutorialManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/ItemData_Tea.h"
#include "game/core/ItemManager.h"
#include "game/core/JsonManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollShelf.h"
#include "game/doll/SignBoard.h"
#include "game/events/DailyCheckManager.h"
#include "game/events/MiniGameController.h"
#include "game/garden/UI_Harvest.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Hall_Coster.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/Inventory.h"
#include "game/interior/InteriorManager.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/Item_DisplaySlot.h"
#include "game/kitchen/Kitchen_Display.h"
#include "game/mainscreen/Navigation.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupNotice.h"
#include "game/quest/QuestManager.h"
#include "game/store/PackageController.h"
#include "game/store/PopupShopInfo.h"
#include "game/store/StoreManager.h"
#include "game/mainscreen/UI_Main_More.h"
#include "game/widgets/ButtonPopup.h"
#include "game/story/CutSceneManager.h"
#include "game/core/SoundManager.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/story/UI_Book.h"
#include "game/tutorial/TutorialScripts.h"
#include "game/tutorial/TutorialTargets.h"
#include "game/tutorial/TutorialGardenHooks.h"
#include "game/tutorial/TutorialWorkshopHooks.h"
#include "game/tutorial/Tuto_HallCustomer.h"
#include "game/tutorial/Tutorial_UI.h"

namespace game {

namespace {
using OPEN = QuestManager::OPEN;
using STATE = TutorialManager::STATE;
using COND = TutorialManager::TUTO_CONDITION;

constexpr const char* kStateNames[] = {"start",    "shop",      "plant",     "penguin",       "dollmake",
                                       "buff",     "roasting",  "catch_ool", "spinning",      "adventure",
                                       "spinning_help", "dollrepair", "dolldeco", "seatclose"};
constexpr const char* kCategories[] = {"start",    "shop",     "plant", "penguin",   "dollmake",   "buff",     "roasting",
                                       "catch",    "spinning", "adventure", "spinning2", "dollrepair", "dolldeco", "seatclose"};
constexpr int kGroups[] = {0, 1, 2, 12, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1};
constexpr const char* kConditionNames[] = {"CUSTOMER_COME", "FRESH_TEA",        "SELL_ANY_TEA",      "FIRST_BUFF",
                                           "CLEAR_HARVEST", "MAKE_DOLL",        "CATCH_OOL",         "MAKE_FIRST_DREAM",
                                           "MAKE_FIRST_REPAIR", "HALL_EXPAND"};

// The feature whose being open makes a state obsolete; none for start, shop, buff and seatclose.
bool ObsoleteFeature(STATE state, OPEN& feature) {
  switch (state) {
    case STATE::plant: feature = OPEN::HARVEST; return true;
    case STATE::penguin: feature = OPEN::SPECIAL_SHOP; return true;
    case STATE::dollmake: feature = OPEN::MAKE_DOLL; return true;
    case STATE::roasting: feature = OPEN::ROASTING; return true;
    case STATE::catch_ool: feature = OPEN::OOL; return true;
    case STATE::spinning: feature = OPEN::SPINNING; return true;
    case STATE::adventure: feature = OPEN::ADVENTURE; return true;
    case STATE::spinning_help: feature = OPEN::SPINNING; return true;
    case STATE::dollrepair: feature = OPEN::FIX_DOLL; return true;
    case STATE::dolldeco: feature = OPEN::DOLL_DECO; return true;
    default: return false;
  }
}

// What a state's end opens, in order.
std::vector<OPEN> OpenedAtEnd(STATE state) {
  switch (state) {
    case STATE::plant: return {OPEN::HARVEST};
    case STATE::penguin: return {OPEN::SPECIAL_SHOP};
    case STATE::dollmake: return {OPEN::MAKE_DOLL};
    case STATE::roasting: return {OPEN::ROASTING};
    case STATE::catch_ool: return {OPEN::OOL};
    case STATE::spinning: return {OPEN::SPINNING};
    case STATE::adventure: return {OPEN::ADVENTURE, OPEN::HARVEST};
    case STATE::spinning_help: return {OPEN::SPINNING};
    case STATE::dollrepair: return {OPEN::MAKE_DOLL, OPEN::FIX_DOLL};
    case STATE::dolldeco: return {OPEN::DOLL_DECO};
    default: return {};
  }
}

std::string EndCutScene(STATE state) {
  switch (state) {
    case STATE::penguin: return "Penguin";
    case STATE::dollmake: return "WoolenGet";
    case STATE::roasting: return "Roasting";
    case STATE::catch_ool: return "Soul";
    case STATE::spinning: return "Spinning";
    case STATE::adventure: return "BraveTea";
    case STATE::spinning_help: return "Teolsil";
    case STATE::dollrepair: return "Ending";
    default: return {};
  }
}

// The tutorials tried, in order, when a counter is advanced.
std::vector<STATE> TriedBy(COND condition) {
  switch (condition) {
    case COND::CUSTOMER_COME: return {STATE::shop};
    case COND::FRESH_TEA: return {STATE::plant};
    case COND::SELL_ANY_TEA: return {STATE::plant, STATE::penguin, STATE::dollmake, STATE::roasting, STATE::catch_ool};
    case COND::CLEAR_HARVEST: return {STATE::roasting};
    case COND::MAKE_DOLL: return {STATE::catch_ool, STATE::dolldeco};
    case COND::CATCH_OOL: return {STATE::spinning};
    case COND::HALL_EXPAND: return {STATE::seatclose};
    default: return {};
  }
}

bool Open(OPEN feature) { return QuestManager::instance()->CanUseHere(feature); }

Area_Hall* FirstHall() {
  return dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
}

// The sign board and the shelf of the doll-creation area, inactive ones included.
SignBoard* WorkshopSignBoard() {
  Area* workshop = AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create);
  return workshop ? workshop->gameObject()->GetComponentInChildren<SignBoard>(true) : nullptr;
}
DollShelf* WorkshopShelf() {
  auto* workshop = dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
  return workshop ? workshop->Shelf() : nullptr;
}

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// Our pointers are rings of light laid round their targets.
constexpr engine::Vector3 kRing{0.0f, 0.0f, 0.0f};

Kitchen_Display* FirstDisplay() {
  Area_Kitchen* kitchen = Area_Kitchen::Get();
  return kitchen ? kitchen->gameObject()->GetComponentInChildren<Kitchen_Display>(true) : nullptr;
}
}  // namespace

std::string TutorialManager::Name(STATE state) { return kStateNames[static_cast<int>(state)]; }
std::string TutorialManager::Name(TUTO_CONDITION condition) { return kConditionNames[static_cast<int>(condition)]; }
std::string TutorialManager::Category(STATE state) { return kCategories[static_cast<int>(state)]; }
int TutorialManager::Group(STATE state) { return kGroups[static_cast<int>(state)]; }

void TutorialManager::Find_Overlay() {
  if (m_overlay) return;
  if (engine::GameObject* registry = engine::GameObject::Find(UIManager::kTypeName))
    if (Tutorial_UI* overlay = registry->GetComponentInChildren<Tutorial_UI>(true)) Set_Overlay(overlay);
}

void TutorialManager::Awake() {
  GetDataFromJson();
  Get_CurrentCount();
  m_isTuto = false;
}

void TutorialManager::Start() {
  Find_Overlay();
  Get_Data_fromQuestManager();
  for (COND c : {COND::CATCH_OOL, COND::SELL_ANY_TEA, COND::FRESH_TEA, COND::MAKE_DOLL, COND::MAKE_FIRST_DREAM,
                 COND::MAKE_FIRST_REPAIR, COND::CLEAR_HARVEST, COND::CUSTOMER_COME})
    Check_Condition(c, 0, true);
  ItemManager::ItemInfo* addHall = ItemManager::instance()->Get_ItemInfo("item_addhall");
  if (addHall && addHall->m_iItemCount >= 1 && !InteriorManager::instance()->MODE())
    Check_Condition(COND::HALL_EXPAND, 1, true);
}

void TutorialManager::Update() {
  if (Is(STATE::start) && m_index > 11) Kitchen_Watch();
  // The hall has been laid out since the hook asked: its coaster stands where the camera sees it.
  if (m_handTick && Is(STATE::start)) {
    m_handTick = false;
    Hand_TrayTo(TutorialTargets::QuestMan());
  }
  if (Is(STATE::start)) Follow_Targets();
}

// The view glides between areas after a step has pointed: the pointers and the hand keep to their
// targets as they move, so a tap or a drop where they show always lands.
void TutorialManager::Follow_Targets() {
  if (!m_overlay) return;
  for (const Tutorial_UI::Pointed& pointed : std::vector<Tutorial_UI::Pointed>(m_overlay->m_pointed)) {
    if (pointed.group != 0 || !m_overlay->Is_Shown(0, pointed.index)) continue;
    std::optional<engine::Vector3> now = TutorialTargets::Of_Start(pointed.index);
    if (now && engine::Vector3::Distance(*now, pointed.target) > 1.0f) m_overlay->TurnOn_Objs(0, pointed.index, *now, kRing);
  }
  engine::Vector3 from, to;
  if (m_handTarget == HandTarget::None || !m_overlay->HandPath(from, to)) return;
  std::optional<engine::Vector3> end = m_handTarget == HandTarget::Sink ? TutorialTargets::Sink() : TutorialTargets::QuestMan();
  std::optional<engine::Vector3> start = TutorialTargets::TraySlot0();
  if (end && start && (engine::Vector3::Distance(*end, to) > 1.0f || engine::Vector3::Distance(*start, from) > 1.0f))
    m_overlay->Move_Hand(0, *start, *end);
}

// The first tea is brewed from fresh leaves in hot water: one of each stands on the first shelf beside
// the house cup of a new shop (given when the player has none, placed when the shelf lacks it).
void TutorialManager::Prepare_FirstTea() {
  ItemManager* items = ItemManager::instance();
  SaveManager* save = SaveManager::instance();
  std::vector<int> shelf = save->Get_KichenDisplayInfo(0);
  bool changed = false;
  for (const char* code : {"Water_Hot", "Freshtea_Leaf"}) {
    ItemManager::ItemInfo* material = items->Get_ItemInfo(code);
    if (!material) continue;
    if (material->m_iItemCount < 1) items->Add_Item(material, 1);
    if (std::find(shelf.begin(), shelf.end(), material->m_iItemCode) != shelf.end()) continue;
    auto free = std::find(shelf.begin(), shelf.end(), 0);
    if (free == shelf.end()) continue;
    *free = material->m_iItemCode;
    changed = true;
  }
  if (!changed) return;
  save->Save_KichenDisplayInfo(0, shelf);
  if (Kitchen_Display* display = FirstDisplay()) display->Refresh();
}

void TutorialManager::Start_Obj(int index) {
  if (!m_overlay) return;
  if (std::optional<engine::Vector3> target = TutorialTargets::Of_Start(index)) {
    m_overlay->TurnOn_Objs(0, index, *target, kRing);
    return;
  }
  m_overlay->TurnOn_Objs(0, index);
  // The frames ring what the step talks about without asking for a tap: 6 the tray, 8 the shelf's cup.
  std::optional<engine::Vector3> frame = index == 6 ? TutorialTargets::TraySlot0() : index == 8 ? TutorialTargets::DisplayCup() : std::nullopt;
  if (frame) m_overlay->Place_Obj(0, index, *frame);
}

void TutorialManager::Hand_TrayTo(std::optional<engine::Vector3> to) {
  std::optional<engine::Vector3> from = TutorialTargets::TraySlot0();
  if (m_overlay && from && to) m_overlay->Move_Hand(Group(m_state), *from, *to);
}

void TutorialManager::GetDataFromJson() {
  m_tutorialDataDict.clear();
  const std::string table =
      "JsonTutorialData_" + LanguageManager::Name(LanguageManager::instance()->CURRENT_LANGUAGE()) + ".json";
  JsonNode root = JsonManager::instance()->Get_JsonData(table, true);
  for (int s = 0; s < kStateCount; ++s) m_tutorialDataDict[static_cast<STATE>(s)];
  if (root.IsNull()) {
    engine::Log::Error("TutorialManager: the table " + table + " is missing; no tutorial can start");
    return;
  }
  for (const std::string& key : root.Keys()) {
    const JsonNode& row = root[key];
    TutorialDataData data;
    data.code = row["Code"].Value();
    data.category = row["Category"].Value();
    data.talk = row["Talk"].Value();
    data.place = row["Place"].Value();
    data.delay = row["Delay"].Value();
    data.context = row["Context"].Value();
    data.note = row["Note"].Value();
    for (int s = 0; s < kStateCount; ++s) {
      if (data.category != kCategories[s]) continue;
      auto& rows = m_tutorialDataDict[static_cast<STATE>(s)];
      bool seen = false;
      for (const auto& r : rows) seen = seen || r.code == data.code;
      if (!seen) rows.push_back(data);
    }
  }
}

std::vector<TutorialManager::TutorialDataData> TutorialManager::Rows(STATE state) const {
  auto it = m_tutorialDataDict.find(state);
  return it == m_tutorialDataDict.end() ? std::vector<TutorialDataData>{} : it->second;
}

int TutorialManager::Get_ConditionCount_fromSaveData(COND condition) {
  SaveManager* save = SaveManager::instance();
  const std::string key = "forTuto_" + Name(condition);
  const std::string text = save->Get_GeneralInfo(key);
  if (text.empty()) return 0;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::Log::Error("TutorialManager: the counter " + key + " holds '" + text + "'; read as 0");
    save->Save_GeneralInfo(key, "0");
    return 0;
  }
  save->Save_GeneralInfo(key, std::to_string(value));
  return value;
}

void TutorialManager::Get_CurrentCount() {
  for (int c = 0; c < kConditionCount; ++c) m_currentConditionCount[c] = Get_ConditionCount_fromSaveData(static_cast<COND>(c));
  SaveManager* save = SaveManager::instance();
  for (int s = 0; s < kStateCount; ++s) {
    m_tutorialCanStart[s] = save->Get_GeneralInfo(Name(static_cast<STATE>(s)) + "_Play").empty();
    if (!m_tutorialCanStart[s]) Destroy_Objects(static_cast<STATE>(s));
  }
  m_loaded = true;
}

bool TutorialManager::Check_TutoCondition_withData(STATE state) const {
  if (state == STATE::start) return SaveManager::instance()->Get_GeneralInfo("Tuto").empty();
  if (state == STATE::shop) return SaveManager::instance()->CanDisplay_HowTo(SaveManager::AREA::TEA_SHOP);
  OPEN feature;
  if (ObsoleteFeature(state, feature)) return !Open(feature);
  return true;
}

void TutorialManager::Get_Data_fromQuestManager() {
  for (int s = 0; s < kStateCount; ++s) {
    const STATE state = static_cast<STATE>(s);
    if (!m_tutorialCanStart[s] || Check_TutoCondition_withData(state)) continue;
    if (state == STATE::start) ServerManager::instance()->Acheive(AchieveController::ACHICVE::TUTORIAL_CLEAR);
    m_tutorialCanStart[s] = false;
    Destroy_Objects(state);
  }
}

void TutorialManager::Check_Condition(COND condition, int count, bool tutoRightNow) {
  engine::Recorder::Record("TutorialManager", "Check_Condition",
                           engine::Recorder::Join({std::to_string(static_cast<int>(condition)), std::to_string(count),
                                                   engine::Recorder::Flag(tutoRightNow)}));
  int& counter = m_currentConditionCount[static_cast<int>(condition)];
  counter += count;
  const int cap = condition == COND::CUSTOMER_COME ? 3 : 18;
  if (counter <= cap) SaveManager::instance()->Save_GeneralInfo("forTuto_" + Name(condition), std::to_string(counter));
  if (!tutoRightNow) return;
  for (STATE state : TriedBy(condition)) Start_Tutorial(state, false, false);
}

bool TutorialManager::Check_TutoCondition(STATE state, bool isSpinnArea) const {
  const int s = static_cast<int>(state);
  if (s < 0 || s >= kStateCount || !m_tutorialCanStart[s]) return false;
  auto count = [this](COND c) { return Get_ConditionCount(c); };
  switch (state) {
    case STATE::start: return SaveManager::instance()->Get_GeneralInfo("Tuto").empty();
    case STATE::shop:
      return SaveManager::instance()->CanDisplay_HowTo(SaveManager::AREA::TEA_SHOP) && !Can_Start_Tuto(STATE::start) &&
             count(COND::CUSTOMER_COME) >= 3;
    case STATE::plant: return !Open(OPEN::HARVEST) && count(COND::SELL_ANY_TEA) >= 10;
    case STATE::penguin:
      return !Open(OPEN::SPECIAL_SHOP) && !Can_Start_Tuto(STATE::plant) && count(COND::SELL_ANY_TEA) >= 15;
    case STATE::dollmake:
      return !Open(OPEN::MAKE_DOLL) && !Can_Start_Tuto(STATE::plant) && count(COND::SELL_ANY_TEA) >= 19;
    case STATE::buff: return true;
    case STATE::roasting:
      return !Open(OPEN::ROASTING) && count(COND::CLEAR_HARVEST) >= 10 && count(COND::SELL_ANY_TEA) >= 23;
    case STATE::catch_ool: return !Open(OPEN::OOL) && count(COND::MAKE_DOLL) >= 3 && count(COND::SELL_ANY_TEA) >= 10;
    case STATE::spinning: return !Open(OPEN::SPINNING) && count(COND::CATCH_OOL) >= 5;
    case STATE::adventure: return !Open(OPEN::ADVENTURE) && count(COND::MAKE_FIRST_DREAM) >= 1;
    case STATE::spinning_help: {
      if (!isSpinnArea || Can_Start_Tuto(STATE::adventure)) return false;
      DollShelf* shelf = WorkshopShelf();
      return shelf && shelf->Get_DollCount_Special() >= 1;
    }
    case STATE::dollrepair: return !Open(OPEN::FIX_DOLL) && count(COND::MAKE_FIRST_REPAIR) >= 1;
    case STATE::dolldeco: return !Open(OPEN::DOLL_DECO) && count(COND::MAKE_DOLL) >= 5;
    case STATE::seatclose: return true;
  }
  return false;
}

bool TutorialManager::Clear_AllTuto() const {
  for (int s = 0; s < kStateCount; ++s)
    if (m_tutorialCanStart[s] && Check_TutoCondition_withData(static_cast<STATE>(s))) return false;
  return true;
}

bool TutorialManager::IsClear(const std::string& name) {
  if (!m_loaded) Get_CurrentCount();
  for (int s = 0; s < kStateCount; ++s) {
    const STATE state = static_cast<STATE>(s);
    if (state == STATE::shop || state == STATE::buff || state == STATE::seatclose) continue;
    if (name == kCategories[s]) return !m_tutorialCanStart[s];
  }
  return false;
}

void TutorialManager::Set_Overlay(Tutorial_UI* overlay) {
  m_overlay = overlay;
  for (int s = 0; s < kStateCount; ++s)
    if (!m_tutorialCanStart[s]) Destroy_Objects(static_cast<STATE>(s));
}

void TutorialManager::Destroy_Objects(STATE state) {
  if (m_overlay) m_overlay->Destroy_Group(Group(state));
}

bool TutorialManager::Start_Tutorial(STATE state, bool isSpinnArea, bool isImmidiately) {
  engine::Recorder::Record("TutorialManager", "Start_Tutorial", std::to_string(static_cast<int>(state)));
  if (InteriorManager::instance()->MODE()) return false;
  if (MiniGameController::instance()->Is_UI_Open()) return false;
  if (!Check_TutoCondition(state, isSpinnArea)) return false;
  if (m_isTuto && !isImmidiately) return false;
  const auto& rows = m_tutorialDataDict[state];
  if (rows.empty()) {
    engine::Log::Error("TutorialManager: no rows for the tutorial " + Name(state));
    return false;
  }
  gameObject()->SetActive(true);
  Find_Overlay();
  Set_PlayTutoMode();
  m_index = 0;
  m_state = state;
  m_startEnded = false;
  Set_CurrentData();
  engine::Recorder::Record("TutorialManager", "Started", std::to_string(static_cast<int>(state)));
  engine::Log::Info("TutorialManager: " + Name(state) + " starts");
  if (m_overlay) {
    m_overlay->Set_Title(m_currentTutoData[0].context, [this] { Start_Tutorial(); });
  } else {
    engine::Log::Error("TutorialManager: no overlay to show " + Name(state));
  }
  m_index = 1;
  if (state == STATE::start) AreaManager::instance()->Change_Area(AreaManager::Area_Flag::Hall_First);
  return true;
}

void TutorialManager::Set_CurrentData() { m_currentTutoData = m_tutorialDataDict[m_state]; }

void TutorialManager::Set_PlayTutoMode() {
  if (m_overlay) SetActive(m_overlay->m_questMan_object(), false);
  Area_Hall* hall = FirstHall();
  if (hall) {
    hall->HALL_OPEN(false);
    hall->Set_HallTime(0.0f);
    hall->Stop_Buff();
  }
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (main) {
    SetActive(main->m_optionUI.get(), false);
    SetActive(main->m_noteUI.get(), false);
    SetActive(main->m_adventureUI.get(), false);
  }
  StoreManager::instance()->Close_AllShopUI();
  if (hall) {
    for (auto& customer : hall->m_customers) {
      if (!customer) continue;
      customer->Save_Customer();
      customer->CheckAndChangeDirty_forTuto();
      customer->Set_Empty();
      customer->Init_forStory();
      customer->gameObject()->SetActive(false);
      customer->IsDoingStory(true);
    }
  }
  if (main) {
    main->TurnOff_MainUI_forTuto();
    main->TurnOff_Yarnbowl();
    if (main->m_navigation) main->m_navigation->gameObject()->SetActive(false);
  }
  PopupManager::instance()->OnClick_RightBox();
  if (m_overlay) m_overlay->Show_Buttons(true, true);
  m_isTuto = true;
}

void TutorialManager::Save_Tuto(STATE state) {
  m_tutorialCanStart[static_cast<int>(state)] = false;
  SaveManager::instance()->Save_GeneralInfo(Name(state) + "_Play", "True");
}

void TutorialManager::Save_Area(STATE state) {
  for (OPEN feature : OpenedAtEnd(state)) QuestManager::instance()->Open_Area_byType(feature);
}

bool TutorialManager::Can_Take_Tuto(STATE state) {
  // spinning_help shares the grant of spinning.
  const STATE keyState = state == STATE::spinning_help ? STATE::spinning : state;
  SaveManager* save = SaveManager::instance();
  const std::string key = Name(keyState) + "_Take";
  if (!save->Get_GeneralInfo(key).empty()) return false;
  save->Save_GeneralInfo(key, "True");
  return true;
}

void TutorialManager::Grant(STATE state) {
  if (!Can_Take_Tuto(state)) return;
  ItemManager* items = ItemManager::instance();
  PopupManager* popups = PopupManager::instance();
  auto add = [items](const char* code, int count) {
    if (ItemManager::ItemInfo* info = items->Get_ItemInfo(code)) items->Add_Item(info, count);
  };
  auto dollarCode = [items] {
    ItemManager::ItemInfo* dollar = items->Get_ItemInfo("Dollar");
    return dollar ? dollar->m_iItemCode : 0;
  };
  switch (state) {
    case STATE::start:
      popups->Initiate_GettingPopup("toast_0032", "toast_0128", dollarCode(), PopupNotice::POPUP_TYPE::NORMAL);
      items->Dollar(items->Dollar() + 10000);
      if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast("Dollar", 10000);
      break;
    case STATE::shop:
      popups->Initiate_GettingPopup("system_0344", "toast_0187", dollarCode(), PopupNotice::POPUP_TYPE::NORMAL);
      items->Dollar(items->Dollar() + 7000);
      engine::Recorder::Record("Analytics", "act_newbie_completingtutorial");
      if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast("Dollar", 7000);
      break;
    case STATE::plant:
      for (const char* code : {"Pot_S_1", "TeaTree_Seed", "Dirt1", "item_timer1", "item_supplement1"}) add(code, 1);
      break;
    case STATE::dollmake:
      for (const char* code : {"paper_head_3", "paper_body_3", "paper_ear_3", "paper_leg_3", "paper_tail_3"}) add(code, 1);
      add("thread_3", 5);
      add("Cotton", 5);
      add("item_dolllocker", 1);
      break;
    case STATE::spinning:
    case STATE::spinning_help:
      add("thread_1", 1);
      add("Soul_Saddy", 1);
      break;
    default: break;
  }
}

void TutorialManager::Set_EndTutoMode() {
  if (m_overlay) {
    SetActive(m_overlay->m_questMan_object(), false);
    m_overlay->Hide_Title();
  }
  Save_Tuto(m_state);
  Save_Area(m_state);
  Area_Hall* hall = FirstHall();
  if (hall) hall->Restart_Buff();
  if (m_state == STATE::start) {
    if (hall && !hall->m_customers.empty() && hall->m_customers[0] && hall->m_customers[0]->m_coster) {
      Hall_Coster* coster = hall->m_customers[0]->m_coster.get();
      coster->Set_Clean();
      coster->Initialize(hall->m_customers[0].get());
    }
    End_Start();
  } else if (const std::string cut = EndCutScene(m_state); !cut.empty()) {
    CutSceneManager::instance()->Initiate_CutScene(cut);
  }
  if (hall) {
    for (auto& customer : hall->m_customers) {
      if (!customer) continue;
      customer->IsDoingStory(false);
      customer->gameObject()->SetActive(false);
      customer->Set_Empty();
      customer->Load_Customer();
    }
  }
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (main) {
    main->TurnOn_MainUI_forTuto();
    if (main->m_navigation) main->m_navigation->gameObject()->SetActive(true);
  }
  // The first tutorial's end has just opened the shop with the board (and said so): once is enough.
  if (m_state != STATE::start)
    if (SignBoard* board = WorkshopSignBoard()) board->Set_Re();
  if (m_overlay) {
    m_overlay->Show_Buttons(false, false);
    m_overlay->Hide_Characters();
    m_overlay->Clear_Chat();
    m_overlay->Clear_Objects();
    m_overlay->Clear_Chat_head(true);
    m_overlay->gameObject()->SetActive(false);
  }
  m_isTuto = false;
  AreaManager::instance()->MOVEABLE(true);
  PackageController::instance()->Set_Times(PackageController::TYPE::TUTO);
  // Entering tutorial mode leaves the time scale alone, so leaving it has nothing to resume: a
  // resume here would end a pause that a popup or the title holds.
  engine::Recorder::Record("TutorialManager", "End", Name(m_state));
  engine::Log::Info("TutorialManager: " + Name(m_state) + " ends");
}

void TutorialManager::End_Start() {
  // It is reached both from the last step and from the end of tutorial mode: its cut-scene, toast
  // and check-in popup show once.
  if (m_startEnded) return;
  m_startEnded = true;
  SaveManager::instance()->Save_GeneralInfo("Tuto", "True");
  ServerManager::instance()->Acheive(AchieveController::ACHICVE::TUTORIAL_CLEAR);
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (main) {
    if (main->m_navigation) main->m_navigation->gameObject()->SetActive(true);
    main->TurnOn_MainUI_forTuto();
  }
  AreaManager* areas = AreaManager::instance();
  areas->Refresh_Area();
  for (auto flag : {AreaManager::Area_Flag::Doll_Create, AreaManager::Area_Flag::Hall_First,
                    AreaManager::Area_Flag::Kitchen, AreaManager::Area_Flag::Title})
    areas->Open_Area(flag);
  areas->MOVEABLE(true);
  if (SignBoard* board = WorkshopSignBoard()) board->Play();
  CutSceneManager::instance()->Initiate_CutScene("FirstEncounter");
  DailyCheckManager::instance()->Display_DailyCheckPopup();
}

void TutorialManager::ClearTutorial() {
  Grant(STATE::start);
  ServerManager::instance()->Acheive(AchieveController::ACHICVE::TUTORIAL_CLEAR);
  End_Start();
}

void TutorialManager::OnClick_Skip() {
  if (!m_isTuto) return;
  const std::string code = m_state == STATE::start ? "simplepopup49" : "simplepopup57";
  if (!PopupManager::instance()->Initiate_SimplePopup(code, [this] { Skip(); }, nullptr, "Icon", "", 0, "")) Skip();
}

void TutorialManager::Skip() {
  if (!m_isTuto) return;
  if (m_state == STATE::start) engine::Recorder::Record("Analytics", "TutoSkip", "TutoHurdleSkip");
  Set_EndTutoMode();
}

void TutorialManager::Start_Tutorial() {
  if (!m_isTuto) return;
  Start_Script();
}

void TutorialManager::Play_Tutorial() {
  if (!m_isTuto || m_index < 0 || m_index >= static_cast<int>(m_currentTutoData.size())) return;
  const TutorialDataData row = m_currentTutoData[m_index];
  if (row.talk == "fin") {
    if (m_state == STATE::start) {
      ServerManager::instance()->Acheive(AchieveController::ACHICVE::TUTORIAL_CLEAR);
      ClearTutorial();
      Set_EndTutoMode();
      AreaManager::instance()->Change_Area(AreaManager::Area_Flag::Hall_First);
    } else {
      Save_Area(m_state);
      Set_EndTutoMode();
      if (m_state == STATE::plant)
        if (SignBoard* board = WorkshopSignBoard()) board->Play();
    }
    return;
  }
  if (m_state == STATE::start) {
    Play_Script_Start(row);
  } else if (m_state == STATE::shop) {
    Play_Script_Shop(row);
  } else {
    Play_Script_Plain(row);
  }
}

// The shop tutorial: the shop button, the shop entry of its menu, buying a coffee, then the bag.
void TutorialManager::Play_Script_Shop(const TutorialDataData& row) {
  Tutorial_UI* ui = m_overlay;
  UI_Main* main = UIManager::instance()->UI_MAIN();
  StoreManager* store = StoreManager::instance();
  auto point = [ui](int index, engine::GameObject* target) {
    if (!ui) return;
    ui->Clear_Group(1);
    if (target) ui->Point_At(1, index, target);
  };
  switch (m_index) {
    case 2:
    case 4:
      if (ui) ui->Clear_Chat();
      if (m_index == 4) {
        if (ui) ui->Show_Buttons(false, true);
        point(0, main ? main->m_btnSpecial.get() : nullptr);
      }
      break;
    case 6:
      if (ui) ui->Show_Buttons(false, true);
      point(2, BuyButton());
      break;
    case 7:
      if (ui) ui->Clear_Chat();
      store->Close_Shop();
      break;
    case 8:
      if (main && main->m_more) main->m_more->OnClick_More();
      if (ui) {
        ui->Clear_Chat_head(true);
        ui->Clear_Chat();
      }
      // Our menu keeps the bag as its third entry; the next step opens it.
      point(1, MoreEntry(2));
      break;
    case 9:
      if (ui) {
        ui->Clear_Chat();
        ui->Show_Buttons(true, true);
        ui->Clear_Group(1);
      }
      break;
    case 10:
    case 11:
      if (ui) {
        if (m_index == 10) ui->Clear_Chat(); else ui->Clear_Chat_head(true);
        ui->Show_Buttons(true, true);
        ui->Clear_Group(1);
      }
      break;
    case 12:
      if (ui) ui->Clear_Group(1);
      store->Close_Bag();
      break;
    default: break;
  }
  Show_Row(row);
}

engine::GameObject* TutorialManager::MoreEntry(int index) {
  engine::GameObject* menu = engine::GameObject::Find("MoreButtons");
  if (!menu) return nullptr;
  const auto& entries = menu->transform()->children();
  return index >= 0 && index < static_cast<int>(entries.size()) ? entries[index]->gameObject() : nullptr;
}

engine::GameObject* TutorialManager::BuyButton() {
  engine::GameObject* shop = StoreManager::instance()->m_storePopup.get();
  PopupShopInfo* info = shop ? shop->GetComponentInChildren<PopupShopInfo>(true) : nullptr;
  return info && info->m_button ? info->m_button->gameObject() : nullptr;
}

void TutorialManager::Show_Row(const TutorialDataData& row) {
  if (m_overlay) {
    int place = 0;
    auto [end, ec] = std::from_chars(row.place.data(), row.place.data() + row.place.size(), place);
    if (ec == std::errc() && end == row.place.data() + row.place.size()) {
      m_overlay->Init_Chat(place, row.talk, row.context, row.delay);
    } else {
      const size_t comma = row.talk.find(',');
      const std::string speaker = row.talk.substr(0, comma);
      const std::string animation = comma == std::string::npos ? "" : row.talk.substr(comma + 1);
      m_overlay->Clear_Chat_head(true);
      m_overlay->Init_Character(row.place, speaker, animation, row.context);
    }
  }
  m_index += 1;
  engine::Log::Info("TutorialManager: " + Name(m_state) + " step " + std::to_string(m_index));
}

void TutorialManager::Start_Script() {
  AreaManager* areas = AreaManager::instance();
  const int group = Group(m_state);
  if (m_overlay && group >= 0) m_overlay->Show_Group(group);
  switch (m_state) {
    case STATE::start: {
      CutSceneManager::instance()->Initiate_CutScene("Opening");
      if (Inventory* tray = Inventory::Find()) {
        for (int slot = 0; slot < 4; ++slot) {
          tray->Select_Item(slot, true);
          tray->Select_Empty();
        }
        ItemManager* items = ItemManager::instance();
        ItemManager::ItemInfo* water = items->Get_ItemInfo("Water_1");
        // The house cup every new shop owns.
        ItemManager::ItemInfo* cup = items->Get_ItemInfo("Cup_Basic");
        if (water && cup) tray->Inventory_Add(ItemData_Tea(water->m_iItemCode, cup->m_iItemCode), ItemManager::CATEGORY::Tea);
      }
      Prepare_FirstTea();
      if (UI_Kitchen* kitchen = UIManager::instance()->UI_KITCHEN()) kitchen->Reset_Manufactort();
      break;
    }
    case STATE::shop: areas->Change_Area(AreaManager::Area_Flag::Hall_First); break;
    case STATE::plant:
      areas->Open_Area(AreaManager::Area_Flag::Tea_Harvest);
      areas->Change_Area(AreaManager::Area_Flag::Tea_Harvest);
      break;
    case STATE::penguin: QuestManager::instance()->Open_Somthing(OPEN::SPECIAL_SHOP); areas->Change_Area(AreaManager::Area_Flag::Hall_First); break;
    case STATE::dollmake:
      QuestManager::instance()->Open_Somthing(OPEN::MAKE_DOLL);
      areas->Change_Area(AreaManager::Area_Flag::Doll_Create);
      Grant(STATE::dollmake);
      break;
    case STATE::buff: areas->Change_Area(AreaManager::Area_Flag::Hall_First); break;
    case STATE::roasting:
      areas->Open_Area(AreaManager::Area_Flag::Tea_Roasting);
      areas->Change_Area(AreaManager::Area_Flag::Tea_Roasting);
      break;
    case STATE::catch_ool: QuestManager::instance()->Open_Somthing(OPEN::OOL); areas->Change_Area(AreaManager::Area_Flag::Hall_First); break;
    case STATE::spinning:
    case STATE::spinning_help:
      QuestManager::instance()->Open_Somthing(OPEN::SPINNING);
      areas->Change_Area(AreaManager::Area_Flag::Doll_Spnning);
      Grant(m_state);
      break;
    case STATE::adventure:
      QuestManager::instance()->Open_Somthing(OPEN::HARVEST);
      QuestManager::instance()->Open_Somthing(OPEN::ADVENTURE);
      areas->Open_Area(AreaManager::Area_Flag::Tea_Harvest);
      areas->Change_Area(AreaManager::Area_Flag::Tea_Harvest);
      break;
    case STATE::dollrepair: QuestManager::instance()->Open_Somthing(OPEN::FIX_DOLL); areas->Change_Area(AreaManager::Area_Flag::Doll_Create); break;
    case STATE::dolldeco: QuestManager::instance()->Open_Somthing(OPEN::DOLL_DECO); areas->Change_Area(AreaManager::Area_Flag::Doll_Create); break;
    case STATE::seatclose: areas->Change_Area(AreaManager::Area_Flag::Hall_First); break;
  }
  if (m_state != STATE::start) areas->MOVEABLE(false);
  Play_Tutorial();
}

void TutorialManager::Play_Script_Start(const TutorialDataData& row) {
  Tutorial_UI* ui = m_overlay;
  switch (m_index) {
    case 4:
      if (ui) ui->Clear_Chat();
      break;
    case 6:
      if (ui) {
        ui->Show_Buttons(false, true);
        SetActive(ui->m_questMan_object(), true);
        SetActive(ui->m_character_L.get(), false);
        Start_Obj(6);
        // The tray's drop is taken by him, standing over his coaster.
        Hand_TrayTo(TutorialTargets::QuestMan());
        m_handTarget = HandTarget::QuestMan;
        ui->Clear_Chat();
      }
      AreaManager::instance()->MOVEABLE(false);
      break;
    case 15:
      if (ui) {
        ui->Show_Buttons(false, true);
        ui->Clear_Group(0);
        Start_Obj(1);
        Start_Obj(6);
      }
      break;
    case 22:
      if (ui) {
        ui->Clear_Group(0);
        if (std::optional<engine::Vector3> book = TutorialTargets::BookButton())
          ui->TurnOn_Objs(0, 5, *book, kRing);
        ui->Show_Buttons(false, true);
      }
      break;
    case 25:
      if (UI_Main* main = UIManager::instance()->UI_MAIN()) SetActive(main->m_noteUI.get(), false);
      break;
    default: break;
  }
  Show_Row(row);
}

void TutorialManager::Play_Script_Plain(const TutorialDataData& row) {
  if (!TutorialScripts::Before_Row(*this)) return;
  Show_Row(row);
  TutorialScripts::After_Row(*this);
}

void TutorialManager::Kitchen_Watch() {
  if (!m_watchKitchen) return;
  Kitchen_Display* display = FirstDisplay();
  if (!display) return;
  // Our shelf is laid out by what the shop owns, so the cup, the leaves and the water are known by
  // what their slots hold rather than by slot number.
  auto used = [display](auto test) {
    for (auto& slot : display->m_displayItems)
      if (slot && slot->USED() && slot->ITEM_INFO() && test(*slot->ITEM_INFO())) return true;
    return false;
  };
  auto isCup = [](const ItemManager::ItemInfo& info) { return info.m_strCategory == "Cup"; };
  auto isLeaf = [](const ItemManager::ItemInfo& info) { return info.m_strVariableName == "Freshtea_Leaf"; };
  auto isWater = [](const ItemManager::ItemInfo& info) { return info.m_strVariableName == "Water_Hot"; };
  if (!m_isFirst_cup) {
    if (!used(isCup)) return;
    m_isFirst_cup = true;
    Play_Tutorial();
    if (m_overlay) {
      m_overlay->Clear_Group(0);
      for (int obj : {2, 3, 8}) Start_Obj(obj);
    }
    return;
  }
  // Each of the two taken leaves its pointer on the other one still to take.
  if (!m_isFirst_leaf && used(isLeaf)) {
    m_isFirst_leaf = true;
    if (m_overlay) m_overlay->Clear_Group(0);
    Start_Obj(8);
    if (!m_isFirst_water) Start_Obj(3);
  }
  if (!m_isFirst_water && used(isWater)) {
    m_isFirst_water = true;
    if (m_overlay) m_overlay->Clear_Group(0);
    Start_Obj(8);
    if (!m_isFirst_leaf) Start_Obj(2);
  }
  if (m_isFirst_leaf && m_isFirst_water && !m_isFirst_cooking) {
    m_isFirst_cooking = true;
    if (m_overlay) m_overlay->Clear_Group(0);
    Start_Obj(4);
    Play_Tutorial();
  }
}

// ---- hooks ----

void TutorialManager::Clear_Hand_start() {
  if (!Is(STATE::start) || !m_overlay) return;
  m_overlay->Clear_Group(0);
  Start_Obj(6);
}

void TutorialManager::Serve_Menu_2() {
  if (!Is(STATE::start) || m_index <= 18) return;
  if (m_overlay) m_overlay->Clear_Chat_head(true);
  ItemManager* items = ItemManager::instance();
  SaveManager* save = SaveManager::instance();
  Area_Kitchen* kitchen = Area_Kitchen::Get();
  if (ItemManager::ItemInfo* tea = items->Get_ItemInfo("FreshLeaf_1"); tea && kitchen) {
    const int book = kitchen->Get_Recipe_BookCode(tea->m_iItemCode);
    if (book > 0 && !save->Book_Contain("Tea", book)) {
      PopupManager::instance()->Initiate_GettingPopup("system_0025", "toast_0034", tea->m_iItemCode, PopupNotice::POPUP_TYPE::TEA,
                                                      {"cup_back", "cup_top", tea->m_strMainSpriteName, "cup_0"});
      UIManager::instance()->SetActive_NewIcon_inNote(BookType::ITEM, true, tea->m_iItemCode);
      save->Save_BookInfo("Tea", book);
    }
  }
  Start_Obj(6);
  if (m_index < static_cast<int>(m_currentTutoData.size()) && m_overlay)
    m_overlay->Init_Character_forQuestMan(m_currentTutoData[m_index].context);
  m_index += 1;
}

void TutorialManager::After_Drink() {
  if (!Is(STATE::start) || m_index <= 18) return;
  if (m_overlay) {
    m_overlay->Clear_Chat();
    m_overlay->TurnOn_Objs(0, 6);
    m_overlay->Clear_Chat_head(true);
  }
  Play_Tutorial();
  if (m_overlay) m_overlay->Show_Buttons(true, true);
}

void TutorialManager::Get_Dirty() {
  if (!Is(STATE::start) || m_index >= 11) return;
  if (m_overlay) {
    m_overlay->Clear_Chat();
    m_overlay->Clear_Group(0);
  }
  Play_Tutorial();
  Start_Obj(6);
  Start_Obj(0);
}

void TutorialManager::Take_Dirty_toKitchen() {
  engine::Recorder::Record("TutorialManager", "Take_Dirty_toKitchen");
  if (!m_isTuto) return;
  if (m_overlay) {
    m_overlay->Clear_Chat();
    m_overlay->Clear_Group(0);
  }
  Start_Obj(6);
  AreaManager* areas = AreaManager::instance();
  areas->Set_Area(AreaManager::Area_Flag::Title, false);
  areas->Set_Area(AreaManager::Area_Flag::Doll_Create, false);
  areas->Refresh_Area();
  areas->MOVEABLE(true);
  areas->Change_Area(AreaManager::Area_Flag::Hall_First);
  areas->MOVEABLE(true);
  m_watchKitchen = true;
  if (m_overlay) m_overlay->Show_GuideArea();
}

void TutorialManager::GotoKitchen() {
  if (!Is(STATE::start) || m_index < 6 || m_index > 10) return;
  if (m_overlay) {
    m_overlay->Clear_Chat();
    m_overlay->Clear_Group(0);
  }
  Start_Obj(7);
  // The hand ends on the sink, which takes the cup; the wash button beside it waits out this step.
  Hand_TrayTo(TutorialTargets::Sink());
  m_handTarget = HandTarget::Sink;
  AreaManager::instance()->MOVEABLE(false);
  Play_Tutorial();
}

void TutorialManager::After_Wash() {
  engine::Recorder::Record("TutorialManager", "After_Wash");
  if (!m_isTuto || m_state != STATE::start) return;
  if (m_overlay) {
    m_overlay->Clear_Chat();
    m_overlay->Clear_Group(0);
  }
  if (m_index <= 6) return;
  Start_Obj(6);
  if (m_overlay) m_overlay->Show_Buttons(true, true);
  Play_Tutorial();
}

void TutorialManager::OnClick_Cooking() {
  if (!Is(STATE::start) || m_index <= 17) return;
  if (m_overlay) m_overlay->Clear_Group(0);
  Start_Obj(6);
  AreaManager::instance()->MOVEABLE(true);
  Play_Tutorial();
  AnalyticsManager::instance()->Analytics("act_newbie_makefreshleaftea", "");
  if (m_overlay) m_overlay->Show_GuideArea();
}

void TutorialManager::GoBack_Hall() {
  engine::Recorder::Record("TutorialManager", "GoBack_Hall");
  if (!Is(STATE::start) || m_index <= 18) return;
  if (m_overlay) {
    m_overlay->Show_Buttons(false, true);
    m_overlay->Clear_Group(0);
    Start_Obj(6);
    m_overlay->Clear_Chat();
    if (engine::GameObject* man = m_overlay->m_questMan_object()) {
      // Shown again he waits afresh; already shown, he is set back to waiting.
      if (man->activeSelf()) m_overlay->m_questMan->Tuto_Change_State(Hall_Customer::State::WAIT);
      man->SetActive(true);
    }
  }
  AreaManager::instance()->MOVEABLE(false);
  m_handTick = true;
  m_handTarget = HandTarget::QuestMan;
}

void TutorialManager::OnClick_Note() {
  if (!m_isTuto) return;
  if (m_overlay) {
    m_overlay->Clear_Chat();
    m_overlay->Clear_Chat_head(true);
    m_overlay->Clear_Group(0);
    SetActive(m_overlay->m_character_R.get(), false);
  }
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) {
    SetActive(main->m_noteUI.get(), true);
    SoundManager::instance()->Play_Audio("sfx_button1");
    if (UI_Book* book = main->m_noteUI ? main->m_noteUI->GetComponent<UI_Book>() : nullptr) book->ChangeCategory(BookType::ITEM);
  }
  if (m_overlay) m_overlay->Show_Buttons(true, true);
  Play_Tutorial();
}

void TutorialManager::OnClick_Menu() {
  engine::Recorder::Record("TutorialManager", "OnClick_Menu");
  if (!Is(STATE::shop) || m_index > 5 || !m_overlay) return;
  m_overlay->Clear_Group(1);
  // The menu is opening: its shop entry is the second.
  if (engine::GameObject* entry = MoreEntry(1)) m_overlay->Point_At(1, 1, entry);
}

void TutorialManager::OnClick_Shop() {
  engine::Recorder::Record("TutorialManager", "OnClick_Shop");
  if (!Is(STATE::shop)) return;
  if (m_overlay) {
    SetActive(m_overlay->m_character_L.get(), false);
    m_overlay->Clear_Group(1);
    m_overlay->Clear_Chat();
  }
  Grant(STATE::shop);
  StoreManager* store = StoreManager::instance();
  store->ChangeCategory("tea_mat");
  store->ChangeSubCategory("tea_mat", "nontea");
  if (engine::GameObject* shop = store->m_storePopup.get())
    if (PopupShopInfo* info = shop->GetComponentInChildren<PopupShopInfo>(true)) info->DisplayItemInfo(1501);
  Play_Tutorial();
  if (m_overlay) m_overlay->Show_Buttons(true, true);
}

void TutorialManager::OnClick_Buy() {
  engine::Recorder::Record("TutorialManager", "OnClick_Buy");
  if (!Is(STATE::shop)) return;
  AnalyticsManager::instance()->Analytics("act_newbie_purchasecoffee", "");
  if (m_overlay) {
    m_overlay->Show_Buttons(true, true);
    m_overlay->Clear_Group(1);
  }
  Play_Tutorial();
}

// ---- the garden tutorial's hooks (their bodies live in TutorialGardenHooks) ----

bool TutorialManager::OnClick_Sign() { return TutorialGardenHooks::OnClick_Sign(*this); }
void TutorialManager::After_Sign() { TutorialGardenHooks::After_Sign(*this); }
bool TutorialManager::OnClick_Sign_Play() { return TutorialGardenHooks::OnClick_Sign_Play(*this); }
bool TutorialManager::OnClick_Sign_Fast() { return TutorialGardenHooks::OnClick_Sign_Fast(*this); }
bool TutorialManager::OnClick_Sign_Fast2() { return TutorialGardenHooks::OnClick_Sign_Fast2(*this); }
void TutorialManager::OnClick_Plus() { TutorialGardenHooks::OnClick_Plus(*this); }
void TutorialManager::Clear_Plant() { TutorialGardenHooks::Clear_Plant(*this); }
void TutorialManager::OnClick_Care() { TutorialGardenHooks::OnClick_Care(*this); }
void TutorialManager::OnClick_Buff() { TutorialGardenHooks::OnClick_Buff(*this); }
void TutorialManager::OnClick_TimeBuff() { TutorialGardenHooks::OnClick_TimeBuff(*this); }
void TutorialManager::OnClick_Suppliment() { TutorialGardenHooks::OnClick_Suppliment(*this); }

// ---- the workshops' hooks ----

void TutorialManager::OnClick_DollCreate() { TutorialWorkshopHooks::OnClick_DollCreate(*this); }
void TutorialManager::OnClick_DollPaperFirst() { TutorialWorkshopHooks::OnClick_DollPaperFirst(*this); }
void TutorialManager::Clear_DollPaper() { TutorialWorkshopHooks::Clear_DollPaper(*this); }
void TutorialManager::Guide_Thread() { TutorialWorkshopHooks::Guide_Thread(*this); }
void TutorialManager::Click_Slots() { TutorialWorkshopHooks::Click_Slots(*this); }
void TutorialManager::OnClick_Create() { TutorialWorkshopHooks::OnClick_Create(*this); }
void TutorialManager::OnClick_Doll() { TutorialWorkshopHooks::OnClick_Doll(*this); }
void TutorialManager::OnClick_Lock() { TutorialWorkshopHooks::OnClick_Lock(*this); }
void TutorialManager::Select_Ool() { TutorialWorkshopHooks::Select_Ool(*this); }
void TutorialManager::Select_Thread() { TutorialWorkshopHooks::Select_Thread(*this); }
void TutorialManager::Take_Reward(int itemCode) { TutorialWorkshopHooks::Take_Reward(*this, itemCode); }
void TutorialManager::Select_AllThread() { TutorialWorkshopHooks::Select_AllThread(*this); }
void TutorialManager::Select_Doll() { TutorialWorkshopHooks::Select_Doll(*this); }

}  // namespace game
