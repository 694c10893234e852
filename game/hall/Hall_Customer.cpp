#include "game/hall/Hall_Customer.h"

#include <array>
#include <cctype>
#include <memory>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Skin.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/InputManager.h"
#include "game/core/ItemManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundResource.h"
#include "game/core/TimeManager.h"
#include "game/data/DataBaseManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Hall_Coster.h"
#include "game/hall/UI_Hall.h"
#include "game/popup/PopupManager.h"
#include "game/season/SeasonPassManager.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr std::array<const char*, 10> kStateNames = {"ENTER", "WAIT", "EAT", "TAKE", "OUT",
                                                     "REJECT", "Happy", "Dirty", "Empty", "CLOSE"};
constexpr std::array<const char*, 4> kFeelNames = {"SATISFY", "SMILE", "ANNOYING", "ANGRY"};
constexpr std::array<const char*, 22> kAnimationNames = {
    "idle", "idle_happy", "idle_happy2", "idle_angry", "drink", "drink_angry", "drink_happy", "drink_happy2",
    "putdown", "putup", "walk", "exit", "Groomy_idle", "Groomy_idle_happy", "Groomy_idle_angry", "Groomy_drink",
    "Groomy_drink_angry", "Groomy_drink_happy", "Groomy_putdown", "Groomy_putup", "Groomy_walk", "Groomy_exit"};
// Loop settings by animation, when played and when queued.
constexpr std::array<bool, 22> kLoopPlayed = {true,  true,  true,  true,  false, false, false, false,
                                              false, false, true,  false, true,  true,  true,  false,
                                              false, false, false, false, true,  false};
constexpr std::array<bool, 22> kLoopQueued = {true,  true,  true,  false, false, true,  true,  false,
                                              false, false, true,  false, true,  true,  false, false,
                                              false, false, false, false, true,  false};
constexpr std::array<const char*, 13> kMenuCheckNames = {
    "Good_tea", "Happy_tea", "Miss_Tea",  "Miss_Ice", "Miss_Hot",       "Miss_Non", "Miss_Nothing",
    "Miss_doll", "Good_doll", "Happy_doll", "Present", "SpecialPresent", "Sick"};
// The three slots that show the cup in hand.
constexpr std::array<const char*, 3> kCupSlots = {"cup_cup", "tea", "cup_tail"};
// Tints of the mood bubble, so a mood reads even while its sprite is a placeholder.
const std::array<engine::Color, 4> kFeelTint = {engine::Color{0.45f, 0.85f, 0.45f, 1.0f}, engine::Color{0.95f, 0.85f, 0.3f, 1.0f},
                                                engine::Color{0.95f, 0.55f, 0.2f, 1.0f}, engine::Color{0.9f, 0.2f, 0.2f, 1.0f}};

int AnimationIndex(const std::string& name) {
  for (size_t i = 0; i < kAnimationNames.size(); ++i) {
    if (name == kAnimationNames[i]) return static_cast<int>(i);
  }
  return -1;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

ItemManager::ItemInfo* CatalogueItem(int code) { return code > 0 ? ItemManager::instance()->Get_ItemInfo(code) : nullptr; }

}  // namespace

// ---- names ----

std::string Hall_Customer::Name(State state) {
  const auto i = static_cast<size_t>(state);
  return i < kStateNames.size() ? kStateNames[i] : std::string();
}

std::optional<Hall_Customer::State> Hall_Customer::StateFromName(const std::string& name) {
  for (size_t i = 0; i < kStateNames.size(); ++i) {
    if (name == kStateNames[i]) return static_cast<State>(i);
  }
  return std::nullopt;
}

std::string Hall_Customer::Name(Feel feel) { return kFeelNames[static_cast<size_t>(feel)]; }
std::string Hall_Customer::Name(ANIMATION animation) { return kAnimationNames[static_cast<size_t>(animation)]; }
std::string Hall_Customer::Name(Menu_Check check) { return kMenuCheckNames[static_cast<size_t>(check)]; }

bool Hall_Customer::LoopsWhenPlayed(const std::string& name) {
  const int i = AnimationIndex(name);
  return i < 0 ? true : kLoopPlayed[static_cast<size_t>(i)];
}

bool Hall_Customer::LoopsWhenQueued(const std::string& name) {
  const int i = AnimationIndex(name);
  return i < 0 ? false : kLoopQueued[static_cast<size_t>(i)];
}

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
  spine->AddComponent<engine::SkeletonAnimation>();
  auto* box = seat->AddComponent<engine::BoxCollider>();
  box->size = {2.2f, 3.6f, 1.0f};
  box->center = {0.0f, 1.8f, 0.0f};
  seat->AddComponent<SoundResource>();

  GameObject* feel = GameObject::Create("Feel", seat);
  auto* feelSprite = feel->AddComponent<engine::SpriteRenderer>();
  GameObject* ool = GameObject::Create("Ool", seat);
  ool->SetActive(false);
  GameObject* ribbon = GameObject::Create("StoryStartButton", seat);
  GameObject::Create("Base", ribbon)->AddComponent<engine::SpriteRenderer>();
  ribbon->SetActive(false);

  auto* customer = seat->AddComponent<Hall_Customer>();
  customer->m_feelbase = feel;
  customer->m_spriteFeel = feelSprite;
  customer->m_ool = ool;
  customer->m_storyStartButton = ribbon;

  // Beside the seat, so that it stays while the customer's object is hidden.
  GameObject* coster = GameObject::Create("Coster" + n, parent);
  coster->transform()->setLocalPosition({0.0f, -0.6f, 0.0f});
  customer->m_coster = coster->AddComponent<Hall_Coster>();
  return customer;
}

void Hall_Customer::Awake() {
  if (LanguageManager::instance()->m_currentLanguage == LanguageManager::Language::jp) m_fOrderTimeOne *= 1.5f;
  m_sprFeel = {"feel_1", "feel_2", "feel_3", "feel_4"};
}

void Hall_Customer::Start() {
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
  Set_Empty();
  m_sound = gameObject()->GetComponentInChildren<SoundResource>(true);
  Stop_Sound();
}

// ---- state machine ----

void Hall_Customer::Change_State(State state) {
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
      m_fTimeDelta = m_fOrderTimeOne;
      Set_Animation(ANIMATION::idle);
      break;
    case State::EAT:
      if (m_isQuest || m_isStory) break;
      m_isTakeReaction = true;
      m_isGetMenu = true;
      m_fTakeTime = IsFever() ? engine::Random::Range(3.0f, 5.0f) : engine::Random::Range(5.0f, 10.0f);
      Set_Animation(ANIMATION::putup);
      if (m_sound) m_sound->Play_SFXSound("drink");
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
    case State::TAKE:
      m_isTakeReaction = true;
      m_isGetDoll = true;
      m_fTakeTime = 3.0f;
      if (m_isQuest || m_isStory) break;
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
      if (m_isQuest || m_isStory) {
        Set_Animation(ANIMATION::exit);
      } else {
        if (m_isGetMenu) Set_Animation(ANIMATION::putdown);
        Add_Animation(ANIMATION::exit);
      }
      break;
    case State::REJECT:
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
        m_coster->Set_Coster(m_iCupCode, m_iDishesCode, m_iMenuPrice);
      }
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
  Save_Customer();
}

void Hall_Customer::Update() {
  if (m_isStory_ing) return;
  m_fTimeDelta -= TimeManager::instance()->DELTA_TIME();
  switch (m_eState) {
    case State::ENTER:
      if (m_fTimeDelta <= 0.0f) Change_State(State::WAIT);
      break;
    case State::WAIT:
      if (m_isQuest) {
        if (m_fTimeDelta <= 0.0f) Change_State(State::OUT);
      } else if (!m_isStory) {
        Update_Wait();
      }
      break;
    case State::OUT:
      Show_Feel(false);
      if (m_fTimeDelta <= 0.0f) {
        if (m_iTeaCode < 1) {
          Change_State(State::Empty);
          gameObject()->SetActive(false);
        } else {
          Change_State(State::Dirty);
        }
      }
      break;
    case State::REJECT:
      Show_Feel(false);
      if (m_fTimeDelta <= 0.0f) Change_State(!m_strDollCode.empty() || m_iMenuCode > 0 ? State::WAIT : State::OUT);
      break;
    default:
      break;
  }
  m_fSaveTime -= engine::Time::deltaTime();
  if (m_fSaveTime < 0.0f) {
    m_fSaveTime = m_fMaxSaveTime;
    Save_Customer();
  }
}

void Hall_Customer::Update_Wait() {
  Place_FeelBubble();
  Set_Feel(IsFever() ? Feel::SATISFY : FeelFor(m_fTimeDelta, m_fOrderTimeOne));
  if (m_isTakeReaction) {
    m_fTakeTime -= TimeManager::instance()->DELTA_TIME();
    if (m_fTakeTime <= 0.0f) {
      Set_Animation(ANIMATION::idle);
      m_isTakeReaction = false;
      if (!m_isQuest && !m_isStory) {
        if (m_isGetMenu) Change_State(m_strDollCode.empty() ? State::OUT : State::WAIT);
        if (m_isGetDoll) Change_State(m_iMenuCode == -1 ? State::OUT : State::WAIT);
      }
    }
  }
  if (m_eState == State::WAIT && m_fTimeDelta <= 0.0f) {
    Change_State(State::OUT);
    Gauge_Down(1);
  }
}

void Hall_Customer::Set_Feel(Feel feel) {
  if (feel == m_eFeel && m_spriteFeel && m_spriteFeel->sprite) return;
  m_eFeel = feel;
  if (!m_spriteFeel) return;
  const auto i = static_cast<size_t>(feel);
  m_spriteFeel->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, m_sprFeel[i], true);
  if (!m_spriteFeel->sprite) {
    // Until the icon art exists the bubble is a round placeholder with the mood's face on it.
    static const std::array<const char*, 4> kFaces = {"^o^", "^-^", "-_-", ">_<"};
    auto bubble = std::make_shared<engine::Sprite>();
    bubble->name = m_sprFeel[i];
    bubble->label = kFaces[i];
    bubble->color = engine::Color::white();
    bubble->size = {90.0f, 90.0f};
    bubble->shape = engine::Sprite::Shape::Circle;
    m_spriteFeel->sprite = bubble;
  }
  m_spriteFeel->color = kFeelTint[i];
}

void Hall_Customer::Place_FeelBubble() {
  if (!m_feelbase) return;
  engine::Transform* bubble = m_feelbase->transform();
  Vector3 p = bubble->position();
  engine::SkeletonAnimation* spine = m_skeletonAnimation.get();
  if (spine && spine->skeleton() && spine->skeleton()->FindBone("head2")) {
    p.y = spine->BoneWorldPosition("head2").y + 1.5f;
  } else {
    p.y = 200.0f;
  }
  bubble->setPosition(p);
}

void Hall_Customer::Show_Feel(bool on) {
  if (m_feelbase) m_feelbase->SetActive(on);
}

bool Hall_Customer::CanRecive_Order() const {
  return (m_eState == State::ENTER || m_eState == State::WAIT) && !m_isQuest && !m_isStory;
}

void Hall_Customer::CheckAndChangeDirty_forTuto() {
  if (m_eState == State::WAIT && m_iTeaCode > 0) Change_State(State::Dirty);
}

// ---- saving and restoring ----

void Hall_Customer::Save_Customer() {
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
    if (doll && doll->m_iPartsCodes.at(0) != 0 && doll->m_strDollName == info.m_strDollName) {
      m_strDollCode = info.m_strDollSlotCode;
      m_strDollName = info.m_strDollName;
    }
  }
  m_iDollCodes = info.m_iDollCodes.value_or(std::vector<int>(10, 0));
  m_iDollCodes.resize(10, 0);
  if (m_iDollCodes[0] != 0 && m_coster) m_coster->Set_Coster(m_iDollCodes);
  if (m_ool) m_ool->SetActive(m_isOol);

  Load_Skeleton(CustomerName());
  Change_Skin_immediately();
  Stop_Sound();

  m_iMenuPrice = info.m_iMenuPrice;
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
      m_fTimeDelta = 0.0f;
      Change_State(State::EAT);
      break;
    case State::TAKE:
      Change_State(State::OUT);
      break;
    case State::WAIT:
    case State::ENTER:
      Change_State(*saved);
      // The bills come back with the order bills; a customer with nothing left to order leaves.
      if (m_iMenuCode <= 0 && m_strDollCode.empty()) Change_State(State::OUT);
      break;
    default:
      break;
  }
  engine::Log::Info("Hall: seat " + std::to_string(m_iIndexNum) + " restored as " + Name(m_eState));
}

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
  Change_State(State::Empty);
}

void Hall_Customer::Set_Close() {
  PopupManager::instance()->Initiate_ToastPopup("toast_0263");
  Change_State(State::CLOSE);
}

void Hall_Customer::OnApplicationQuit() {
  if (m_isInit) Save_Customer();
}

// ---- touch ----

void Hall_Customer::OnMouseUp() {
  InputManager* input = InputManager::instance();
  if (input->RayCast() != gameObject() || input->m_isActingCancle) return;
  if (m_isStory) {
    if (!m_chapterName.empty()) {
      engine::Log::Info("Hall: " + Lower(CustomerName()) + " starts the story " + m_chapterName);
    }
    m_chapterName.clear();
    m_isStory = false;
    return;
  }
  // The tray hands its selected slot over once the serving tray is built.
  engine::Log::Info("Hall: seat " + std::to_string(m_iIndexNum) + " tapped");
}

// ---- arrival and serving, as far as the lifecycle needs them ----

void Hall_Customer::Customer_Initialize() {
  int kind = m_iNextKind >= 0 ? m_iNextKind : (m_area_Hall ? m_area_Hall->Get_Custmer() : -1);
  if (kind < 0) kind = engine::Random::Range(0, static_cast<int>(Area_Hall::Kind::QuestMan));
  m_iCustomerKind = kind;
  m_isChat = m_isQuest = m_isStory = m_isTakePresent = m_isOol = false;
  m_isTakeReaction = m_isGetMenu = m_isGetDoll = m_isRightDoll = false;
  if (m_storyStartButton) m_storyStartButton->SetActive(false);
  if (m_ool) m_ool->SetActive(false);
  Clear_Animations();
  Load_Skeleton(CustomerName());
  m_iMenuCode = -1;
  m_strDollCode.clear();
  m_strDollName.clear();
  const std::vector<int> teas = DataBaseManager::instance()->Get_CustomerTeaList(Lower(CustomerName()));
  for (int i = 0; i < 51 && !teas.empty() && m_iMenuCode < 0; ++i) {
    const int code = teas[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(teas.size())))];
    if (CatalogueItem(code)) m_iMenuCode = code;
  }
  if (m_iMenuCode < 0) {
    if (ItemManager::ItemInfo* water = ItemManager::instance()->Get_ItemInfo("Water_1")) m_iMenuCode = water->m_iItemCode;
  }
  Change_Skin_immediately();
  Change_State(State::ENTER);
  Stop_Sound();
  engine::Log::Info("Hall: " + Lower(CustomerName()) + " comes to seat " + std::to_string(m_iIndexNum) +
                    " and orders " + std::to_string(m_iMenuCode));
}

bool Hall_Customer::Serve_Menu(int cupCode, int teaCode, bool isOrder, bool isPresent) {
  if (m_isQuest || m_isStory) return true;
  if (isPresent && (m_isTakePresent || (m_iMenuPrice >= 1 && (m_strDollCode.empty() || m_iTeaCode > 0)))) return false;
  Show_Feel(false);
  m_iCupCode = cupCode;
  m_iTeaCode = teaCode;
  ItemManager::ItemInfo* tea = CatalogueItem(teaCode);
  ItemManager::ItemInfo* cup = CatalogueItem(cupCode);
  int price = (tea ? tea->m_iPriceDollar : 0) + 2 * (cup ? cup->m_iUsePrice : 0);
  if (isPresent) {
    price = 0;
    m_fTimeDelta = m_fOrderTimeOne;
    Gauge_Up(1);
    m_eMenuCheck = tea && tea->m_strSubCategory == "specialtea" ? Menu_Check::SpecialPresent : Menu_Check::Present;
  } else {
    static constexpr std::array<float, 4> kFactor = {1.1f, 1.0f, 0.9f, 0.6f};
    price = static_cast<int>(static_cast<float>(price) * kFactor[static_cast<size_t>(m_eFeel)]);
    if (isOrder) {
      Gauge_Up(m_eFeel == Feel::SATISFY ? 2 : m_eFeel == Feel::ANGRY ? -1 : 1);
      m_eMenuCheck = m_eFeel == Feel::SATISFY ? Menu_Check::Happy_tea : Menu_Check::Good_tea;
    } else {
      price = static_cast<int>(static_cast<float>(price) * 0.5f);
      Gauge_Down(1);
      m_eMenuCheck = Menu_Check::Miss_Tea;
    }
  }
  m_iMenuPrice = price;
  Set_CupSkin(cupCode, teaCode);
  Init_ReactChatBox(m_eMenuCheck);
  Change_State(State::EAT);
  m_iMenuCode = -1;
  return true;
}

void Hall_Customer::Init_ReactChatBox(Menu_Check check) {
  Show_Feel(false);
  // A reaction no line table has comes back as no lines (with the table's own log line): the serve
  // goes on without a chat.
  const DataBaseManager::CustomerLines& lines =
      DataBaseManager::instance()->Get_CustomerInfo(Lower(CustomerName()), Name(check));
  const int count = lines.Count();
  const int n = 1 + (count > 0 ? engine::Random::Range(0, count) : 0);
  const DataBaseManager::CustomerInfo* line = lines.Find(std::to_string(n));
  m_strReactChat = line ? line->m_strContext : std::string();
  if (line) engine::Log::Info("Hall: seat " + std::to_string(m_iIndexNum) + " says " + m_strReactChat);
}

// ---- animations ----

std::string Hall_Customer::Set_AnimName(const std::string& name) const {
  const engine::SkeletonAnimation* spine = m_skeletonAnimation.get();
  const bool has = spine && spine->skeletonData() && spine->skeletonData()->HasAnimation(name);
  if (has || !Contains(name, "Groomy")) return name;
  std::string rest = name.size() > 7 ? name.substr(7) : std::string();
  if (Contains(rest, "2")) rest.pop_back();
  return rest;
}

std::string Hall_Customer::PlayName(const std::string& name) const {
  std::string n = Contains(name, "Groomy") ? Set_AnimName(name) : name;
  if (m_isOol) {
    n = "Groomy_" + n;
    if (Contains(n, "Groomy")) n = Set_AnimName(n);
  }
  return n;
}

void Hall_Customer::Set_Animation(ANIMATION animation) { Set_Animation(Name(animation)); }

void Hall_Customer::Set_Animation(const std::string& name) {
  engine::SkeletonAnimation* spine = m_skeletonAnimation.get();
  if (!spine || !spine->state()) return;
  const std::string n = PlayName(name);
  // The table decides the loop by the name asked for; the gloomy form loops as the plain one.
  spine->state()->SetAnimation(0, n, LoopsWhenPlayed(n));
  if (n == "putup") spine->state()->AddAnimation(0, "drink", true, 0.0f);
  if (n == "Groomy_putup") spine->state()->AddAnimation(0, "Groomy_drink", true, 0.0f);
}

void Hall_Customer::Add_Animation(ANIMATION animation) { Add_Animation(Name(animation)); }

void Hall_Customer::Add_Animation(const std::string& name) {
  engine::SkeletonAnimation* spine = m_skeletonAnimation.get();
  if (!spine || !spine->state()) return;
  const std::string n = PlayName(name);
  spine->state()->AddAnimation(0, n, LoopsWhenQueued(n), 0.0f);
}

void Hall_Customer::Clear_Animations() {
  if (engine::SkeletonAnimation* spine = m_skeletonAnimation.get(); spine && spine->state()) spine->state()->ClearTracks();
}

std::string Hall_Customer::CurrentAnimation() const {
  const engine::SkeletonAnimation* spine = m_skeletonAnimation.get();
  if (!spine || !spine->state()) return {};
  const engine::TrackEntry* entry = spine->state()->GetCurrent(0);
  return entry ? entry->animationName() : std::string();
}

// ---- skins ----

void Hall_Customer::Load_Skeleton(const std::string& customerName) {
  engine::SkeletonAnimation* spine = m_skeletonAnimation.get();
  if (!spine) return;
  ResourceManager::SkeletonPtr data = ResourceManager::instance()->Get_CustomerSpine(customerName);
  if (!data) {
    engine::Log::Warning("Hall: no skeleton for " + customerName);
    return;
  }
  spine->skeletonDataName = data->name();
  spine->initialSkinName.clear();
  spine->AnimationName.clear();
  spine->Initialize(true);
}

bool Hall_Customer::HasSkin(const std::string& skinName) const {
  const engine::SkeletonAnimation* spine = m_skeletonAnimation.get();
  return spine && spine->skeletonData() && spine->skeletonData()->FindSkin(skinName);
}

bool Hall_Customer::Wear(const std::string& skinName) {
  engine::SkeletonAnimation* spine = m_skeletonAnimation.get();
  if (!spine || !spine->skeleton() || !spine->skeleton()->SetSkin(skinName)) return false;
  spine->skeleton()->SetSlotsToSetupPose();
  return true;
}

std::string Hall_Customer::CurrentSkinName() const {
  const engine::SkeletonAnimation* spine = m_skeletonAnimation.get();
  if (!spine || !spine->skeleton()) return {};
  const engine::Skin* skin = spine->skeleton()->skin();
  return skin ? skin->name() : std::string("default");
}

void Hall_Customer::Apply_SeasonSkin() {
  const std::string& season = SeasonPassManager::instance()->m_currentSeasonCode;
  if (season.empty()) return;
  if (!Wear("season_skin/" + season)) Wear("default");
}

std::string Hall_Customer::Change_AnimalSkin(const std::string& skinName) {
  const auto kind = static_cast<ResourceManager::Customer>(m_iCustomerKind);
  if (kind != ResourceManager::Customer::Animal_1 && kind != ResourceManager::Customer::Animal_2 &&
      kind != ResourceManager::Customer::Animal_3) {
    return skinName;
  }
  const std::string costume = ResourceManager::Name(kind) + "_costume";
  ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(costume);
  if (!item || item->m_iItemCount <= 0) return skinName;
  if (Wear(costume)) return costume;
  Wear("normal");
  return "normal";
}

void Hall_Customer::Change_Skin_immediately() {
  Apply_SeasonSkin();
  Change_AnimalSkin(CurrentSkinName());
}

void Hall_Customer::Wear_CupSkin(const std::string& baseSkin, const std::string& cupSprite, const std::string& teaSprite,
                                 const std::string& tailSprite) {
  engine::SkeletonAnimation* spine = m_skeletonAnimation.get();
  if (!spine || !spine->skeleton()) return;
  const engine::SkeletonData& data = *spine->skeletonData();
  // The default skin under the base one, so a base skin that leaves the cup to the default still
  // has the cup attachments to remap.
  const engine::Skin* fallback = data.defaultSkin();
  engine::Skin custom = fallback ? fallback->Clone("custom skin") : engine::Skin("custom skin");
  if (const engine::Skin* base = data.FindSkin(baseSkin); base && base != fallback) custom.AddSkin(*base);
  const std::string atlas = ResourceManager::AtlasName(ResourceManager::ATLAS::Item_Kitchen);
  const std::array<std::string, 3> sprites = {cupSprite, teaSprite, tailSprite};
  for (size_t i = 0; i < kCupSlots.size(); ++i) {
    for (const std::string& name : custom.AttachmentNames(kCupSlots[i])) {
      engine::Attachment remapped = *custom.GetAttachment(kCupSlots[i], name);
      remapped.sprite = sprites[i];
      remapped.atlas = atlas;
      custom.RemapAttachment(kCupSlots[i], name, remapped);
    }
  }
  spine->SetSkin(custom);
  spine->skeleton()->UpdateWorldTransform();
  spine->skeleton()->SetSlotsToSetupPose();
  if (spine->state()) spine->state()->Apply(*spine->skeleton());
}

void Hall_Customer::Set_CupSkin(int cupCode, int teaCode) {
  engine::SkeletonAnimation* spine = m_skeletonAnimation.get();
  if (!spine) return;
  spine->Initialize(true);
  Clear_Animations();
  const std::string& season = SeasonPassManager::instance()->m_currentSeasonCode;
  std::string base = "normal";
  if (!season.empty() && HasSkin("season_skin/" + season)) {
    base = Wear("season_skin/" + season) ? "season_skin/" + season : "normal";
  }
  if (base == "normal") Wear("normal");
  base = Change_AnimalSkin(base);
  ItemManager::ItemInfo* cup = CatalogueItem(cupCode);
  ItemManager::ItemInfo* tea = CatalogueItem(teaCode);
  const std::string cupSprite = cup ? cup->m_strMainSpriteName : std::string();
  Wear_CupSkin(base, cupSprite, tea ? tea->m_strMainSpriteName : std::string(), cupSprite + "_tail");
}

// ---- stories ----

void Hall_Customer::Init_forStory() {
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
  if (m_prevName.empty() || m_prevName != characterName) {
    Load_Skeleton(Lower(characterName));
    Clear_Animations();
    m_prevName = characterName;
  }
  if (m_storyStartButton) m_storyStartButton->SetActive(false);
  Show_Feel(false);
  if (m_prevAnim.empty()) {
    Set_Animation(animationName);
    m_prevAnim = animationName;
  } else if (!animationName.empty() && animationName != m_prevAnim) {
    Set_Animation(animationName);
    m_prevAnim = animationName;
    // The story table shows the item that goes with this animation once the stories are built.
    engine::Log::Info("Story: table item " + itemName + " for " + animationName);
  }
  if (ItemManager::ItemInfo* item = itemName.empty() ? nullptr : ItemManager::instance()->Get_ItemInfo(itemName)) {
    Wear("normal");
    Wear_CupSkin("normal", "cup_0", item->m_strMainSpriteName, "_tail");
  }
  spine->Step(0.0f);
  Show_Feel(false);
}

Vector3 Hall_Customer::Get_Pos() const {
  const engine::SkeletonAnimation* spine = m_skeletonAnimation.get();
  const engine::Camera* camera = engine::Camera::main();
  if (!spine || !spine->skeleton() || !spine->skeleton()->FindBone("head2") || !camera) return {0.0f, 200.0f, 0.0f};
  const Vector3 viewport = camera->WorldToViewportPoint(spine->BoneWorldPosition("head2"));
  return {0.0f, viewport.y * engine::Camera::kScreenHeight, 0.0f};
}

// ---- the rest ----

void Hall_Customer::Stop_Sound() {
  if (m_sound) m_sound->Pause_SFXSound();
}

bool Hall_Customer::IsFever() const { return m_area_Hall && m_area_Hall->BUFF_MODE(); }

void Hall_Customer::Gauge_Up(int units) {
  if (!m_area_Hall) return;
  if (units > 0) m_area_Hall->Increase_Buff(units);
  if (units < 0) m_area_Hall->Decrease_Buff(-units);
}

void Hall_Customer::Gauge_Down(int units) { Gauge_Up(-units); }

}  // namespace game
