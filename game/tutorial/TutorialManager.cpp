/*
 * Decides which tutorial may run, switches the game into tutorial mode, steps through the
 * tutorial's table rows and puts the game back afterwards. Check_Condition advances a saved
 * counter and offers the states that depend on it to Start_Tutorial, which checks them, enters the
 * mode and shows row 0 as a title. The title's callback runs Start_Script, and from then on each
 * Play_Tutorial call handles the row at m_index until a row whose talk is "fin" leads to
 * Set_EndTutoMode. m_state, m_index, m_currentTutoData and m_isTuto describe the running tutorial,
 * while m_tutorialCanStart remembers which states are still to come. The saved flags and the table
 * must be loaded, as Awake does, before a state is checked.
 */
#include "game/tutorial/TutorialManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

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
#include "game/doll/UI_Doll.h"
#include "game/events/DailyCheckManager.h"
#include "game/events/MiniGameController.h"
#include "game/garden/UI_Harvest.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Hall_Coster.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/Inventory.h"
#include "game/hall/UI_Hall.h"
#include "game/interior/InteriorManager.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/Item_DisplaySlot.h"
#include "game/kitchen/Kitchen_Display.h"
#include "game/mainscreen/Navigation.h"
#include "game/mainscreen/UI_Post.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupNotice.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopManager.h"
#include "game/season/ReproductManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/PackageController.h"
#include "game/store/PopupShopInfo.h"
#include "game/store/StoreManager.h"
#include "game/mainscreen/UI_Main_More.h"
#include "game/widgets/ButtonPopup.h"
#include "game/story/CutSceneManager.h"
#include "game/core/SoundManager.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/story/UI_Book.h"
#include "game/tutorial/TutorialFirstPlay.h"
#include "game/tutorial/TutorialScripts.h"
#include "game/tutorial/TutorialShopScript.h"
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

// Indexed by the STATE value, so the order must follow the enum. The names are also the stems of
// the save keys ending in _Play and _Take: changing one makes a played tutorial look unplayed and
// its grant untaken.
constexpr const char* kStateNames[] = {"start",    "shop",      "plant",     "penguin",       "dollmake",
                                       "buff",     "roasting",  "catch_ool", "spinning",      "adventure",
                                       "spinning_help", "dollrepair", "dolldeco", "seatclose"};
// Matched against the Category column of the table and against the name given to IsClear. Two
// entries differ from the state names: catch_ool is "catch" here and spinning_help is "spinning2".
constexpr const char* kCategories[] = {"start",    "shop",     "plant", "penguin",   "dollmake",   "buff",     "roasting",
                                       "catch",    "spinning", "adventure", "spinning2", "dollrepair", "dolldeco", "seatclose"};
// The overlay's group number for each state, in enum order. It is not the state's own index:
// penguin is state 3 but group 12, and dollmake is state 4 but group 3. The -1 of seatclose makes
// Start_Script show no group.
constexpr int kGroups[] = {0, 1, 2, 12, 3, 4, 5, 6, 7, 8, 9, 10, 11, -1};
// Indexed by the condition's value and used after "forTuto_" as the save key of its counter, so a
// changed name starts that counter again from 0.
constexpr const char* kConditionNames[] = {"CUSTOMER_COME", "FRESH_TEA",        "SELL_ANY_TEA",      "FIRST_BUFF",
                                           "CLEAR_HARVEST", "MAKE_DOLL",        "CATCH_OOL",         "MAKE_FIRST_DREAM",
                                           "MAKE_FIRST_REPAIR", "HALL_EXPAND"};

// The feature whose being open makes a state obsolete; none for start, shop, buff and seatclose.
bool ObsoleteFeature(STATE state, OPEN& feature) {
  // The out parameter is written only when the result is true; a caller must not read it after
  // false.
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
  // Two states open more than the feature that makes them obsolete: adventure also opens HARVEST,
  // and dollrepair also opens MAKE_DOLL. This list and ObsoleteFeature therefore cannot be merged
  // into one.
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

// An empty result means that Set_EndTutoMode starts no cut-scene for the state. The start state is
// among those, because End_Start plays its cut-scene itself.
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
  // The order is a priority: once one state has started, Start_Tutorial refuses the rest because
  // m_isTuto is set. With SELL_ANY_TEA, plant is thus offered before penguin. A condition that
  // falls to the default only has its counter moved and stored.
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

// Null when the area is absent or is not an Area_Hall, so each caller tests the result before
// using it.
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

// The hall screen's bill layers (the order bills over the seats); the ones the layout lacks are skipped.
void ShowBills(Area_Hall* hall, std::initializer_list<const char*> names, bool on) {
  // A null hall or a hall without a screen ends here, which lets callers pass FirstHall's result
  // on untested.
  UI_Hall* screen = hall ? hall->UI() : nullptr;
  if (!screen) return;
  for (const char* name : names)
    if (engine::Transform* child = screen->transform()->Find(name)) child->gameObject()->SetActive(on);
}

}  // namespace

// These four lookups do no range check: the value must be a real enumerator, not a count or a
// number read from data.
std::string TutorialManager::Name(STATE state) { return kStateNames[static_cast<int>(state)]; }
std::string TutorialManager::Name(TUTO_CONDITION condition) { return kConditionNames[static_cast<int>(condition)]; }
std::string TutorialManager::Category(STATE state) { return kCategories[static_cast<int>(state)]; }
int TutorialManager::Group(STATE state) { return kGroups[static_cast<int>(state)]; }

// The search includes inactive objects because the overlay is hidden whenever no tutorial runs.
// Going through Set_Overlay, rather than assigning the member, also removes the groups of
// tutorials that are already over.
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

// The order matters: the overlay is looked up first so that groups can be destroyed, then states
// made obsolete by open features are retired, and only then are conditions tried.
void TutorialManager::Start() {
  Find_Overlay();
  Get_Data_fromQuestManager();
  // A count of 0 leaves the counters as they are but offers their tutorials again, for a player
  // who reached a threshold in an earlier session. The list order decides which one wins when
  // several are ready.
  for (COND c : {COND::CATCH_OOL, COND::SELL_ANY_TEA, COND::FRESH_TEA, COND::MAKE_DOLL, COND::MAKE_FIRST_DREAM,
                 COND::MAKE_FIRST_REPAIR, COND::CLEAR_HARVEST, COND::CUSTOMER_COME})
    Check_Condition(c, 0, true);
  // The check for seatclose reads no counter, so owning the item is what lets it start here. It is
  // offered at each start-up until its _Play key has been saved.
  ItemManager::ItemInfo* addHall = ItemManager::instance()->Get_ItemInfo("item_addhall");
  if (addHall && addHall->m_iItemCount >= 1 && !InteriorManager::instance()->MODE())
    Check_Condition(COND::HALL_EXPAND, 1, true);
}

void TutorialManager::Update() {
  TutorialFirstPlay::Update(*this);
  Try_HeldConditions();
}

void TutorialManager::GetDataFromJson() {
  m_tutorialDataDict.clear();
  const std::string table =
      "JsonTutorialData_" + LanguageManager::Name(LanguageManager::instance()->CURRENT_LANGUAGE()) + ".json";
  JsonNode root = JsonManager::instance()->Get_JsonData(table, true);
  // Indexing creates an empty row list for every state, even when the table is missing.
  // Start_Tutorial then finds no rows and refuses, instead of entering the mode with nothing to
  // show.
  for (int s = 0; s < kStateCount; ++s) m_tutorialDataDict[static_cast<STATE>(s)];
  if (root.IsNull()) {
    engine::Log::Error("TutorialManager: the table " + table + " is missing; no tutorial can start");
    return;
  }
  // Rows are appended in the order of the keys, and m_index later walks them in that same order,
  // so the table's key order is the order of the steps.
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
      // Within one state the first row with a given code wins and later ones are dropped. A row
      // whose category matches no state is not stored at all.
      bool seen = false;
      for (const auto& r : rows) seen = seen || r.code == data.code;
      if (!seen) rows.push_back(data);
    }
  }
}

// Uses find because indexing the map could insert, which a const method may not do. The caller
// gets a copy that stays valid if the table is loaded again.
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
  // The whole text has to be a number. For "12a" the parse yields 12 but stops before the end, so
  // the counter is treated as damaged, reset to "0" in the save and returned as 0.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::Log::Error("TutorialManager: the counter " + key + " holds '" + text + "'; read as 0");
    save->Save_GeneralInfo(key, "0");
    return 0;
  }
  // Writes the number back in its plain form, so that "007" becomes "7". A counter that was never
  // saved returned above and gets no entry here.
  save->Save_GeneralInfo(key, std::to_string(value));
  return value;
}

void TutorialManager::Get_CurrentCount() {
  for (int c = 0; c < kConditionCount; ++c) m_currentConditionCount[c] = Get_ConditionCount_fromSaveData(static_cast<COND>(c));
  SaveManager* save = SaveManager::instance();
  for (int s = 0; s < kStateCount; ++s) {
    // Any text under the _Play key counts as played; only an absent or empty value leaves the
    // state startable.
    m_tutorialCanStart[s] = save->Get_GeneralInfo(Name(static_cast<STATE>(s)) + "_Play").empty();
    if (!m_tutorialCanStart[s]) Destroy_Objects(static_cast<STATE>(s));
  }
  // Lets IsClear skip its own load. A second load would also rebuild the flags from the save alone
  // and bring back states that Get_Data_fromQuestManager retired in memory only.
  m_loaded = true;
}

// Asks whether the player's progress still leaves room for the state, without looking at the
// counters. A tutorial that is far from its threshold gives true, and one whose feature is already
// open gives false. States with neither a rule nor a feature, buff and seatclose, give true.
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
    // Reached when the "Tuto" key is set but start_Play is not, so the achievement is reported for
    // a first tutorial that finished without its own flag.
    if (state == STATE::start) ServerManager::instance()->Acheive(AchieveController::ACHICVE::TUTORIAL_CLEAR);
    // The flag changes in memory only and no _Play key is written; the next start-up comes to the
    // same result from the open features.
    m_tutorialCanStart[s] = false;
    Destroy_Objects(state);
  }
}

void TutorialManager::Check_Condition(COND condition, int count, bool tutoRightNow) {
  engine::Recorder::Record("TutorialManager", "Check_Condition",
                           engine::Recorder::Join({std::to_string(static_cast<int>(condition)), std::to_string(count),
                                                   engine::Recorder::Flag(tutoRightNow)}));
  // A reference, so the addition changes the stored counter at once, whether or not a tutorial may
  // start now. That is why a later retry passes 0: the event has already been counted.
  int& counter = m_currentConditionCount[static_cast<int>(condition)];
  counter += count;
  // For CUSTOMER_COME the stored value stops at 3, the number that the shop tutorial asks for.
  // Past the cap only the counter in memory goes on growing.
  const int cap = condition == COND::CUSTOMER_COME ? 3 : 18;
  if (counter <= cap) SaveManager::instance()->Save_GeneralInfo("forTuto_" + Name(condition), std::to_string(counter));
  if (!tutoRightNow) return;
  if (!m_isTuto && Screen_HoldsTutorials()) {
    // Its hand would point at buttons the screen hides: it starts once the screen has closed.
    for (STATE state : TriedBy(condition)) {
      // One bit per condition: index 2 sets the value 4. The bit is set only if a state of that
      // condition could start now, so an event that is merely counted leaves nothing to retry. The
      // mask has 32 bits, which bounds the number of conditions.
      if (Check_TutoCondition(state, false)) m_heldConditions |= 1u << static_cast<int>(condition);
    }
    return;
  }
  for (STATE state : TriedBy(condition)) Start_Tutorial(state, false, false);
}

// True while a screen is open that a new tutorial has to wait for. Check_Condition asks before
// starting, and Try_HeldConditions asks again on each update until the answer is false.
bool TutorialManager::Screen_HoldsTutorials() {
  if (InteriorManager::instance()->Is_Editing()) return true;
  if (MiniGameController::instance()->Is_UI_Open()) return true;
  if (!StoreManager::instance()->IsTurnOff_All()) return true;
  if (UI_Post* post = UI_Post::Get(); post && post->gameObject()->activeInHierarchy()) return true;
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (!main) return false;
  // References that are not set are skipped. The test is activeInHierarchy, so a screen left
  // switched on under a hidden parent does not count as open.
  for (const engine::Ref<engine::GameObject>* screen : {&main->m_noteUI, &main->m_optionUI, &main->m_adventureUI, &main->m_yarnbowlUI}) {
    if (*screen && (*screen)->activeInHierarchy()) return true;
  }
  return false;
}

void TutorialManager::Try_HeldConditions() {
  if (m_heldConditions == 0 || m_isTuto || Screen_HoldsTutorials()) return;
  // The mask is emptied before the loop because Check_Condition may set bits again while it runs;
  // clearing it afterwards would throw those away.
  const uint32_t held = std::exchange(m_heldConditions, 0u);
  for (int c = 0; c < kConditionCount; ++c) {
    if (held & (1u << c)) Check_Condition(static_cast<COND>(c), 0, true);
  }
}

// The full test for starting: the state must not have been played or retired, its feature must
// still be closed, and its counters must have reached their thresholds. It changes nothing, so
// Check_Condition can also use it to decide whether to hold a condition.
bool TutorialManager::Check_TutoCondition(STATE state, bool isSpinnArea) const {
  const int s = static_cast<int>(state);
  if (s < 0 || s >= kStateCount || !m_tutorialCanStart[s]) return false;
  auto count = [this](COND c) { return Get_ConditionCount(c); };
  switch (state) {
    case STATE::start: return SaveManager::instance()->Get_GeneralInfo("Tuto").empty();
    case STATE::shop:
      // The shop waits for the first tutorial to be out of the way as well as for the third
      // customer, so both cannot be due together.
      return SaveManager::instance()->CanDisplay_HowTo(SaveManager::AREA::TEA_SHOP) && !Can_Start_Tuto(STATE::start) &&
             count(COND::CUSTOMER_COME) >= 3;
    case STATE::plant: return !Open(OPEN::HARVEST) && count(COND::SELL_ANY_TEA) >= 10;
    // Penguin and dollmake stay behind plant whatever the sales. With 16 sales, HARVEST closed and
    // plant unplayed, plant passes at 10 while penguin, though past its 15, is held back.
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
    // Check_Condition passes false for isSpinnArea, so no counter can start this state; it takes a
    // caller that passes true. It also needs at least one special doll on the workshop shelf, and
    // a missing workshop counts as none.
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

// Uses the progress check and not the counters, so a tutorial whose threshold is still far off
// keeps the result false. Since buff and seatclose have no feature to make them obsolete, they
// keep it false until they have been played.
bool TutorialManager::Clear_AllTuto() const {
  for (int s = 0; s < kStateCount; ++s)
    if (m_tutorialCanStart[s] && Check_TutoCondition_withData(static_cast<STATE>(s))) return false;
  return true;
}

// The name is a category, so "catch" is found and "catch_ool" is not. Shop, buff and seatclose are
// passed over and give false like an unknown name, even after they were played. The load on demand
// serves callers that ask before Awake has run.
bool TutorialManager::IsClear(const std::string& name) {
  if (!m_loaded) Get_CurrentCount();
  for (int s = 0; s < kStateCount; ++s) {
    const STATE state = static_cast<STATE>(s);
    if (state == STATE::shop || state == STATE::buff || state == STATE::seatclose) continue;
    if (name == kCategories[s]) return !m_tutorialCanStart[s];
  }
  return false;
}

// The flags may have been read while there was no overlay, when Destroy_Objects does nothing, so
// the groups of finished states are removed again here.
void TutorialManager::Set_Overlay(Tutorial_UI* overlay) {
  m_overlay = overlay;
  for (int s = 0; s < kStateCount; ++s)
    if (!m_tutorialCanStart[s]) Destroy_Objects(static_cast<STATE>(s));
}

void TutorialManager::Destroy_Objects(STATE state) {
  if (m_overlay) m_overlay->Destroy_Group(Group(state));
}

// Returns false before the mode is touched if the state may not run, so a refused call leaves the
// screens as they were. isImmidiately lifts only the rule that no other tutorial is running; all
// the other checks still apply.
bool TutorialManager::Start_Tutorial(STATE state, bool isSpinnArea, bool isImmidiately) {
  engine::Recorder::Record("TutorialManager", "Start_Tutorial", std::to_string(static_cast<int>(state)));
  if (InteriorManager::instance()->MODE()) return false;
  if (MiniGameController::instance()->Is_UI_Open()) return false;
  if (!Check_TutoCondition(state, isSpinnArea)) return false;
  if (m_isTuto && !isImmidiately) return false;
  const auto& rows = m_tutorialDataDict[state];
  // Tested before the mode is entered, because Set_PlayTutoMode hides the main screen and a script
  // without rows would never reach its end to bring it back.
  if (rows.empty()) {
    engine::Log::Error("TutorialManager: no rows for the tutorial " + Name(state));
    return false;
  }
  gameObject()->SetActive(true);
  // Comes before Set_PlayTutoMode, which shows the overlay's buttons and hides its scripted
  // customer.
  Find_Overlay();
  Set_PlayTutoMode();
  m_index = 0;
  m_state = state;
  // Opens the latch again so that End_Start can do its work for this run.
  m_startEnded = false;
  // Copies the rows of m_state, so the state has to be set first.
  Set_CurrentData();
  engine::Recorder::Record("TutorialManager", "Started", std::to_string(static_cast<int>(state)));
  engine::Log::Info("TutorialManager: " + Name(state) + " starts");
  if (m_overlay) {
    // Row 0 supplies only the title text. The callback calls the overload without arguments, which
    // begins the script.
    m_overlay->Set_Title(m_currentTutoData[0].context, [this] { Start_Tutorial(); });
  } else {
    engine::Log::Error("TutorialManager: no overlay to show " + Name(state));
  }
  // The title has used up row 0, so the first step the script plays is row 1.
  m_index = 1;
  if (state == STATE::start) AreaManager::instance()->Change_Area(AreaManager::Area_Flag::Hall_First);
  return true;
}

void TutorialManager::Set_CurrentData() { m_currentTutoData = m_tutorialDataDict[m_state]; }

// Clears the stage for a script: the hall is stopped, open screens and popups are closed, and the
// customers are stored and emptied. Set_EndTutoMode is the counterpart that restores the buff, the
// customers and the main screen, so a change here usually needs one there.
void TutorialManager::Set_PlayTutoMode() {
  if (m_overlay) SetActive(m_overlay->m_questMan_object(), false);
  Area_Hall* hall = FirstHall();
  if (hall) {
    hall->HALL_OPEN(false);
    hall->Set_HallTime(0.0f);
    ShowBills(hall, {"Bill"}, false);
    hall->Stop_Buff();
  }
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (main) {
    SetActive(main->m_optionUI.get(), false);
    SetActive(main->m_noteUI.get(), false);
    SetActive(main->m_adventureUI.get(), false);
  }
  StoreManager::instance()->Close_AllShopUI();
  if (UI_Doll* doll = UIManager::instance()->UI_DOLL()) SetActive(doll->m_dollMakeUI.get(), false);
  ReproductManager::instance()->TurnOff_ReproductUI();
  // A check-in popup open under a later tutorial comes back at its end.
  DailyCheckManager* checkIn = DailyCheckManager::instance();
  // The old value is kept with "or": if a second tutorial replaces a running one, the popup is
  // already hidden and a plain assignment would forget that it has to come back.
  m_checkInHidden = m_checkInHidden || checkIn->Is_PopupShown();
  checkIn->Disable_Popups();
  if (hall) {
    for (auto& customer : hall->m_customers) {
      if (!customer) continue;
      // Saving must come before Set_Empty, since Set_EndTutoMode later reloads each customer from
      // what is stored here.
      customer->Save_Customer();
      customer->CheckAndChangeDirty_forTuto();
      customer->Set_Empty();
      customer->Init_forStory();
      customer->gameObject()->SetActive(false);
      customer->IsDoingStory(true);
    }
  }
  ShowBills(hall, {"Bill", "BillLeft", "BillRight"}, false);
  if (main) {
    main->TurnOff_MainUI_forTuto();
    main->TurnOff_Yarnbowl();
    if (main->m_navigation) main->m_navigation->gameObject()->SetActive(false);
  }
  PopupManager::instance()->OnClick_RightBox();
  SetActive(SeasonPassManager::instance()->m_seasonPass.get(), false);
  if (m_overlay) m_overlay->Show_Buttons(true, true);
  m_isTuto = true;
  // The popups dismissed above gave the main screen its buttons back before the tutorial counted as
  // running.
  if (main) main->TurnOff_MainUI_forTuto();
}

// Sets the flag in memory and in the save together, so the state cannot start again in this
// session or in a later one.
void TutorialManager::Save_Tuto(STATE state) {
  m_tutorialCanStart[static_cast<int>(state)] = false;
  SaveManager::instance()->Save_GeneralInfo(Name(state) + "_Play", "True");
}

// At the normal end of a tutorial other than the first, this runs twice, from Play_Tutorial and
// again from Set_EndTutoMode. After a skip it runs once, so a skipped tutorial still opens its
// features.
void TutorialManager::Save_Area(STATE state) {
  for (OPEN feature : OpenedAtEnd(state)) QuestManager::instance()->Open_Area_byType(feature);
}

// Asking is also claiming: the first call stores the key and returns true, and later calls return
// false. Do not call it merely to find out whether a grant is still due.
bool TutorialManager::Can_Take_Tuto(STATE state) {
  // spinning_help shares the grant of spinning.
  const STATE keyState = state == STATE::spinning_help ? STATE::spinning : state;
  SaveManager* save = SaveManager::instance();
  const std::string key = Name(keyState) + "_Take";
  if (!save->Get_GeneralInfo(key).empty()) return false;
  save->Save_GeneralInfo(key, "True");
  return true;
}

// Gives a state's items once per save. The claim is stored before anything is added, so a repeated
// call gives nothing more.
void TutorialManager::Grant(STATE state) {
  if (!Can_Take_Tuto(state)) return;
  ItemManager* items = ItemManager::instance();
  PopupManager* popups = PopupManager::instance();
  auto add = [items](const char* code, int count) {
    // An item code that the item table does not know is skipped, and the rest of the list is still
    // given.
    if (ItemManager::ItemInfo* info = items->Get_ItemInfo(code)) items->Add_Item(info, count);
  };
  auto dollarCode = [items] {
    ItemManager::ItemInfo* dollar = items->Get_ItemInfo("Dollar");
    // Without a Dollar entry the popup gets item code 0, while the money itself is still added
    // through Dollar().
    return dollar ? dollar->m_iItemCode : 0;
  };
  switch (state) {
    case STATE::start:
      popups->Initiate_GettingPopup(popups->GetOutputContext("toast_0032"), "toast_0128", dollarCode(), PopupNotice::POPUP_TYPE::NORMAL);
      popups->Set_GettingCounts({10000});
      items->Dollar(items->Dollar() + 10000);
      if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast("Dollar", 10000);
      break;
    case STATE::shop:
      popups->Initiate_GettingPopup(popups->GetOutputContext("system_0344"), "toast_0187", dollarCode(),
                                    PopupNotice::POPUP_TYPE::NORMAL);
      popups->Set_GettingCounts({7000});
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

// Ends the running tutorial, whether at its last row or by a skip. m_state still names the
// tutorial throughout, and m_isTuto stays true until the screens are back.
void TutorialManager::Set_EndTutoMode() {
  // The spinning tutorials hid the tray behind the wheel's screen.
  if (m_state == STATE::spinning || m_state == STATE::spinning_help)
    if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(true);
  if (m_overlay) {
    SetActive(m_overlay->m_questMan_object(), false);
    m_overlay->Hide_Title();
  }
  // Stored before the cut-scene and the screens are dealt with, so the tutorial already counts as
  // played when they start.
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
    // At the normal end ClearTutorial has already run it and the latch makes this call do nothing.
    // After a skip this is the call that does the work.
    End_Start();
  } else if (const std::string cut = EndCutScene(m_state); !cut.empty()) {
    CutSceneManager::instance()->Initiate_CutScene(cut);
  }
  ShowBills(hall, {"Bill"}, true);
  if (hall) {
    for (auto& customer : hall->m_customers) {
      if (!customer) continue;
      // The scripted customer is taken off and emptied first, and then Load_Customer brings back
      // the one saved when the mode was entered.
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
  // The hall's event shop button, which a new game's hall showed before the event had started up.
  MileageShopManager::instance()->Active_ShopBtn();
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
  // Undoes the lock that Start_Script put on moving between areas.
  AreaManager::instance()->MOVEABLE(true);
  // The first tutorial's end shows the check-in itself.
  if (m_checkInHidden && m_state != STATE::start) DailyCheckManager::instance()->Display_DailyCheckPopup();
  // Cleared for every tutorial, including the first, so an old value cannot bring the popup up
  // after a later one.
  m_checkInHidden = false;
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
  // Set before the work below, so a call that comes back here in the middle of it returns at once.
  // Start_Tutorial resets it.
  m_startEnded = true;
  // This key is what makes the start state fail its checks from now on, separately from the
  // start_Play key that Save_Tuto writes.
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

// The route of the last step, which adds the money. Skip goes straight to Set_EndTutoMode and
// makes no Grant call of its own.
void TutorialManager::ClearTutorial() {
  Grant(STATE::start);
  ServerManager::instance()->Acheive(AchieveController::ACHICVE::TUTORIAL_CLEAR);
  End_Start();
}

void TutorialManager::OnClick_Skip() {
  if (!m_isTuto) return;
  const std::string code = m_state == STATE::start ? "simplepopup49" : "simplepopup57";
  // If the question cannot be shown, the call returns false and the tutorial is skipped at once,
  // so the button never appears dead.
  if (!PopupManager::instance()->Initiate_SimplePopup(code, [this] { Skip(); }, nullptr, "Icon", "", 0, "")) Skip();
}

void TutorialManager::Skip() {
  // Checked again because the answer may come after the tutorial has already ended; the end must
  // not run a second time.
  if (!m_isTuto) return;
  const bool first = m_state == STATE::start;
  if (first) engine::Recorder::Record("Analytics", "TutoSkip", "TutoHurdleSkip");
  Set_EndTutoMode();
  if (first) {
    TutorialFirstPlay::Reset_Kitchen();
    // The strip was laid out again for the areas the end opened, which hid the screen of the area in
    // view: the view goes to the first hall, as at the normal end, with its screen.
    AreaManager* areas = AreaManager::instance();
    areas->Change_Area(AreaManager::Area_Flag::Hall_First);
    areas->Active_Area_UI(true);
  }
}

// Called when the title is done. If the tutorial was skipped while the title was showing, m_isTuto
// is false and no script begins.
void TutorialManager::Start_Tutorial() {
  if (!m_isTuto) return;
  Start_Script();
}

// Handles one step. It does not move the index itself: Show_Row does, so the next call takes the
// following row. An index past the last row is ignored.
void TutorialManager::Play_Tutorial() {
  if (!m_isTuto || m_index < 0 || m_index >= static_cast<int>(m_currentTutoData.size())) return;
  // A copy, because ending the tutorial or starting another may replace m_currentTutoData while
  // the row is still in use.
  const TutorialDataData row = m_currentTutoData[m_index];
  if (row.talk == "fin") {
    if (m_state == STATE::start) {
      ServerManager::instance()->Acheive(AchieveController::ACHICVE::TUTORIAL_CLEAR);
      // ClearTutorial comes first so that the money is granted and End_Start has run;
      // Set_EndTutoMode then finds the latch set and only restores the mode.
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
  switch (m_state) {
    case STATE::start: Play_Tutorial_Start(); break;
    case STATE::shop: Play_Tutorial_Shop(); break;
    case STATE::plant: Play_Tutorial_Harvest(); break;
    default: Play_Script_Plain(row); break;
  }
}

void TutorialManager::Play_Tutorial_Start() {
  // The range is tested again because this method can also be reached without Play_Tutorial; the
  // shop and garden versions do the same.
  if (m_index < 0 || m_index >= static_cast<int>(m_currentTutoData.size())) return;
  TutorialFirstPlay::Play_Script_Start(*this, TutorialDataData(m_currentTutoData[m_index]));
}

void TutorialManager::Play_Tutorial_Shop() {
  if (m_index < 0 || m_index >= static_cast<int>(m_currentTutoData.size())) return;
  TutorialShopScript::Play_Script_Shop(*this, TutorialDataData(m_currentTutoData[m_index]));
}

// The garden's steps are in the common script with the workshops'.
void TutorialManager::Play_Tutorial_Harvest() {
  if (m_index < 0 || m_index >= static_cast<int>(m_currentTutoData.size())) return;
  Play_Script_Plain(TutorialDataData(m_currentTutoData[m_index]));
}

// Shows one row and moves to the next. The place column chooses the form: "3" is a whole number
// and goes to chat box 3, while "3a" or a name is not and brings up a character at that place.
void TutorialManager::Show_Row(const TutorialDataData& row) {
  if (m_overlay) {
    int place = 0;
    auto [end, ec] = std::from_chars(row.place.data(), row.place.data() + row.place.size(), place);
    if (ec == std::errc() && end == row.place.data() + row.place.size()) {
      m_overlay->Init_Chat(place, row.talk, row.context, row.delay);
    } else {
      // The talk column holds the speaker and, after the first comma, an animation: "abc,run"
      // gives "abc" and "run". Without a comma the whole text is the speaker and the animation is
      // empty. Any further comma stays in the animation.
      const size_t comma = row.talk.find(',');
      const std::string speaker = row.talk.substr(0, comma);
      const std::string animation = comma == std::string::npos ? "" : row.talk.substr(comma + 1);
      m_overlay->Clear_Chat_head(true);
      m_overlay->Init_Character(row.place, speaker, animation, row.context);
    }
  }
  // Moves on even without an overlay, so a missing screen does not leave the script stuck on one
  // row. The step number logged below is the new index.
  m_index += 1;
  engine::Log::Info("TutorialManager: " + Name(m_state) + " step " + std::to_string(m_index));
}

// Prepares the state's group and script before the first row is played. Moving between areas is
// locked here for every tutorial but the first.
void TutorialManager::Start_Script() {
  const int group = Group(m_state);
  if (m_overlay && group >= 0) m_overlay->Show_Group(group);
  if (m_state == STATE::start) {
    TutorialFirstPlay::Start();
  } else {
    TutorialScripts::Start(*this);
    AreaManager::instance()->MOVEABLE(false);
  }
  Play_Tutorial();
}

void TutorialManager::Play_Script_Plain(const TutorialDataData& row) {
  // On false nothing is shown and m_index stays put, so the next Play_Tutorial call tries the same
  // row again.
  if (!TutorialScripts::Before_Row(*this)) return;
  Show_Row(row);
  // Runs after Show_Row has advanced the index, so here m_index already points at the row that
  // follows the one just shown.
  TutorialScripts::After_Row(*this);
}

// ---- the first play's and the shop's hooks (their bodies live in TutorialFirstPlay and TutorialShopScript) ----

void TutorialManager::Clear_Hand_start() { TutorialFirstPlay::Clear_Hand_start(*this); }
// These forwarders test neither m_isTuto nor m_state; any such check has to be made in the body
// they call.
void TutorialManager::Serve_Menu_2() { TutorialFirstPlay::Serve_Menu_2(*this); }
void TutorialManager::After_Drink() { TutorialFirstPlay::After_Drink(*this); }
void TutorialManager::Get_Dirty() { TutorialFirstPlay::Get_Dirty(*this); }
void TutorialManager::Take_Dirty_toKitchen() { TutorialFirstPlay::Take_Dirty_toKitchen(*this); }
void TutorialManager::GotoKitchen() { TutorialFirstPlay::GotoKitchen(*this); }
void TutorialManager::After_Wash() { TutorialFirstPlay::After_Wash(*this); }
void TutorialManager::OnClick_Cooking() { TutorialFirstPlay::OnClick_Cooking(*this); }
void TutorialManager::GoBack_Hall() { TutorialFirstPlay::GoBack_Hall(*this); }
// The result is the script's own answer and must reach the caller unchanged; the garden hooks that
// return a bool work in the same way.
bool TutorialManager::OnClick_Note() { return TutorialFirstPlay::OnClick_Note(*this); }
void TutorialManager::OnClick_Menu() { TutorialShopScript::OnClick_Menu(*this); }
void TutorialManager::OnClick_Shop() { TutorialShopScript::OnClick_Shop(*this); }
void TutorialManager::OnClick_Buy() { TutorialShopScript::OnClick_Buy(*this); }
void TutorialManager::OnClick_Bag() { TutorialShopScript::OnClick_Bag(*this); }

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
// Unlike the other hooks it carries a value, the item code, which is passed through as it came.
void TutorialManager::Take_Reward(int itemCode) { TutorialWorkshopHooks::Take_Reward(*this, itemCode); }
void TutorialManager::Select_AllThread() { TutorialWorkshopHooks::Select_AllThread(*this); }
void TutorialManager::Select_Doll() { TutorialWorkshopHooks::Select_Doll(*this); }

}  // namespace game
