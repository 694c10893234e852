/*
 * Runs one seat of the hall through its life: a customer walks in, waits while patience drains, is
 * served tea or a doll, reacts, walks out and leaves a dirty cup on the coaster. Change_State sets
 * up what a state needs and saves the seat, while Update counts m_fTimeDelta down and picks the
 * next state. Drinking and taking a doll are not states of their own in m_eState: they run as a
 * timed reaction inside WAIT, counted by Update_Wait. Arrival, serving, looks and story counts go
 * to small helper objects built for the call; apart from the story counts, which get a name, they
 * work on this customer's own fields. A seat has to go through Initialize before Load_Customer,
 * which reads the record by seat index.
 */
#include "game/hall/Hall_Customer.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/core/InputManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundResource.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/DataBaseManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Ghost.h"
#include "game/hall/Hall_BillPopupUI.h"
#include "game/hall/Hall_Coster.h"
#include "game/hall/Hall_CustomerArrival.h"
#include "game/hall/Hall_CustomerDollServe.h"
#include "game/hall/Hall_CustomerLooks.h"
#include "game/hall/Hall_CustomerStoryCounts.h"
#include "game/hall/Hall_CustomerTeaServe.h"
#include "game/hall/Item_InventorySlot.h"
#include "game/hall/UI_Hall.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopManager.h"
#include "game/story/StoryManager.h"
#include "game/widgets/GetToastEffect.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

// Indexed by State and written into the save as text, so the order must follow the enum and a
// changed spelling makes older records unreadable to StateFromName.
constexpr std::array<const char*, 10> kStateNames = {"ENTER", "WAIT", "EAT", "TAKE", "OUT",
                                                     "REJECT", "Happy", "Dirty", "Empty", "CLOSE"};
// Indexed by Feel without a range check, unlike the state names, so a new Feel value needs its
// entry here.
constexpr std::array<const char*, 4> kFeelNames = {"SATISFY", "SMILE", "ANNOYING", "ANGRY"};
// Also the keys Init_ReactChatBox uses to look up a customer's lines, so a spelling here has to
// match the line table.
constexpr std::array<const char*, 13> kMenuCheckNames = {
    "Good_tea", "Happy_tea", "Miss_Tea",  "Miss_Ice", "Miss_Hot",       "Miss_Non", "Miss_Nothing",
    "Miss_doll", "Good_doll", "Happy_doll", "Present", "SpecialPresent", "Sick"};

// The main screen, which holds the tray; none, logged, while it is not built.
UI_Main* MainScreen(const char* toDo) {
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (!main) engine::Log::Warning(std::string("Hall: no main screen to ") + toDo);
  return main;
}

}  // namespace

ItemManager::ItemInfo* Hall_Customer::CatalogueItem(int code) {
  // Codes of zero or below, such as the -1 that Set_Empty stores, stand for no item and give null
  // without a lookup.
  return code > 0 ? ItemManager::instance()->Get_ItemInfo(code) : nullptr;
}

// ---- names ----

std::string Hall_Customer::Name(State state) {
  const auto i = static_cast<size_t>(state);
  // A value beyond the table gives an empty string, which Load_Customer takes as a seat with
  // nobody to restore.
  return i < kStateNames.size() ? kStateNames[i] : std::string();
}

std::optional<Hall_Customer::State> Hall_Customer::StateFromName(const std::string& name) {
  for (size_t i = 0; i < kStateNames.size(); ++i) {
    // The match is exact and case-sensitive: "Dirty" is found, "DIRTY" is not.
    if (name == kStateNames[i]) return static_cast<State>(i);
  }
  return std::nullopt;
}

std::string Hall_Customer::Name(Feel feel) { return kFeelNames[static_cast<size_t>(feel)]; }
std::string Hall_Customer::Name(ANIMATION animation) { return Hall_CustomerLooks::Name(animation); }
std::string Hall_Customer::Name(Menu_Check check) { return kMenuCheckNames[static_cast<size_t>(check)]; }

bool Hall_Customer::LoopsWhenPlayed(const std::string& name) { return Hall_CustomerLooks::LoopsWhenPlayed(name); }
bool Hall_Customer::LoopsWhenQueued(const std::string& name) { return Hall_CustomerLooks::LoopsWhenQueued(name); }

float Hall_Customer::Patience() const {
  const std::optional<SaveManager::QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(kFirstHourLastQuest);
  // A player with no record of that quest counts as a newcomer just like one who has not completed
  // it, and gets the extra patience.
  const bool newcomer = !record || record->m_iCompleteCount <= 0;
  return m_fOrderTimeOne + (newcomer ? m_fNewcomerPatience : 0.0f);
}

// Tests the smallest share first, so the three shares must rise from m_fAnnoyingTime over
// m_fSmileTime to m_fHeartTime or some moods can't be reached. For example, with a patience of 40
// and an m_fAnnoyingTime of 0.25, 9 seconds left is ANGRY, while exactly 10 falls through to the
// next test.
Hall_Customer::Feel Hall_Customer::FeelFor(float timeLeft, float patience) {
  if (timeLeft < patience * m_fAnnoyingTime) return Feel::ANGRY;
  if (timeLeft < patience * m_fSmileTime) return Feel::ANNOYING;
  if (timeLeft < patience * m_fHeartTime) return Feel::SMILE;
  return Feel::SATISFY;
}

std::string Hall_Customer::CustomerName() const {
  return ResourceManager::Name(static_cast<ResourceManager::Customer>(m_iCustomerKind));
}

// ---- the seat object ----

Hall_Customer* Hall_Customer::Create_Seat(GameObject* parent, int seatIndex) {
  const std::string n = std::to_string(seatIndex);
  GameObject* seat = GameObject::Create("Customer" + n, parent);
  GameObject* spine = GameObject::Create("Spine", seat);
  // The skeleton sits on a child, so Initialize looks for it with GetComponentInChildren.
  spine->AddComponent<engine::SkeletonAnimation>();
  // The box belongs to the seat object itself because OnMouseUp compares the ray's hit with
  // gameObject(). With a height of 3.6 and its centre at 1.8, it reaches from the seat's origin up
  // to 3.6.
  auto* box = seat->AddComponent<engine::BoxCollider>();
  box->size = {2.2f, 3.6f, 1.0f};
  box->center = {0.0f, 1.8f, 0.0f};
  seat->AddComponent<SoundResource>();

  GameObject* feel = GameObject::Create("Feel", seat);
  auto* feelSprite = feel->AddComponent<engine::SpriteRenderer>();
  GameObject* ool = GameObject::Create("Ool", seat);
  Ghost::Create(ool);
  ool->SetActive(false);
  GameObject* ribbon = GameObject::Create("StoryStartButton", seat);
  ribbon->transform()->setLocalPosition({0.0f, 4.0f, 0.0f});
  auto* ribbonSprite = GameObject::Create("Base", ribbon)->AddComponent<engine::SpriteRenderer>();
  ribbonSprite->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "ribbon", true);
  ribbonSprite->sortingOrder = 30;
  auto* ribbonText = GameObject::Create("Text", ribbon)->AddComponent<engine::TextMesh>();
  ribbonText->fontSize = 36;
  ribbonText->characterSize = 0.1f;
  ribbonText->anchor = engine::TextAnchor::MiddleCenter;
  ribbonText->alignment = engine::TextAlignment::Center;
  // One above the ribbon's 30, so the text is drawn over its base.
  ribbonText->sortingOrder = 31;
  ribbon->SetActive(false);

  auto* customer = seat->AddComponent<Hall_Customer>();
  customer->m_feelbase = feel;
  customer->m_spriteFeel = feelSprite;
  customer->m_ool = ool;
  customer->m_storyStartButton = ribbon;

  // Beside the seat, so that it stays while the customer's object is hidden.
  Hall_Coster* coster = Hall_Coster::Create(parent, "Coster" + n);
  coster->transform()->setLocalPosition({0.0f, -0.6f, 0.0f});
  // Only this direction is linked here; the coaster learns its customer in Initialize.
  customer->m_coster = coster;
  return customer;
}

void Hall_Customer::Awake() {
  // Scales the base time in place, so a second run would lengthen it again. A base of 40 seconds
  // becomes 60, and Patience() adds the newcomer's extra on top without scaling it.
  if (LanguageManager::instance()->m_currentLanguage == LanguageManager::Language::jp) m_fOrderTimeOne *= 1.5f;
  m_fPatience = m_fOrderTimeOne;
  m_sprFeel = {"feel_1", "feel_2", "feel_3", "feel_4"};
}

void Hall_Customer::Start() {
  // Without this item in the catalogue, m_iDishesCode keeps its earlier value.
  if (ItemManager::ItemInfo* dishes = ItemManager::instance()->Get_ItemInfo("Tea_dishes")) {
    m_iDishesCode = dishes->m_iItemCode;
  }
  if (GameObject* areas = GameObject::Find("AreaManager")) {
    if (engine::Transform* kitchen = areas->transform()->Find("Kitchen")) m_kitchen = kitchen->gameObject();
  }
}

void Hall_Customer::Initialize(Area_Hall* hall, UI_Hall* hallScreen, int seatIndex) {
  m_area_Hall = hall;
  m_UI_Hall = hallScreen;
  m_iIndexNum = seatIndex;
  m_isInit = true;
  m_skeletonAnimation = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
  Clear_Animations();
  if (m_coster) m_coster->m_customer = this;
  m_isStory = false;
  m_chapterName.clear();
  // Calls Set_Empty directly and not Change_State(State::Empty), because Change_State saves: that
  // would overwrite the seat's record before Load_Customer has read it.
  Set_Empty();
  m_sound = gameObject()->GetComponentInChildren<SoundResource>(true);
  Stop_Sound();
}

// ---- state machine ----

void Hall_Customer::Change_State(State state) {
  // Drops what the previous state had queued, so the Set_Animation and Add_Animation calls below
  // build a fresh sequence.
  Clear_Animations();
  switch (state) {
    case State::ENTER:
      m_eState = State::ENTER;
      m_fTimeDelta = m_fEnterTime;
      Set_Animation(ANIMATION::walk);
      break;
    case State::WAIT:
      m_eState = State::WAIT;
      Show_Feel(true);
      // Recomputed on each entry to WAIT, so a customer who comes back here after a reaction or a
      // rejected order starts with full patience. The total is kept beside the countdown because
      // FeelFor compares the two.
      m_fPatience = Patience();
      m_fTimeDelta = m_fPatience;
      Set_Animation(ANIMATION::idle);
      break;
    // Leaves m_eState alone: the drink is a reaction that Update_Wait counts down with m_fTakeTime
    // while the seat stays in WAIT. For a quest or story customer nothing is set up here, and only
    // the animations are cleared.
    case State::EAT:
      if (m_isQuest || m_isStory) break;
      m_isTakeReaction = true;
      m_isGetMenu = true;
      // A drink takes 3 to 5 seconds during fever and 5 to 10 otherwise, so seats turn over faster
      // in fever.
      m_fTakeTime = IsFever() ? engine::Random::Range(3.0f, 5.0f) : engine::Random::Range(5.0f, 10.0f);
      Set_Animation(ANIMATION::putup);
      if (m_sound) m_sound->Play_SFXSound("drink");
      // The cup is lifted first and the drinking is queued behind it. A well-made tea queues two
      // drinks, the first of them the happier one if the mood was still SATISFY; a present queues
      // one happy drink, and other results an angry one.
      if (m_eMenuCheck == Menu_Check::Good_tea || m_eMenuCheck == Menu_Check::Happy_tea) {
        Add_Animation(m_eFeel == Feel::SATISFY ? ANIMATION::drink_happy2 : ANIMATION::drink_happy);
        Add_Animation(ANIMATION::drink_happy);
      } else if (m_eMenuCheck == Menu_Check::Present || m_eMenuCheck == Menu_Check::SpecialPresent) {
        Add_Animation(ANIMATION::drink_happy);
        m_isTakePresent = true;
      } else {
        Add_Animation(ANIMATION::drink_angry);
      }
      break;
    // Like EAT, this keeps m_eState and starts a timed reaction, here of 3 seconds.
    case State::TAKE:
      m_isTakeReaction = true;
      m_isGetDoll = true;
      m_fTakeTime = 3.0f;
      if (m_isQuest || m_isStory) break;
      // Three outcomes. The ordered doll raises the gauge by 2 when the mood is SATISFY and by 1
      // otherwise; a doll given when none was ordered counts as a present and leaves the gauge
      // alone; a wrong doll costs 1. The second case is told from the third by m_strDollCode, so
      // the order must not be cleared before this runs.
      if (m_isRightDoll) {
        const bool satisfied = m_eFeel == Feel::SATISFY;
        m_eMenuCheck = satisfied ? Menu_Check::Happy_doll : Menu_Check::Good_doll;
        Gauge_Up(satisfied ? 2 : 1);
        Set_Animation(satisfied ? ANIMATION::idle_happy2 : ANIMATION::idle_happy);
        Init_ReactChatBox(m_eMenuCheck);
      } else if (m_strDollCode.empty()) {
        Set_Animation(ANIMATION::idle_happy);
        m_isTakePresent = true;
      } else {
        m_eMenuCheck = Menu_Check::Miss_doll;
        Set_Animation(ANIMATION::idle_angry);
        Gauge_Down(1);
        Init_ReactChatBox(m_eMenuCheck);
      }
      break;
    case State::OUT:
      m_eState = State::OUT;
      m_fTimeDelta = m_fEnterTime;
      // Otherwise the bill of a customer who is already walking out could stay open.
      Close_BillPopup();
      if (m_isQuest || m_isStory) {
        Set_Animation(ANIMATION::exit);
      } else {
        // Someone who was served a drink puts the cup down before leaving, so the exit is queued
        // and not set.
        if (m_isGetMenu) Set_Animation(ANIMATION::putdown);
        Add_Animation(ANIMATION::exit);
      }
      break;
    case State::REJECT:
      // A short angry pause; when m_fOutTime has run out, Update decides whether the customer
      // waits on for another order or leaves.
      m_eState = State::REJECT;
      m_fTimeDelta = m_fOutTime;
      if (!m_isQuest && !m_isStory) {
        Set_Animation(ANIMATION::idle_angry);
        Gauge_Down(1);
      }
      break;
    case State::Happy:
      m_eState = State::Happy;
      break;
    case State::Dirty:
      m_eState = State::Dirty;
      if (m_coster) {
        m_coster->Set_Dirty();
        // The dishes code goes in where the tea code would, so the cup shows as used, and the
        // price handed over is what a tap on the coaster pays.
        m_coster->Set_Coster(m_iCupCode, m_iDishesCode, m_iMenuPrice);
      }
      // Only the customer is hidden. The save below still works, as it just copies fields into the
      // record.
      gameObject()->SetActive(false);
      break;
    case State::Empty:
      Set_Empty();
      if (m_coster) m_coster->Set_DollClean();
      break;
    case State::CLOSE:
      m_eState = State::CLOSE;
      if (m_coster) m_coster->Close_Seat();
      break;
  }
  // Runs for each state passed in, including EAT and TAKE, whose record therefore still names the
  // state the seat was in.
  Save_Customer();
}

void Hall_Customer::Update() {
  // While a story plays, the countdown and the periodic save both stand still.
  if (m_isStory_ing) return;
  m_fTimeDelta -= TimeManager::instance()->DELTA_TIME();
  switch (m_eState) {
    case State::ENTER:
      if (m_fTimeDelta <= 0.0f) Change_State(State::WAIT);
      break;
    case State::WAIT:
      // A quest customer simply leaves when the time is up, with no mood, reaction or gauge loss.
      // A story customer has no time limit here and waits for the tap that plays the chapter.
      if (m_isQuest) {
        if (m_fTimeDelta <= 0.0f) Change_State(State::OUT);
      } else if (!m_isStory) {
        Update_Wait();
      }
      break;
    case State::OUT:
      Show_Feel(false);
      if (m_fTimeDelta <= 0.0f) {
        // Set_Empty stores -1, so a code below 1 means no tea was served and there is no cup to
        // clear: the seat becomes Empty. With a tea code it becomes Dirty, and that state hides
        // the object itself.
        if (m_iTeaCode < 1) {
          Change_State(State::Empty);
          gameObject()->SetActive(false);
        } else {
          Change_State(State::Dirty);
        }
        // The seat is empty now: no quest bubble may stay over it.
        if (UI_Hall* screen = HallScreen()) screen->Refresh_ChatState();
      }
      break;
    case State::REJECT:
      Show_Feel(false);
      // Reject_Something clears just one of the two orders, so a customer who still wants the
      // other goes back to WAIT. With neither left, the customer leaves.
      if (m_fTimeDelta <= 0.0f) Change_State(!m_strDollCode.empty() || m_iMenuCode > 0 ? State::WAIT : State::OUT);
      break;
    default:
      break;
  }
  // Between state changes this keeps the saved countdown fresh. It counts on engine time, while
  // the customer's own countdown uses TimeManager's.
  m_fSaveTime -= engine::Time::deltaTime();
  if (m_fSaveTime < 0.0f) {
    m_fSaveTime = m_fMaxSaveTime;
    Save_Customer();
  }
}

void Hall_Customer::Update_Wait() {
  Place_FeelBubble();
  // During fever the mood stays at SATISFY however little time is left, though the countdown
  // itself goes on.
  Set_Feel(IsFever() ? Feel::SATISFY : FeelFor(m_fTimeDelta, m_fPatience));
  if (m_isTakeReaction) {
    m_fTakeTime -= TimeManager::instance()->DELTA_TIME();
    if (m_fTakeTime <= 0.0f) {
      Set_Animation(ANIMATION::idle);
      m_isTakeReaction = false;
      if (!m_isQuest && !m_isStory) {
        // After the drink the customer leaves unless a doll is still on order. The next check runs
        // even if this one has changed the state, so when both flags are set the decision about
        // the tea order has the last word. Both flags stay set until Set_Empty.
        if (m_isGetMenu) Change_State(m_strDollCode.empty() ? State::OUT : State::WAIT);
        if (m_isGetDoll) Change_State(m_iMenuCode == -1 ? State::OUT : State::WAIT);
      }
    }
  }
  // The state is tested again because the reaction above may just have moved the seat to OUT,
  // whose countdown means something else. Only running out of patience in WAIT costs the gauge a
  // unit.
  if (m_eState == State::WAIT && m_fTimeDelta <= 0.0f) {
    Change_State(State::OUT);
    Gauge_Down(1);
  }
}

void Hall_Customer::Set_Feel(Feel feel) {
  // The sprite is checked too, so the first mood is drawn even when it equals the initial value of
  // m_eFeel.
  if (feel == m_eFeel && m_spriteFeel && m_spriteFeel->sprite) return;
  m_eFeel = feel;
  Looks().Show_Mood(feel);
}

void Hall_Customer::Place_FeelBubble() { Looks().Place_FeelBubble(); }

void Hall_Customer::Show_Feel(bool on) {
  if (m_feelbase) m_feelbase->SetActive(on);
}

bool Hall_Customer::CanRecive_Order() const {
  // Also true while the customer drinks or admires a doll, since those reactions leave m_eState at
  // WAIT.
  return (m_eState == State::ENTER || m_eState == State::WAIT) && !m_isQuest && !m_isStory;
}

void Hall_Customer::CheckAndChangeDirty_forTuto() {
  // Skips the rest of the drink and the walk out, but only once a tea has been served; otherwise
  // there would be no cup to leave.
  if (m_eState == State::WAIT && m_iTeaCode > 0) Change_State(State::Dirty);
}

// ---- saving and restoring ----

void Hall_Customer::Save_Customer() {
  // The record holds the orders, codes, price and countdown. The quest and story flags and a
  // running reaction are not part of it.
  SaveManager::SaveCustomerInfo info;
  info.m_iCustomer = m_iCustomerKind;
  info.m_strState = Name(m_eState);
  info.m_fTimeDelta = m_fTimeDelta;
  info.m_iOrderCode = m_iMenuCode;
  info.m_iCupCode = m_iCupCode;
  info.m_iTeaCode = m_iTeaCode;
  info.m_iMenuPrice = m_iMenuPrice;
  info.m_strDollSlotCode = m_strDollCode;
  info.m_strDollName = m_strDollName;
  info.m_iDollCodes = m_iDollCodes;
  SaveManager::instance()->Save_CustomerInfo(m_iIndexNum, info);
}

void Hall_Customer::Load_Customer() {
  const SaveManager::SaveCustomerInfo info = SaveManager::instance()->Get_SaveCustomerInfo(m_iIndexNum);
  // These leave the seat as Initialize set it up. A customer saved in the middle of a rejection is
  // not brought back.
  if (info.m_strState.empty() || info.m_strState == "Empty" || info.m_strState == "REJECT") return;
  if (info.m_strState == "CLOSE") {
    if (m_coster) m_coster->Close_Seat();
    Change_State(State::CLOSE);
    return;
  }
  const std::optional<State> saved = StateFromName(info.m_strState);
  if (!saved) {
    engine::Log::Warning("Hall: seat " + std::to_string(m_iIndexNum) + " has an unknown state " + info.m_strState +
                         "; left empty");
    return;
  }
  gameObject()->SetActive(true);
  // Looked up again here so that restoring a dirty cup does not depend on Start having run.
  if (ItemManager::ItemInfo* dishes = ItemManager::instance()->Get_ItemInfo("Tea_dishes")) {
    m_iDishesCode = dishes->m_iItemCode;
  }
  m_iCupCode = info.m_iCupCode;
  m_iTeaCode = info.m_iTeaCode;
  m_iMenuCode = info.m_iOrderCode;
  m_iCustomerKind = info.m_iCustomer;
  m_strDollCode.clear();
  m_strDollName.clear();
  if (!info.m_strDollSlotCode.empty()) {
    std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(info.m_strDollSlotCode);
    // A slot can hold a different doll by now, so the order is kept only if the slot's doll has a
    // first part and still bears the saved name. If not, the doll order lapses, and a waiting
    // customer with no tea order either is sent out below.
    if (doll && doll->m_iPartsCodes.at(0) != 0 && doll->m_strDollName == info.m_strDollName) {
      m_strDollCode = info.m_strDollSlotCode;
      m_strDollName = info.m_strDollName;
    }
  }
  m_iDollCodes = info.m_iDollCodes.value_or(std::vector<int>(10, 0));
  // The coaster expects ten codes, five parts and then five threads. A record with only five is
  // padded with zero threads, and a first code of 0 means no doll was handed over.
  m_iDollCodes.resize(10, 0);
  if (m_iDollCodes[0] != 0 && m_coster) m_coster->Set_Coster(m_iDollCodes);
  if (m_ool) m_ool->SetActive(m_isOol);

  // The name comes from m_iCustomerKind, so that has to be restored first, and the skin can only
  // be chosen once the skeleton is loaded.
  Load_Skeleton(CustomerName());
  Change_Skin_immediately();
  Stop_Sound();

  m_iMenuPrice = info.m_iMenuPrice;
  m_fPatience = Patience();
  m_fTimeDelta = info.m_fTimeDelta;
  switch (*saved) {
    case State::OUT:
      Change_State(State::OUT);
      break;
    case State::Happy:
      Change_State(State::Happy);
      break;
    case State::Dirty:
      if (m_coster) m_coster->Set_Coster(m_iCupCode, m_iDishesCode, m_iMenuPrice);
      Change_State(State::Dirty);
      break;
    case State::EAT:
      // A drink cut short by the restart ends at once, and the customer leaves as it would.
      m_eState = State::WAIT;
      // Change_State(EAT) leaves the seat in WAIT, so with no time left the next Update_Wait sends
      // the customer out without waiting for m_fTakeTime.
      m_fTimeDelta = 0.0f;
      Change_State(State::EAT);
      break;
    case State::TAKE:
      // The doll has already changed hands, so the reaction is not replayed.
      Change_State(State::OUT);
      break;
    case State::WAIT:
    case State::ENTER:
      Change_State(*saved);
      // Someone with nothing left to wait for leaves at once instead of sitting without a bill.
      if (m_iMenuCode <= 0 && m_strDollCode.empty()) {
        Change_State(State::OUT);
      } else if (m_UI_Hall) {
        const bool doll = !m_strDollCode.empty();
        if (doll) m_UI_Hall->Init_Bill("", m_iIndexNum, -1, m_strDollCode, m_strDollName);
        // The doll's bill is made first, with -1 as its menu code. For tea the existing bill is
        // tried, and a new one is made only when Load_TeaBill returns false, carrying the doll
        // order along if there is one.
        if (m_iMenuCode > 0 && !m_UI_Hall->Load_TeaBill(m_iIndexNum, m_iMenuCode)) {
          m_UI_Hall->Init_Bill("", m_iIndexNum, m_iMenuCode, doll ? m_strDollCode : std::string(), doll ? m_strDollName : std::string());
        }
      }
      break;
    default:
      // Empty, REJECT and CLOSE have already returned above.
      break;
  }
  engine::Log::Info("Hall: seat " + std::to_string(m_iIndexNum) + " restored as " + Name(m_eState));
}

// Resets the fields without saving or touching the coaster; Change_State(State::Empty) does both
// around it.
void Hall_Customer::Set_Empty() {
  Clear_Animations();
  m_iCupCode = -1;
  m_iTeaCode = -1;
  m_eState = State::Empty;
  m_strDollCode.clear();
  m_strDollName.clear();
  m_iDollCodes.assign(10, 0);
  m_isGetMenu = false;
  m_isGetDoll = false;
}

void Hall_Customer::Set_Open() {
  PopupManager::instance()->Initiate_ToastPopup("toast_0262");
  // Opening a seat is just the Empty state, which also clears the coaster and saves.
  Change_State(State::Empty);
}

void Hall_Customer::Set_Close() {
  PopupManager::instance()->Initiate_ToastPopup("toast_0263");
  Change_State(State::CLOSE);
}

void Hall_Customer::OnApplicationQuit() {
  // Before Initialize the seat has no index of its own, and saving could write over another seat's
  // record.
  if (m_isInit) Save_Customer();
}

// ---- touch ----

void Hall_Customer::OnMouseUp() {
  InputManager* input = InputManager::instance();
  // The finger must be lifted over this seat, and a cancelled gesture does not count as a tap.
  if (input->RayCast() != gameObject() || input->m_isActingCancle) return;
  // A story customer takes nothing from the tray; the tap starts the chapter.
  if (m_isStory) {
    Hall_CustomerArrival(*this).Play_Chapter();
    return;
  }
  UI_Main* main = MainScreen("take the tray's selection");
  Item_InventorySlot* slot = main ? main->Get_ItemSlotSelect() : nullptr;
  if (slot && slot->m_dollInfo) {
    // A doll without a first part is no doll to hand over.
    if (!slot->m_dollInfo->m_iPartsCodes.empty() && slot->m_dollInfo->m_iPartsCodes[0] != 0) Customer_Doll_Get(slot);
    return;
  }
  // The slot may be null here, when nothing is selected or the main screen is not built, so
  // Customer_Tea_Get must cope with that.
  Customer_Tea_Get(slot);
}

// ---- arrival and orders ----

Hall_CustomerLooks Hall_Customer::Looks() { return Hall_CustomerLooks(*this); }
// The helper takes a non-const customer, hence the cast. Const methods should call only those
// parts of it that read.
Hall_CustomerLooks Hall_Customer::Looks() const { return Hall_CustomerLooks(const_cast<Hall_Customer&>(*this)); }

std::string Hall_Customer::LowerName() const { return TextUtil::ToLower(CustomerName()); }

bool Hall_Customer::IsNewYear() {
  return MileageShopManager::instance()->CurrentMileageDate(MileageShopManager::MileageShop_Type::NEWYEAR);
}

bool Hall_Customer::IsAnimal(const std::string& customerName) {
  // Ignores case and finds the word anywhere in the name, so "Animal_2" matches as well.
  return TextUtil::Contains(TextUtil::ToLower(customerName), "animal");
}

void Hall_Customer::Customer_Initialize() { Hall_CustomerArrival(*this).Customer_Initialize(); }
int Hall_Customer::Get_Menu(const std::string& customerName) { return Hall_CustomerArrival(*this).Get_Menu(customerName); }
std::string Hall_Customer::Get_DollKey() { return Hall_CustomerArrival(*this).Get_DollKey(); }
void Hall_Customer::Spawn_Soul() { Hall_CustomerArrival(*this).Spawn_Soul(); }
void Hall_Customer::Open_ChapterRibbon(const std::string& chapter, bool isChat) {
  Hall_CustomerArrival(*this).Open_ChapterRibbon(chapter, isChat);
}
void Hall_Customer::Init_Quest(const std::string& questCode, const std::string& kind) {
  Hall_CustomerArrival(*this).Init_Quest(questCode, kind);
}
void Hall_Customer::CustomerInit_Quest(const std::string& questCode) { Hall_CustomerArrival(*this).CustomerInit_Quest(questCode); }

// ---- serving ----

bool Hall_Customer::Is_PresentNoteTea(const std::string& variableName) {
  static constexpr std::array<const char*, 7> kTeas = {"BraveTea_1",     "BraveTea_2",     "SincerityTea_1", "SincerityTea_2",
                                                       "SupportTea_1",   "SupportTea_2",   "HeartTea_1"};
  // Compares whole names: "HeartTea_1" is in the list, "HeartTea_2" is not.
  return std::any_of(kTeas.begin(), kTeas.end(), [&](const char* t) { return variableName == t; });
}

bool Hall_Customer::Customer_Tea_Get(Item_InventorySlot* slot) { return Hall_CustomerTeaServe(*this).Customer_Tea_Get(slot); }
bool Hall_Customer::Serve_Menu(int cupCode, int teaCode, bool isOrder, bool isPresent) {
  return Hall_CustomerTeaServe(*this).Serve_Menu(cupCode, teaCode, isOrder, isPresent);
}

void Hall_Customer::Init_ReactChatBox(Menu_Check check) {
  // The mood bubble makes way for the spoken line and stays hidden even if no line is found;
  // entering WAIT shows it again.
  Show_Feel(false);
  // A reaction no line table has comes back as no lines (with the table's own log line): the serve
  // goes on without a chat.
  const DataBaseManager::CustomerLines& lines = DataBaseManager::instance()->Get_CustomerInfo(LowerName(), Name(check));
  const int count = lines.Count();
  // The lines are keyed by number from "1". With no lines n is 1, Find has nothing to return, and
  // the method ends with m_strReactChat empty.
  const int n = 1 + (count > 0 ? engine::Random::Range(0, count) : 0);
  const DataBaseManager::CustomerInfo* line = lines.Find(std::to_string(n));
  m_strReactChat = line ? line->m_strContext : std::string();
  if (!line) return;
  engine::Log::Info("Hall: seat " + std::to_string(m_iIndexNum) + " says " + m_strReactChat);
  if (m_UI_Hall) m_UI_Hall->Init_Bill_4(m_strReactChat, m_iIndexNum, false, Get_Pos());
}

void Hall_Customer::Instantiate_Toast(const std::string& type, int amount, float heightOffset) {
  engine::Camera* camera = engine::Camera::main();
  UI_Hall* screen = UIManager::instance()->UI_HALL();
  const std::optional<float> head = Looks().HeadOverSeat();
  // Only the label is dropped when one of these is absent; the callers grant the reward
  // themselves.
  if (!head || !camera || !screen) return;
  Vector3 at = transform()->position();
  // Measured in world units before the conversion to screen points. With the head 3 above the seat
  // and an offset of 1, the label appears 4.5 above it.
  at.y += *head + 0.5f + heightOffset;
  GetToastEffect* toast = GetToastEffect::Instantiate_At(nullptr, screen->Layer(), camera->WorldToScreenPoint(at));
  toast->transform()->setLocalScale({1.5f, 1.5f, 1.0f});
  toast->Init_Toast(type, amount);
}

void Hall_Customer::Get_Mileage() {
  MileageShopManager* mileage = MileageShopManager::instance();
  if (!mileage->m_isEvent) return;
  mileage->MileageCount(mileage->MileageCount() + 1);
  using T = MileageShopManager::MileageShop_Type;
  // The first matching date wins, and the last name is used for an event that matches none of the
  // three.
  const char* type = mileage->CurrentMileageDate(T::CHRISTMAS) ? "CandyCane"
                     : mileage->CurrentMileageDate(T::NEWYEAR) ? "LuckyBag"
                     : mileage->CurrentMileageDate(T::SUMMER)  ? "Summer"
                                                               : "Halloween";
  Instantiate_Toast(type, 1, 2.0f);
}

// ---- dolls, presents and rejected orders ----

void Hall_Customer::End_TraySelection() {
  if (UI_Main* main = MainScreen("end the tray selection")) main->ItemSlotSelect_End();
}

bool Hall_Customer::Customer_Doll_Get(Item_InventorySlot* slot) { return Hall_CustomerDollServe(*this).Customer_Doll_Get(slot); }
bool Hall_Customer::Customer_Doll_Get() { return Serve_Doll(); }
bool Hall_Customer::Serve_Doll() { return Hall_CustomerDollServe(*this).Serve_Doll(); }
bool Hall_Customer::Serve_Doll(const SaveManager::SaveDollInfo& doll) { return Hall_CustomerDollServe(*this).Serve_Doll(doll); }
bool Hall_Customer::Present_Doll(const SaveManager::SaveDollInfo& doll) { return Hall_CustomerDollServe(*this).Present_Doll(doll); }

void Hall_Customer::Give_Heart(float heightOffset) {
  ItemManager* items = ItemManager::instance();
  items->Add_Item(items->Get_ItemInfo(std::string("Heart")), 1);
  Instantiate_Toast("Heart", 1, heightOffset);
}

UI_Hall* Hall_Customer::HallScreen() const {
  // Prefers the screen given in Initialize and otherwise asks UIManager, so the result can still
  // be null and callers check it.
  if (UI_Hall* screen = m_UI_Hall.get()) return screen;
  return UIManager::instance()->UI_HALL();
}

void Hall_Customer::Close_BillPopup() {
  UI_Hall* screen = HallScreen();
  Hall_BillPopupUI* popup = screen ? screen->Bill_Popup() : nullptr;
  // One popup serves all seats, so it is closed only when it is open and shows this seat's index.
  if (!popup || !popup->gameObject()->activeSelf() || popup->m_index != m_iIndexNum) return;
  engine::Log::Info("Hall: seat " + std::to_string(m_iIndexNum) + " leaves; its bill popup closes");
  popup->OnClick_Empty();
}

void Hall_Customer::Get_SpecialDollPrice() { StartCoroutine(Effect_Tick(), "Effect_Tick"); }

engine::Routine Hall_Customer::Effect_Tick() {
  ItemManager* items = ItemManager::instance();
  const int gold = engine::Random::Range(3000, 3500);
  engine::Log::Info("Hall: seat " + std::to_string(m_iIndexNum) + " pays " + std::to_string(gold) + " for a special doll");
  items->Dollar(items->Dollar() + gold);
  QuestManager::instance()->Increase_RequireCount_Daily(QuestManager::TYPE::Earn, "Dollar", gold);
  Instantiate_Toast("Dollar", gold, 1.0f);
  // The gold is already paid before this pause; the wait only separates the two labels, which
  // appear at the same height.
  co_await engine::WaitSeconds(0.4);
  Give_Heart(1.0f);
}

void Hall_Customer::Reject_Something(bool isDoll) {
  if (isDoll) {
    m_strDollCode.clear();
    m_strDollName.clear();
  } else {
    // The same -1 that Update_Wait tests for to see that no tea is on order.
    m_iMenuCode = -1;
  }
}

// ---- story requirement and present counts ----

void Hall_Customer::Set_RequiretInfo(const std::string& itemName, const std::string& key) {
  Hall_CustomerStoryCounts(LowerName()).Set_RequiretInfo(itemName, key);
}
void Hall_Customer::Set_PresentInfo(const std::string& itemName, const std::string& key) {
  Hall_CustomerStoryCounts(LowerName()).Set_PresentInfo(itemName, key);
}
void Hall_Customer::Save_CustomerItemInfo(const std::string& itemName, const std::string& suffix) {
  Hall_CustomerStoryCounts(LowerName()).Save_CustomerItemInfo(itemName, suffix);
}

// ---- animations and skins ----

std::string Hall_Customer::Set_AnimName(const std::string& name) const { return Looks().Set_AnimName(name); }
void Hall_Customer::Set_Animation(ANIMATION animation) { Looks().Set_Animation(Name(animation)); }
void Hall_Customer::Set_Animation(const std::string& name) { Looks().Set_Animation(name); }
void Hall_Customer::Add_Animation(ANIMATION animation) { Looks().Add_Animation(Name(animation)); }
void Hall_Customer::Add_Animation(const std::string& name) { Looks().Add_Animation(name); }
void Hall_Customer::Clear_Animations() { Looks().Clear_Animations(); }
std::string Hall_Customer::CurrentAnimation() const { return Looks().CurrentAnimation(); }
void Hall_Customer::Load_Skeleton(const std::string& customerName) { Looks().Load_Skeleton(customerName); }
std::string Hall_Customer::CurrentSkinName() const { return Looks().CurrentSkinName(); }
void Hall_Customer::Apply_SeasonSkin() { Looks().Apply_SeasonSkin(); }
std::string Hall_Customer::Change_AnimalSkin(const std::string& skinName) { return Looks().Change_AnimalSkin(skinName); }
void Hall_Customer::Change_Skin_immediately() { Looks().Change_Skin_immediately(); }
void Hall_Customer::Wear_CupSkin(const std::string& baseSkin, const std::string& cupSprite, const std::string& teaSprite,
                                 const std::string& tailSprite) {
  Looks().Wear_CupSkin(baseSkin, cupSprite, teaSprite, tailSprite);
}
void Hall_Customer::Set_CupSkin(int cupCode, int teaCode) { Looks().Set_CupSkin(cupCode, teaCode); }
Vector3 Hall_Customer::Get_Pos() const { return Looks().Get_Pos(); }

// ---- stories ----

void Hall_Customer::Init_forStory() {
  // Forgetting the last actor and animation makes the next Set_Customer_forStory load its skeleton
  // and start its animation anew.
  m_prevName.clear();
  m_prevAnim.clear();
  if (m_coster) m_coster->TurnOff_Coaster();
}

void Hall_Customer::Set_Customer_forStory(const std::string& characterName, const std::string& animationName,
                                          const std::string& itemName) {
  gameObject()->SetActive(true);
  if (m_ool) m_ool->SetActive(false);
  engine::SkeletonAnimation* spine = m_skeletonAnimation.get();
  if (!spine) return;
  // The skeleton is reloaded only when the actor changes, so an actor who stays keeps its current
  // pose between lines.
  if (m_prevName.empty() || m_prevName != characterName) {
    Load_Skeleton(TextUtil::ToLower(characterName));
    Clear_Animations();
    m_prevName = characterName;
  }
  if (m_storyStartButton) m_storyStartButton->SetActive(false);
  Show_Feel(false);
  if (m_prevAnim.empty()) {
    Set_Animation(animationName);
    // A repeated or empty animation name leaves the current move running, so it does not restart
    // with each line of the story.
    m_prevAnim = animationName;
  } else if (!animationName.empty() && animationName != m_prevAnim) {
    Set_Animation(animationName);
    m_prevAnim = animationName;
    // A drinking actor takes its cup off the story table; any other move puts it back.
    engine::Log::Info("Story: table item " + itemName + " for " + animationName);
    StoryManager::instance()->Set_TableItem(animationName, itemName);
  }
  if (ItemManager::ItemInfo* item = itemName.empty() ? nullptr : ItemManager::instance()->Get_ItemInfo(itemName))
    Looks().Hold_Item(item->m_strMainSpriteName);
  // A step of zero seconds brings in the new pose and item without moving the animation forward.
  spine->Step(0.0f);
  Show_Feel(false);
}

// ---- the rest ----

void Hall_Customer::Stop_Sound() {
  if (m_sound) m_sound->Pause_SFXSound();
}

// A seat without a hall is never in fever.
bool Hall_Customer::IsFever() const { return m_area_Hall && m_area_Hall->BUFF_MODE(); }

// Takes signed units: Gauge_Down(1) arrives as -1 and becomes Decrease_Buff(1). Zero changes
// nothing, and neither does a seat without a hall.
void Hall_Customer::Gauge_Up(int units) {
  if (!m_area_Hall) return;
  if (units > 0) m_area_Hall->Increase_Buff(units);
  if (units < 0) m_area_Hall->Decrease_Buff(-units);
}

void Hall_Customer::Gauge_Down(int units) { Gauge_Up(-units); }

}  // namespace game
