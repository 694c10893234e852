/*
 * Runs a scripted first play of the shop as numbered stages, with chat bubbles, pointing guides
 * and blocked screens. A tap reaches OnClick, which runs the stage at m_currentTutoIndex and steps
 * on, while Update polls the shelf, the current area, the quest man and the tray and calls entry
 * methods that set the index themselves. Latches such as m_isCooking, m_served and m_washed keep
 * those entries in order and stop them repeating. The last stage and a skip both pass through
 * StartCutscene and ClearTutorial, which give the normal screens back, and Replay_Game finally
 * destroys the object.
 */
#include "game/tutorial/Tutorial.h"

#include <algorithm>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Recorder.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/ItemManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/doll/SignBoard.h"
#include "game/doll/UI_Doll.h"
#include "game/events/DailyCheckManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/AreaManager.h"
#include "game/hall/BillChatBox.h"
#include "game/hall/Hall_Coster.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/Inventory.h"
#include "game/hall/Item_InventorySlot.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/Item_DisplaySlot.h"
#include "game/kitchen/Kitchen_Display.h"
#include "game/mainscreen/Navigation.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupNotice.h"
#include "game/quest/QuestManager.h"
#include "game/story/CutSceneManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStages.h"
#include "game/tutorial/TutorialTargets.h"
#include "game/tutorial/Tutorial_GuideHand.h"
#include "game/tutorial/Tuto_HallCustomer.h"

namespace game {

using engine::GameObject;
using engine::Vector3;
using Flag = AreaManager::Area_Flag;

namespace {

// The first tea of the shop: green tea leaves in hot water, in the house cup.
constexpr const char* kFirstTea = "Greentea_1";
constexpr const char* kLeaf = "GreenTea_Leaf";
constexpr const char* kWater = "Water_Hot";
constexpr const char* kCup = "Cup_Basic";

// A null object is skipped, so callers can hand over a reference's get() without testing it first.
void SetActive(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
// Tests the whole parent chain, so a guide switched on under a hidden parent does not count as
// shown.
bool Shown(const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

// Null when the area is missing or is not an Area_Hall, and callers have to test for that.
Area_Hall* FirstHall() { return dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(Flag::Hall_First)); }

// Goes through seat 0 even while Start has that seat hidden, because hiding only deactivates the
// object and leaves it in m_customers.
Hall_Coster* FirstCoster() {
  Area_Hall* hall = FirstHall();
  if (!hall || hall->m_customers.empty() || !hall->m_customers[0]) return nullptr;
  return hall->m_customers[0]->m_coster.get();
}

std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

// An unknown name gives 0, so callers that act on the code test for a value above 0 first.
int ItemCode(const char* name) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
  return info ? info->m_iItemCode : 0;
}

// Our shelf is laid out by what the shop owns, so the cup, the leaves and the water are known by what
// their slots hold rather than by slot number.
bool Used(Kitchen_Display* display, bool (*test)(const ItemManager::ItemInfo&)) {
  if (!display) return false;
  // A slot counts only when it is in use and has item data, so an empty place on the shelf never
  // reaches the test.
  for (auto& slot : display->m_displayItems)
    if (slot && slot->USED() && slot->ITEM_INFO() && test(*slot->ITEM_INFO())) return true;
  return false;
}
// The cup is matched by category, so whichever cup the player picks will do, while the leaf and
// the water must be the exact items of the first tea.
bool IsCup(const ItemManager::ItemInfo& info) { return info.m_strCategory == "Cup"; }
bool IsLeaf(const ItemManager::ItemInfo& info) { return info.m_strVariableName == kLeaf; }
bool IsWater(const ItemManager::ItemInfo& info) { return info.m_strVariableName == kWater; }

// A tray slot holds the dirty cup the quest man left.
bool TrayHoldsDishes() {
  Inventory* tray = Inventory::Find();
  const int dishes = ItemCode("Tea_dishes");
  // An unknown item has code 0, and without this test it would match a slot that reports 0 as its
  // tea code.
  if (!tray || dishes <= 0) return false;
  for (int i = 0; i < 4; ++i)
    if (Item_InventorySlot* slot = tray->Slot(i); slot && slot->TEA_CODE() == dishes) return true;
  return false;
}

// A pointer stands over its target; one whose target is out of view waits where it was.
void Place(GameObject* guide, std::optional<Vector3> at) {
  if (guide && at) guide->transform()->setPosition(*at);
}

// A guide hand keeps to its two ends while the view and the screens settle.
void Follow_Hand(GameObject* guide, std::optional<Vector3> from, std::optional<Vector3> to) {
  // The search includes inactive children, so the hand can be given its ends before its guide is
  // shown.
  auto* hand = guide ? guide->GetComponentInChildren<Tutorial_GuideHand>(true) : nullptr;
  if (!hand || !from || !to) return;
  // Init_Pos restarts the stroke, so it is called only when an end has moved by more than one
  // unit. A drift of 0.4 leaves the hand running, while 1.5 sets both ends again; without the
  // margin a settling view would restart the hand every frame.
  if (Vector3::Distance(hand->m_startPos, *from) > 1.0f || Vector3::Distance(hand->m_endPos, *to) > 1.0f) hand->Init_Pos(*from, *to);
}

}  // namespace

// True only when the setting parses as a bool and that bool is true; a missing or unreadable value
// counts as not chosen.
bool Tutorial::Chosen() {
  bool chosen = false;
  return GameManager::TryParseBool(GameSettings::GetString(kSettingKey, "false"), chosen) && chosen;
}

// ---- lifecycle ----

// Just before the first frame it is shown, so a scene may hold it hidden until the first play is due.
void Tutorial::Start() {
  AreaManager* areas = AreaManager::instance();
  for (Flag flag : {Flag::Tea_Harvest, Flag::Title, Flag::Kitchen, Flag::Doll_Spnning, Flag::Tea_Roasting, Flag::Hall_Sceond})
    areas->Set_Area(flag, false);
  areas->Refresh_Area();
  // Moving is allowed just for this change of area and locked again after it. ClearTutorial
  // brackets its own change the same way.
  Set_Moveable(true);
  areas->Change_Area(Flag::Hall_First);
  Set_Moveable(false);
  // The script's own customer takes seat 0; no other comes in, and the seats stand aside so that the
  // tray's drop and the taps reach him.
  if (Area_Hall* hall = FirstHall()) {
    hall->Set_HallTime(0.0f);
    for (auto& seat : hall->m_customers) {
      // Only seats that were active are hidden and remembered, so ClearTutorial brings back
      // exactly those and leaves a seat that was already off alone.
      if (!seat || !seat->gameObject()->activeSelf()) continue;
      m_hiddenSeats.emplace_back(seat->gameObject());
      seat->gameObject()->SetActive(false);
    }
  }
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) {
    main->TurnOff_MainUI_forTuto();
    if (main->m_navigation) main->m_navigation->gameObject()->SetActive(false);
  }
  // The display and the sign board are looked up only if they are not already set. The display
  // must be found before Prepare_FirstTea, which refreshes it after changing the saved shelf.
  if (!m_kitchenDisplay)
    if (Area_Kitchen* kitchen = Area_Kitchen::Get()) m_kitchenDisplay = kitchen->gameObject()->GetComponentInChildren<Kitchen_Display>(true);
  if (!m_signBoard)
    if (Area* workshop = areas->Get_Area(Flag::Doll_Create))
      if (auto* board = workshop->gameObject()->GetComponentInChildren<SignBoard>(true)) m_signBoard = board->gameObject();
  Prepare_FirstTea();
  Catcher(true);
  engine::Recorder::Record("Tutorial", "Start");
  engine::Log::Info("Tutorial: the opening script starts at stage " + std::to_string(m_currentTutoIndex));
}

void Tutorial::Update() {
  // Once ClearTutorial has set m_ended, nothing here may run again, or the next line would hide
  // the main screen that was just given back.
  if (m_ended) return;
  // Closing a popup or the book brings the main screen's buttons back; the script keeps its own screen.
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->TurnOff_MainUI_forTuto();
  Check_Display();
  // The moves are checked before the guides are placed, so a guide that a stage shows in this
  // frame is put over its target in the same frame.
  Check_Moves();
  Follow_Guides();
  Back_Key();
}

// Makes sure the player owns at least one of each material and that each has a place on shelf 0.
// With a saved shelf of 7, 0, 0, 0 and codes 7, 12 and 13 for cup, leaf and water, the cup is
// found, the leaf takes the second place and the water the third, and 7, 12, 13, 0 is saved.
void Tutorial::Prepare_FirstTea() {
  ItemManager* items = ItemManager::instance();
  SaveManager* save = SaveManager::instance();
  std::vector<int> shelf = save->Get_KichenDisplayInfo(0);
  bool changed = false;
  for (const char* code : {kCup, kLeaf, kWater}) {
    ItemManager::ItemInfo* material = items->Get_ItemInfo(code);
    if (!material) continue;
    if (material->m_iItemCount < 1) items->Add_Item(material, 1);
    if (std::find(shelf.begin(), shelf.end(), material->m_iItemCode) != shelf.end()) continue;
    // A 0 marks a free place. The local list is updated as each material is placed, so the next
    // one cannot take the same place.
    auto free = std::find(shelf.begin(), shelf.end(), 0);
    if (free == shelf.end()) {
      engine::Log::Warning(std::string("Tutorial: the first shelf is full; ") + code + " is not on it");
      continue;
    }
    *free = material->m_iItemCode;
    changed = true;
  }
  // A shelf that already holds everything is neither saved nor redrawn.
  if (!changed) return;
  save->Save_KichenDisplayInfo(0, shelf);
  if (m_kitchenDisplay) m_kitchenDisplay->Refresh();
}

// ---- the continue catcher and the stages ----

void Tutorial::OnClick() {
  // Tested before m_canNext_tuto, so the closing tap gets through even when that flag is off.
  if (m_currentTutoIndex > kLastStage) {
    SetActive(m_tutoMan.get(), false);
    SetActive(m_questMan.get(), false);
    Catcher(false);
    PopupManager::instance()->Initiate_ToastPopup("toast_0032");
    StartCutscene();
    return;
  }
  // While the script waits for a particular move by the player, this flag is off and taps on the
  // catcher do nothing.
  if (!m_canNext_tuto) return;
  TurnOffScripts();
  TurnOffChatBoxes();
  // The stage runs while the index still names it, and the step is added afterwards to whatever
  // value the stage left there. TurnOn sets 24, for example, so after stage 24 the index is 25,
  // the value OnClick_Note asks for, provided the stage leaves it alone.
  Run_Stage(m_currentTutoIndex);
  m_currentTutoIndex += 1;
}

void Tutorial::Say(const ScriptInfo& line) {
  // A negative position means a bubble in the stacked conversation; zero or more picks one of the
  // fixed boxes by index.
  if (line.m_pos < 0) {
    Init_ChatBox_Script(line.m_feel, line.m_code, line.m_isLeft);
  } else {
    Init_ChatBox_Tuto(line.m_feel, line.m_code, line.m_pos);
  }
}

void Tutorial::Run_Stage(int stage) { TutorialStages::Run(*this, stage); }

// ---- the watched moves ----

void Tutorial::Check_Display() {
  Kitchen_Display* display = m_kitchenDisplay.get();
  if (!display) return;
  // Stage 17 is the one that waits for the cup. The latch is cleared before OnClick, which needs
  // m_canNext_tuto to be on and then runs stage 17 at once, without a tap.
  if (m_isFirst_cup && m_currentTutoIndex == 17 && Used(display, IsCup)) {
    m_isFirst_cup = false;
    m_canNext_tuto = true;
    SetActive(m_guide_1.get(), false);
    SetActive(m_blockMakeTea.get(), false);
    Catcher(true);
    OnClick();
    SetActive(m_signBoard.get(), false);
  }
  // Leaf and water are not looked at until the cup is down. After that they may come in either
  // order, each with its own latch, and both can be taken in the pass that accepted the cup.
  if (m_isFirst_cup) return;
  if (m_isFirst_leaf && Used(display, IsLeaf)) {
    m_isFirst_leaf = false;
    TurnOffChatBoxes();
    m_isLeafSelected = true;
    SetActive(m_guide_2.get(), false);
  }
  if (m_isFirst_water && Used(display, IsWater)) {
    m_isFirst_water = false;
    TurnOffChatBoxes();
    m_isWaterSelected = true;
    SetActive(m_guide_3.get(), false);
  }
  if (m_isFirst && Can_Cook()) {
    m_isFirst = false;
    TurnOffChatBoxes();
    SetActive(m_guide_4.get(), true);
  }
}

void Tutorial::Check_Moves() {
  // The doll workshop screen shown (again) hands on to its stage.
  UI_Doll* workshop = UIManager::instance()->UI_DOLL();
  const bool dollShown = workshop && workshop->gameObject()->activeInHierarchy();
  // Reacts only to the change from hidden to shown, so the stage is not restarted on every frame
  // the workshop stays open, yet leaving and coming back does restart it.
  if (dollShown && !m_dollShown) GoTo_DollCreatePage();
  m_dollShown = dollShown;
  // Read once for the whole pass, so a change of area made by one of the calls below is acted on
  // in the next frame.
  const Flag area = AreaManager::instance()->CurrentArea();
  if (!m_hall1Done && m_currentTutoIndex == 8 && area == Flag::Hall_First) GoTo_Hall_1();
  // Cooking must have started first; otherwise standing in the hall earlier in the script would
  // set off the serving step.
  if (m_isCooking && !m_hall2Done && area == Flag::Hall_First) GoTo_Hall_2();
  Tuto_HallCustomer* man = QuestMan();
  // Drinking is taken as the sign that the tea reached him, so serving is noticed through his
  // state and not through a call from the tray.
  if (m_hall2Done && !m_served && man && man->gameObject()->activeInHierarchy() && man->m_State == Hall_Customer::State::EAT) ServeMenu();
  if (m_served && !m_turnedOn && man && man->m_State == Hall_Customer::State::Dirty) TurnOn();
  if (m_currentTutoIndex == kWashStage && !m_costerTaken && TrayHoldsDishes()) Take_Coster();
  if (m_costerTaken && !m_kitchenDone && area == Flag::Kitchen) GoTo_Kitchen();
  // An empty tray means washed only after the kitchen step has begun, since the tray also holds no
  // dishes before the cup is picked up.
  if (m_kitchenDone && !m_washed && !TrayHoldsDishes()) Clean_Dish();
}

void Tutorial::Follow_Guides() {
  if (Shown(m_guide_1)) Place(m_guide_1.get(), TutorialTargets::DisplayCup());
  if (Shown(m_guide_2)) Place(m_guide_2.get(), TutorialTargets::DisplayItem(kLeaf));
  if (Shown(m_guide_3)) Place(m_guide_3.get(), TutorialTargets::DisplayItem(kWater));
  if (Shown(m_guide_4)) Place(m_guide_4.get(), TutorialTargets::CookButton());
  if (Shown(m_guide_6)) Place(m_guide_6.get(), TutorialTargets::BookButton());
  if (Shown(m_guide_8)) Place(m_guide_8.get(), TutorialTargets::FirstCoaster());
  // The tray's drop is taken by the quest man himself, and the cup's by the sink.
  if (Shown(m_guide_5)) Follow_Hand(m_guide_5.get(), TutorialTargets::TraySlot0(), TutorialTargets::QuestMan());
  if (Shown(m_guide_7)) Follow_Hand(m_guide_7.get(), TutorialTargets::TraySlot0(), TutorialTargets::Sink());
}

void Tutorial::Back_Key() {
  PopupManager* popups = PopupManager::instance();
  // With a popup open the key is left to it, so a second press cannot stack another skip question
  // on the first.
  if (!popups->BackKeyUp() || !popups->IsTurnOff_All()) return;
  // The book and the cut-scene close themselves on the key.
  if (UI_Main* main = UIManager::instance()->UI_MAIN(); main && Shown(main->m_noteUI)) return;
  if (CutSceneManager::instance()->IsShowing()) return;
  // The key is claimed before the skip question opens, so the same press is not left for another
  // reader.
  popups->Take_BackKey();
  OnClick_Skip();
}

// ---- entry points ----

void Tutorial::GoTo_DollCreatePage() {
  // Accepts indexes 3 to 7 only, so opening the workshop earlier or later in the script does not
  // throw it back to stage 4.
  if (m_currentTutoIndex <= 2 || m_currentTutoIndex > 7 || m_ended) return;
  TurnOffScripts();
  TurnOffChatBoxes();
  Hint(false);
  m_currentTutoIndex = 4;
  Run_Stage(4);
}

void Tutorial::OnClick_Sign() {
  if (m_currentTutoIndex != 5) return;
  if (SignBoard* board = RealSignBoard()) board->Stop();
  // Switches on the board, its guide and its button together; the lines below then turn the guide
  // and the button off again, so that the opened sign stays visible but cannot be tapped twice.
  Show_SignBoard_tuto(true);
  if (auto* button = m_signBoard_tuto ? m_signBoard_tuto->GetComponent<engine::Button>() : nullptr) button->interactable = false;
  if (m_signBoard_tuto) {
    if (engine::Transform* guide = m_signBoard_tuto->transform()->Find("Guide")) guide->gameObject()->SetActive(false);
    if (auto* text = m_signBoard_tuto->GetComponentInChildren<engine::Text>(true)) {
      text->text = Text("tuto_sign_open");
      text->color = Constant::g_colRealWhite;
    }
    if (engine::Transform* image = m_signBoard_tuto->transform()->Find("signBoard"))
      if (auto* board = image->gameObject()->GetComponent<engine::Image>()) board->color = Constant::g_colMain;
  }
  TurnOffChatBoxes();
  m_currentTutoIndex = 6;
  // Stage 6 is run directly, so the index is moved to 7 by hand and the catcher comes up for the
  // tap that will run stage 7.
  m_canNext_tuto = true;
  Run_Stage(6);
  m_currentTutoIndex = 7;
  Catcher(true);
}

void Tutorial::Set_SignBoard_Colse() {
  if (!m_signBoard_tuto) return;
  if (auto* text = m_signBoard_tuto->GetComponentInChildren<engine::Text>(true)) {
    text->text = Text("tuto_sign_close");
    text->color = Constant::g_colRealWhite;
  }
  if (engine::Transform* image = m_signBoard_tuto->transform()->Find("signBoard"))
    if (auto* board = image->gameObject()->GetComponent<engine::Image>()) board->color = Constant::g_colGrey;
}

// The flag controls both the pointer and whether the sign can be tapped; the sign itself is shown
// either way.
void Tutorial::Show_SignBoard_tuto(bool guided) {
  if (!m_signBoard_tuto) return;
  m_signBoard_tuto->SetActive(true);
  if (engine::Transform* guide = m_signBoard_tuto->transform()->Find("Guide")) guide->gameObject()->SetActive(guided);
  if (auto* button = m_signBoard_tuto->GetComponent<engine::Button>()) button->interactable = guided;
}

void Tutorial::GoTo_Hall_1() {
  // The latch goes up first, so Check_Moves cannot enter here again whatever the stage does to the
  // index. Stage 8 runs here, which leaves 9 for the next tap.
  m_hall1Done = true;
  TurnOffScripts();
  TurnOffChatBoxes();
  Hint(false);
  m_currentTutoIndex = 8;
  Run_Stage(8);
  m_currentTutoIndex = 9;
}

void Tutorial::OnClick_Cook() {
  // m_isCooking makes a second press harmless, and ServeMenu sets the script index to 23, so
  // cooking is also refused once the tea has been served.
  if (!gameObject()->activeInHierarchy() || m_currentSciptIndex > 22 || m_isCooking || !Can_Cook()) return;
  m_isCooking = true;
  TurnOffChatBoxes();
  Catcher(true);
  SetActive(m_guide_4.get(), false);
  SetActive(m_blockMakeTea.get(), false);
  ItemManager* items = ItemManager::instance();
  if (ItemManager::ItemInfo* tea = items->Get_ItemInfo(kFirstTea))
    PopupManager::instance()->Initiate_GettingPopup(Text("system_0025"), "toast_0034", tea->m_iItemCode, PopupNotice::POPUP_TYPE::NORMAL,
                                                    {"cup_back", "cup_top", tea->m_strMainSpriteName, "cup_0"});
  // The hint to go to the hall waits three seconds, and GoTo_Hall_2 cancels it by this name if the
  // player gets there sooner.
  Invoke([this] { Hint(true); }, 3.0f, "GoHall_Timer");
  Set_Moveable(true);
  Catcher(false);
  for (GameObject* guide : {m_guide_2.get(), m_guide_3.get(), m_guide_4.get()}) SetActive(guide, false);
  SetActive(m_questMan.get(), true);
  SetActive(m_tutoMan.get(), false);
  if (Tuto_HallCustomer* man = QuestMan()) man->Tuto_Change_State(Hall_Customer::State::WAIT);
  // Goes through the ordinary OnClick half a second later, so the next stage still depends on
  // m_canNext_tuto being on at that moment.
  Invoke([this] { OnClick(); }, 0.5f, "gettingPopupTimer");
}

void Tutorial::GoTo_Hall_2() {
  m_hall2Done = true;
  TurnOffScripts();
  TurnOffChatBoxes();
  m_currentTutoIndex = 21;
  // Cancelling covers a hint that is still waiting and hiding covers one already on screen; both
  // are needed, because the player may arrive before or after the three seconds are up.
  CancelInvoke("GoHall_Timer");
  Hint(false);
  Run_Stage(21);
  // Sets the hand's ends at once after the stage, without waiting for Follow_Guides.
  Follow_Hand(m_guide_5.get(), TutorialTargets::TraySlot0(), TutorialTargets::QuestMan());
}

void Tutorial::ServeMenu() {
  m_served = true;
  TurnOffScripts();
  Init_ChatBox_Script("drink_happy2", "tuto_0021", true);
  // The second line follows a second later, so the two speakers do not talk at the same moment.
  // ClearTutorial's CancelInvoke drops it if the script ends first.
  Invoke([this] { Init_ChatBox_Script("Happy", "tuto_0022", false); }, 1.0f, "ServeTalk");
  const int tea = ItemCode(kFirstTea);
  if (Area_Kitchen* kitchen = Area_Kitchen::Get(); kitchen && tea > 0) {
    // The tea's book entry is saved only when both the tea and its recipe have a code above 0.
    const int book = kitchen->Get_Recipe_BookCode(tea);
    if (book > 0) SaveManager::instance()->Save_BookInfo("Tea", book);
  }
  m_currentSciptIndex = 23;
  SetActive(m_guide_5.get(), false);
  SetActive(m_blockServeTea.get(), false);
}

void Tutorial::TurnOn() {
  m_turnedOn = true;
  // The dirty cup waits on the coaster until the script points at it.
  Coaster_Collider(false);
  // Prepares everything OnClick needs to run stage 24 straight away: the catcher is shown, the
  // gate is open and the index is set.
  Catcher(true);
  m_canNext_tuto = true;
  m_currentTutoIndex = 24;
  OnClick();
}

// Returns true when the script has taken the tap itself. OnClick_Note raises m_openingBook around
// its own call to the main screen, so if that call asks here again it gets false and does not loop
// back into OnClick_Note.
bool Tutorial::Holds_NoteButton() {
  if (m_openingBook) return false;
  OnClick_Note();
  return true;
}

void Tutorial::OnClick_Note() {
  // Only the step that points at the book opens it: a tap before would leave nothing for that step.
  if (!gameObject()->activeInHierarchy() || !m_isFirst_Note || m_currentTutoIndex != 25) return;
  m_isFirst_Note = false;
  TurnOffScripts();
  TurnOffChatBoxes();
  Init_ChatBox_Tuto("Happy", "tuto_0014", 2);
  m_openingBook = true;
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->On_NoteButtonClick();
  m_openingBook = false;
  // Marks the book as opened by the script, which TurnBack_Tutorial requires. Until then the
  // catcher is down and the gate shut, so no tap can move the script on behind the open book.
  m_bookOpened = true;
  Catcher(false);
  m_canNext_tuto = false;
}

void Tutorial::TurnBack_Tutorial() {
  // Closing a book that this step did not open changes nothing, and clearing the flag makes a
  // repeated call do nothing as well.
  if (!m_bookOpened) return;
  m_bookOpened = false;
  Catcher(true);
  m_canNext_tuto = true;
  SetActive(m_guide_6.get(), false);
}

void Tutorial::Take_Coster() {
  m_costerTaken = true;
  SetActive(m_guide_8.get(), false);
  Hint(true);
  Catcher(false);
  // The kitchen was closed in Start, so it has to be opened and moving allowed before the hint can
  // be followed.
  AreaManager::instance()->Open_Area(Flag::Kitchen);
  Set_Moveable(true);
}

void Tutorial::GoTo_Kitchen() {
  m_kitchenDone = true;
  TurnOffScripts();
  TurnOffChatBoxes();
  m_currentTutoIndex = 30;
  CancelInvoke("GoHall_Timer");
  Hint(false);
  Run_Stage(30);
}

void Tutorial::Clean_Dish() {
  m_washed = true;
  SetActive(m_blockClean.get(), false);
  SetActive(m_guide_7.get(), false);
  SetActive(m_guide_8.get(), false);
  // The catcher is taken down before stage 31 runs, so the stage can still put it up again. The
  // index is then set to 32 by hand, because this path does not go through OnClick.
  Catcher(false);
  m_currentTutoIndex = 31;
  Run_Stage(31);
  m_currentTutoIndex = 32;
}

void Tutorial::OnClick_ServeTea() {
  TurnOffScripts();
  TurnOffChatBoxes();
  PopupManager::instance()->Initiate_ToastPopup("toast_0030");
}

void Tutorial::OnClick_Empty() { PopupManager::instance()->Initiate_ToastPopup("toast_0029"); }
void Tutorial::Touch_Note() { Init_ChatBox_Tuto("Happy", "tuto_0014", 3); }
void Tutorial::OnClick_BolckTea() { Init_ChatBox_Tuto("Idle", "tuto_0019", 3); }

void Tutorial::OnClick_WrongItem() {
  TurnOffScripts();
  TurnOffChatBoxes();
  Init_ChatBox_Tuto("Idle", "tuto_0019", 3);
}

// ---- the skip and the end ----

void Tutorial::OnClick_Skip() {
  if (m_ended || m_isSkip) return;
  // When the question cannot be put up, the skip goes ahead without it, so the key or button still
  // has an effect.
  if (!PopupManager::instance()->Initiate_SimplePopup("simplepopup49", [this] { Skip(); }, nullptr, "Icon", "", 0, "")) Skip();
}

void Tutorial::Skip() {
  // Checked again here because the answer comes later than the question, and the script may have
  // ended in between.
  if (m_ended || m_isSkip) return;
  ServerManager::instance()->Analytics("TutoSkip", "TutoSkip", "TutoHurdleSkip");
  engine::Recorder::Record("Tutorial", "Skip", std::to_string(m_currentTutoIndex));
  // TurnOn may have switched the coaster off, and a skip can come before any stage has brought it
  // back.
  Coaster_Collider(true);
  Set_Moveable(true);
  SaveManager::instance()->Save_GeneralInfo("Tuto", "True");
  ServerManager::instance()->Acheive(AchieveController::ACHICVE::TUTORIAL_CLEAR);
  SetActive(m_signBoard.get(), true);
  if (SignBoard* board = RealSignBoard()) board->Stop();
  UIManager::instance()->Refresh();
  // Set before the cut-scene starts, because Instantiate_Popup reads it to decide between the
  // reward and going straight to Replay_Game.
  m_isSkip = true;
  StartCutscene();
}

void Tutorial::StartCutscene() {
  TurnOffChatBoxes();
  TurnOffScripts();
  // The script's objects and timers are cleared away before the cut-scene begins, so neither shows
  // through or fires during it.
  ClearTutorial();
  CutSceneManager::instance()->Initiate_CutScene("FirstEncounter");
}

void Tutorial::ClearTutorial() {
  m_ended = true;
  // Without a name this drops every pending call, including the delayed hint, the second serving
  // line and the delayed OnClick, which would otherwise act on a script that is over.
  CancelInvoke();
  for (GameObject* guide : {m_guide_1.get(), m_guide_2.get(), m_guide_3.get(), m_guide_4.get(), m_guide_5.get(), m_guide_6.get(),
                            m_guide_7.get(), m_guide_8.get(), m_guide_Slide.get(), m_blockMakeTea.get(), m_blockServeTea.get(),
                            m_blockNote.get(), m_blockClean.get(), m_signBoard_tuto.get(), m_tutoMan.get()})
    SetActive(guide, false);
  // Nothing is left to skip.
  if (engine::Transform* skip = transform()->Find("TutoSkip")) skip->gameObject()->SetActive(false);
  Catcher(false);
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (main) {
    if (main->m_navigation) main->m_navigation->gameObject()->SetActive(true);
    main->TurnOn_MainUI_forTuto();
  }
  // Puts back the seats hidden in Start before the areas are refreshed, and empties the list so
  // that a second pass has nothing to restore.
  for (auto& seat : m_hiddenSeats) SetActive(seat.get(), true);
  m_hiddenSeats.clear();
  AreaManager* areas = AreaManager::instance();
  areas->Refresh_Area();
  for (Flag flag : {Flag::Doll_Create, Flag::Hall_First, Flag::Kitchen, Flag::Title}) areas->Open_Area(flag);
  Set_Moveable(true);
  areas->Change_Area(Flag::Hall_First);
  // Moving stays locked through the cut-scene; Replay_Game unlocks it.
  Set_Moveable(false);
  TurnOffChatBoxes();
  for (auto& bubble : m_chatBoxList)
    if (GameObject* go = bubble.get()) GameObject::Destroy(go);
  m_chatBoxList.clear();
  // The manager's first play is over with ours: it neither starts nor keeps its guides.
  TutorialManager* manager = TutorialManager::instance();
  SaveManager::instance()->Save_GeneralInfo(TutorialManager::Name(TutorialManager::STATE::start) + "_Play", "True");
  manager->m_tutorialCanStart[static_cast<int>(TutorialManager::STATE::start)] = false;
  manager->Destroy_Objects(TutorialManager::STATE::start);
}

void Tutorial::Instantiate_Popup() {
  // A skipped script earns no reward here: Skip has already saved the progress and the
  // achievement, so only the closing step is left.
  if (m_isSkip) {
    Replay_Game();
    return;
  }
  ItemManager* items = ItemManager::instance();
  const int dollar = ItemCode("Dollar");
  items->Add_Item(dollar, 10000);
  SaveManager::instance()->Save_GeneralInfo("Tuto", "True");
  ServerManager::instance()->Acheive(AchieveController::ACHICVE::TUTORIAL_CLEAR);
  SetActive(m_signBoard.get(), true);
  if (SignBoard* board = RealSignBoard()) {
    if (LanguageManager::instance()->CURRENT_LANGUAGE() == LanguageManager::Language::jp) {
      board->Play();
    } else {
      board->Fast();
    }
  }
  PopupManager::instance()->Initiate_GettingPopup(Text("toast_0032"), "toast_0128", dollar, PopupNotice::POPUP_TYPE::NORMAL);
  UIManager::instance()->Refresh();
  engine::Recorder::Record("Tutorial", "Reward", "10000");
}

void Tutorial::Replay_Game() {
  bool done = false;
  // Requires the saved Tuto flag, which Skip writes early but a full play writes only in
  // Instantiate_Popup, so a full play cannot close before its reward step.
  if (!GameManager::TryParseBool(SaveManager::instance()->Get_GeneralInfo("Tuto"), done) || !done) return;
  // Only once the cut-scene is over: its own popups close while it still plays.
  if (!m_ended || CutSceneManager::instance()->IsShowing() || gameObject()->destroyPending()) return;
  // Hands the hall back to normal play: the coaster takes taps, moving is allowed and the quest
  // man's figure is gone.
  Coaster_Collider(true);
  if (SignBoard* board = RealSignBoard()) board->Play();
  Set_Moveable(true);
  SetActive(m_questMan.get(), false);
  engine::Recorder::Record("Tutorial", "End");
  engine::Log::Info("Tutorial: the opening script ends");
  GameObject::Destroy(gameObject());
  // The start-up notices held back while the script ran come now.
  UIManager::instance()->m_UI_Tuto = nullptr;
  QuestManager::instance()->See_EventPopup();
  DailyCheckManager::instance()->Display_DailyCheckPopup();
}

// ---- chats ----

void Tutorial::Init_ChatBox_Script(const std::string& feel, const std::string& code, bool isLeft) {
  const PopupManager::OutputData* data = PopupManager::instance()->GetOutputData(code);
  // The line's owner in the text data chooses the figure to animate; a line with no data or
  // another owner falls to the quest man.
  GameObject* speaker = data && data->m_strOwner == "tutoman" ? m_tutoMan.get() : m_questMan.get();
  if (speaker) {
    if (auto* figure = speaker->GetComponent<engine::SkeletonGraphic>()) {
      // The host's skeleton names its loops in lower case.
      const char* loop = feel == "Happy" ? "idle_happy" : feel == "Idle" ? "idle" : nullptr;
      if (loop) {
        figure->Initialize(true);
        if (figure->state()) figure->state()->SetAnimation(0, loop, true);
      }
    } else if (auto* world = speaker->GetComponentInChildren<engine::SkeletonAnimation>(true);
               world && speaker->activeInHierarchy() && world->state()) {
      auto* seat = speaker->GetComponent<Hall_Customer>();
      // A customer in the hall is animated only in his Empty state, so talk does not disturb a
      // waiting or drinking animation.
      if (seat && seat->STATE() == Hall_Customer::State::Empty) {
        const char* loop = feel == "Happy"  ? (engine::Random::Range(0, 2) == 0 ? "idle_happy" : "idle_happy2")
                           : feel == "Idle" ? "idle"
                                            : "drink_happy2";
        world->state()->AddAnimation(0, loop, true, 0.0f);
      }
    }
  }
  if (!m_chatBox_script) return;
  GameObject* bubble = GameObject::Instantiate(m_chatBox_script.get(), transform());
  bubble->setName(m_chatBox_script->name() + std::to_string(m_chatBoxList.size()));
  auto* rt = static_cast<engine::RectTransform*>(bubble->transform());
  rt->setAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  // With anchors stretched across the parent, x is the difference from the parent's width, and the
  // sum comes to m_leftOffset + m_rightOffset. Offsets of 30 and -90 give -120 + 60 = -60, a
  // bubble 60 narrower than its parent.
  rt->setSizeDelta({-(m_leftOffset - m_rightOffset) + m_leftOffset * 2.0f, rt->sizeDelta().y});
  rt->setAnchoredPosition({0.0f, m_posY});
  auto* box = bubble->GetComponent<BillChatBox>();
  // It stays until the script clears it.
  if (box) {
    box->m_isTimerStarted = true;
    box->Stop_Timer();
  }
  bubble->SetActive(true);
  // The text must go in before the height is read, since the lift depends on it. With a spacing of
  // 100, a bubble 60 high gives 80 and the older ones move up 100; one 130 high moves them 150.
  if (box) box->InitChatBox(Text(code), isLeft, 0);
  // Older bubbles move up, by more than the spacing when the new one is taller.
  const float lift = std::max(m_termY, (box ? box->Get_Height() : 0.0f) + 20.0f);
  // Bubbles that are gone or about to go are dropped first, because the loop below uses every
  // entry without a test.
  std::erase_if(m_chatBoxList, [](const engine::Ref<GameObject>& b) { return !b || b->destroyPending(); });
  for (auto& older : m_chatBoxList) {
    auto* o = static_cast<engine::RectTransform*>(older->transform());
    o->setAnchoredPosition({o->anchoredPosition().x, o->anchoredPosition().y + lift});
  }
  // Added only after the loop, so the new bubble keeps its place at m_posY while the older ones
  // rise.
  m_chatBoxList.emplace_back(bubble);
}

void Tutorial::Init_ChatBox_Tuto(const std::string& feel, const std::string& code, int position) {
  // A position outside the list, or one with no box assigned, shows nothing.
  if (position < 0 || position >= static_cast<int>(m_ChatBoxXList.size()) || !m_ChatBoxXList[position]) return;
  GameObject* box = m_ChatBoxXList[position].get();
  const std::string text = Text(code);
  box->SetActive(true);
  if (engine::Transform* head = box->transform()->Find("head"))
    if (auto* image = head->gameObject()->GetComponent<engine::Image>()) {
      image->sprite = feel == "Idle" ? m_tutoHead1 : feel == "Happy" ? m_tutoHead2 : m_questmanHead;
      // The size is taken from the new sprite each time, so heads of different sizes keep their
      // proportions before being scaled to 0.65.
      image->SetNativeSize();
      head->setLocalScale({0.65f, 0.65f, 0.65f});
    }
  BillChatBox::Fit_Text(box, text);
}

void Tutorial::TurnOffScripts() {
  // Bubbles are only hidden and stay in the list; ClearTutorial destroys them.
  for (auto& bubble : m_chatBoxList) SetActive(bubble.get(), false);
}

void Tutorial::TurnOffChatBoxes() {
  for (auto& box : m_ChatBoxXList) SetActive(box.get(), false);
}

// ---- guides ----

std::optional<Vector3> Tutorial::GuideTarget() const {
  // The sign comes first, and only while its Guide child is visible, since the sign stays on
  // screen after it has been tapped.
  if (m_signBoard_tuto && m_signBoard_tuto->activeInHierarchy())
    if (engine::Transform* guide = m_signBoard_tuto->transform()->Find("Guide"); guide && guide->gameObject()->activeInHierarchy())
      return TutorialTargets::ScreenPoint(m_signBoard_tuto.get());
  const std::pair<const engine::Ref<GameObject>*, std::optional<Vector3> (*)()> pointers[] = {
      {&m_guide_1, &TutorialTargets::DisplayCup},
      {&m_guide_2, [] { return TutorialTargets::DisplayItem(kLeaf); }},
      {&m_guide_3, [] { return TutorialTargets::DisplayItem(kWater); }},
      {&m_guide_4, &TutorialTargets::CookButton},
      {&m_guide_6, &TutorialTargets::BookButton},
      {&m_guide_8, &TutorialTargets::FirstCoaster},
  };
  // The first shown guide decides the answer, even when its target is out of view and the result
  // is therefore empty.
  for (const auto& [guide, target] : pointers)
    if (Shown(*guide)) return target();
  return std::nullopt;
}

bool Tutorial::HandPath(Vector3& from, Vector3& to) const {
  // The two tray drags come before the sliding hint, and a guide with no hand in it is passed over
  // for the next one. On false, from and to are left as they were.
  for (const engine::Ref<GameObject>* guide : {&m_guide_5, &m_guide_7, &m_guide_Slide}) {
    if (!Shown(*guide)) continue;
    if (auto* hand = (*guide)->GetComponentInChildren<Tutorial_GuideHand>(true)) {
      from = hand->m_startPos;
      to = hand->m_endPos;
      return true;
    }
  }
  return false;
}

// ---- small helpers ----

SignBoard* Tutorial::RealSignBoard() { return m_signBoard ? m_signBoard->GetComponent<SignBoard>() : nullptr; }

// Null when there is no figure or it lacks this component, so callers test it before reading his
// state.
Tuto_HallCustomer* Tutorial::QuestMan() const { return m_questMan ? m_questMan->GetComponent<Tuto_HallCustomer>() : nullptr; }

void Tutorial::Coaster_Collider(bool on) {
  // The coster is looked up on each call, and a hall without one simply leaves nothing to switch.
  Hall_Coster* coster = FirstCoster();
  if (auto* collider = coster ? coster->gameObject()->GetComponent<engine::BoxCollider>() : nullptr) collider->setEnabled(on);
}

void Tutorial::Set_Moveable(bool on) { AreaManager::instance()->MOVEABLE(on); }

void Tutorial::Hall_Talk(bool shown) {
  if (GameObject* man = m_questMan.get()) {
    // Shown before the skeleton is touched, then set up afresh and put on its idle loop, so he
    // does not resume an earlier animation. Hiding skips the animation part.
    man->SetActive(shown);
    if (auto* skeleton = man->GetComponentInChildren<engine::SkeletonAnimation>(true); shown && skeleton) {
      skeleton->Initialize(true);
      if (skeleton->state()) skeleton->state()->SetAnimation(0, "idle", true);
    }
  }
  SetActive(m_tutoMan.get(), shown);
}

void Tutorial::Catcher(bool shown) { SetActive(m_default.get(), shown); }

void Tutorial::Hint(bool shown) {
  SetActive(m_guide_Slide.get(), shown);
  // Shown again, the hint starts its stroke over.
  if (auto* hand = shown && m_guide_Slide ? m_guide_Slide->GetComponentInChildren<Tutorial_GuideHand>(true) : nullptr)
    hand->Init_Pos(hand->m_startPos, hand->m_endPos);
}

void Tutorial::Analytics(const std::string& value) { ServerManager::instance()->Analytics("TutoHurdle", "TutoHurdle", value); }

}  // namespace game
