#include "game/hall/Hall_Customer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>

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
#include "engine/world/TextMesh.h"
#include "game/core/Constant.h"
#include "game/core/InputManager.h"
#include "game/core/ItemManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundResource.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/DataBaseManager.h"
#include "game/data/TableReader.h"
#include "game/doll/Area_Doll.h"
#include "game/events/MiniQuestController.h"
#include "game/doll/UI_DollMake.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Hall_BillPopupUI.h"
#include "game/hall/Ghost.h"
#include "game/hall/Hall_Coster.h"
#include "game/hall/Inventory.h"
#include "game/hall/Item_InventorySlot.h"
#include "game/hall/UI_Hall.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/story/StoryManager.h"
#include "game/story/UI_Book.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/GetToastEffect.h"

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

int ItemCodeOf(const char* variableName) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(std::string(variableName));
  return info ? info->m_iItemCode : -1;
}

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
  customer->m_coster = coster;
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
      if (m_iMenuCode <= 0 && m_strDollCode.empty()) {
        Change_State(State::OUT);
      } else if (m_UI_Hall) {
        const bool doll = !m_strDollCode.empty();
        if (doll) m_UI_Hall->Init_Bill("", m_iIndexNum, -1, m_strDollCode, m_strDollName);
        if (m_iMenuCode > 0 && !m_UI_Hall->Load_TeaBill(m_iIndexNum, m_iMenuCode)) {
          m_UI_Hall->Init_Bill("", m_iIndexNum, m_iMenuCode, doll ? m_strDollCode : std::string(), doll ? m_strDollName : std::string());
        }
      }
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
    if (!m_chapterName.empty()) StoryManager::instance()->Play_Story(LowerName(), m_chapterName, true, m_isChat);
    m_chapterName.clear();
    m_isStory = false;
    return;
  }
  UI_Main* main = UIManager::instance()->UI_MAIN();
  Item_InventorySlot* slot = main ? main->Get_ItemSlotSelect() : Inventory::Find()->Select_ItemSlot();
  if (slot && slot->m_dollInfo) {
    // A doll without a first part is no doll to hand over.
    if (!slot->m_dollInfo->m_iPartsCodes.empty() && slot->m_dollInfo->m_iPartsCodes[0] != 0) Customer_Doll_Get(slot);
    return;
  }
  Customer_Tea_Get(slot);
}

// ---- arrival and orders ----

std::string Hall_Customer::LowerName() const { return Lower(CustomerName()); }

bool Hall_Customer::IsNewYear() {
  return MileageShopManager::instance()->CurrentMileageDate(MileageShopManager::MileageShop_Type::NEWYEAR);
}

bool Hall_Customer::IsAnimal(const std::string& customerName) { return Contains(Lower(customerName), "animal"); }

void Hall_Customer::Customer_Initialize() {
  int kind = m_iNextKind >= 0 ? m_iNextKind : (m_area_Hall ? m_area_Hall->Get_Custmer() : -1);
  if (kind < 0) kind = engine::Random::Range(0, static_cast<int>(Area_Hall::Kind::QuestMan));
  m_iCustomerKind = kind;
  m_isChat = m_isQuest = m_isStory = m_isTakePresent = m_isOol = false;
  m_isTakeReaction = m_isGetMenu = m_isGetDoll = m_isRightDoll = false;
  m_chapterName.clear();
  if (m_storyStartButton) m_storyStartButton->SetActive(false);
  if (m_ool) m_ool->SetActive(false);
  Clear_Animations();
  if (m_UI_Hall) m_UI_Hall->Reset_DollInfo(m_iIndexNum);
  m_iMenuCode = -1;
  m_strDollCode.clear();
  m_strDollName.clear();
  const std::string name = CustomerName();

  if (!IsFever()) {
    StoryManager* stories = StoryManager::instance();
    std::string chapter = stories->Open_Chapter(name);
    bool isChat = false;
    if (chapter.empty()) {
      chapter = stories->Open_ChatChapter(name);
      isChat = !chapter.empty();
    }
    if (!chapter.empty()) {
      m_isChat = isChat;
      Load_Skeleton(name);
      m_chapterName = chapter;
      Open_ChapterRibbon(chapter, isChat);
      Set_Animation(ANIMATION::idle);
      Change_State(State::ENTER);
      m_fTimeDelta = 15.0f;
      Stop_Sound();
      engine::Log::Info("Hall: " + LowerName() + " comes to seat " + std::to_string(m_iIndexNum) + " with " +
                        (isChat ? "the chat " : "the story ") + chapter);
      return;
    }
  }

  TutorialManager::instance()->Check_Condition(TutorialManager::TUTO_CONDITION::CUSTOMER_COME, 1, true);
  QuestManager* quests = QuestManager::instance();
  quests->Increase_Term();
  if (!IsFever()) {
    if (quests->Can_Quest()) Init_Quest(quests->Get_QuestCode(), "Main");
    if (quests->Can_RepeatQuest()) Init_Quest(quests->Get_RandomQuestCode(), "Repeat");
  }

  if (!m_isQuest && !m_isStory) {
    // The skeleton comes before the soul roll, so the soul is placed over this customer's head.
    Load_Skeleton(name);
    if (quests->CanUseHere(QuestManager::OPEN::OOL)) Spawn_Soul();
    int roll = engine::Random::Range(0, 100);
    if (m_iCustomerKind >= static_cast<int>(Area_Hall::Kind::Animal_1)) roll = m_orderDoll - 1;
    auto orderTea = [&]() {
      m_iMenuCode = Get_Menu(name);
      if (m_iMenuCode < 0) m_iMenuCode = ItemCodeOf("Water_1");
    };
    auto orderDoll = [&]() {
      if (Get_DollKey().empty()) return false;
      m_strDollCode = Get_DollKey();
      const std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(m_strDollCode);
      m_strDollName = doll ? doll->m_strDollName : std::string();
      return true;
    };
    if (roll < m_orderDoll) {
      orderTea();
    } else if (roll < m_orderBoth) {
      if (!orderDoll()) orderTea();
    } else {
      orderDoll();
      orderTea();
    }
    if (m_iMenuCode > 0 && engine::Random::Range(0, 100) <= m_dailyQuestOrder) {
      const int daily = quests->Get_DailyQuestMenu();
      const std::vector<int> teas = DataBaseManager::instance()->Get_CustomerTeaList(LowerName());
      Area_Kitchen* kitchen = Area_Kitchen::Get();
      if (daily > 0 && kitchen && std::find(teas.begin(), teas.end(), daily) != teas.end()) {
        const std::vector<int>& orderable = kitchen->Get_OrderMenu();
        if (std::find(orderable.begin(), orderable.end(), daily) != orderable.end()) m_iMenuCode = daily;
      }
    }
    if (UI_Main* main = UIManager::instance()->UI_MAIN()) {
      main->Init_EventWidget(LowerName(), m_iIndexNum >= 2 ? AreaManager::Area_Flag::Hall_Sceond : AreaManager::Area_Flag::Hall_First,
                             false, "");
    }
  }

  if (m_UI_Hall) {
    if (m_isQuest)
      m_UI_Hall->Init_Bill("", m_iIndexNum, -1, "", "");
    else
      m_UI_Hall->Init_Bill("", m_iIndexNum, m_iMenuCode, m_strDollCode, m_strDollName);
  }
  if (engine::SkeletonAnimation* spine = m_skeletonAnimation.get(); spine && spine->skeletonData()) spine->Initialize(true);
  Change_Skin_immediately();
  Change_State(State::ENTER);
  Stop_Sound();
  engine::Log::Info("Hall: " + LowerName() + " comes to seat " + std::to_string(m_iIndexNum) + " and orders " +
                    std::to_string(m_iMenuCode) + (m_strDollCode.empty() ? std::string() : " and the doll " + m_strDollCode));
}

int Hall_Customer::Get_Menu(const std::string& customerName) {
  const std::vector<int> teas = DataBaseManager::instance()->Get_CustomerTeaList(Lower(customerName));
  if (Area_Kitchen* kitchen = Area_Kitchen::Get(); kitchen && !teas.empty()) {
    for (int i = 0; i < 51; ++i) {
      const int code = kitchen->Get_RendomMenu();
      if (std::find(teas.begin(), teas.end(), code) != teas.end()) return code;
    }
  }
  return ItemCodeOf("Water_1");
}

std::string Hall_Customer::Get_DollKey() {
  auto* workshop = dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
  if (!workshop) return {};
  std::vector<std::string> keys = workshop->Get_DollKey_inShelf();
  if (m_area_Hall) {
    for (const engine::Ref<Hall_Customer>& seat : m_area_Hall->m_customers) {
      if (!seat || seat->m_strDollCode.empty()) continue;
      keys.erase(std::remove(keys.begin(), keys.end(), seat->m_strDollCode), keys.end());
    }
  }
  if (keys.empty()) return {};
  return keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))];
}

void Hall_Customer::Spawn_Soul() {
  const int roll = engine::Random::Range(0, 100);
  MileageShopManager* mileage = MileageShopManager::instance();
  if (mileage->m_isEvent) m_spawnOol = 20;
  const std::vector<std::string> visible = DataBaseManager::instance()->Get_Customers();
  if (std::find(visible.begin(), visible.end(), LowerName()) == visible.end()) return;
  if (roll >= m_spawnOol) {
    if (m_ool) m_ool->SetActive(false);
    return;
  }
  m_isOol = true;
  engine::SkeletonAnimation* spine = m_skeletonAnimation.get();
  if (!m_ool || !spine || !spine->skeleton() || !spine->skeleton()->FindBone("head2")) return;
  m_ool->SetActive(true);
  // Our skeletons are in world units, so the marker sits over the mood bubble and the order.
  const float head = spine->BoneWorldPosition("head2").y - transform()->position().y;
  m_ool->transform()->setLocalPosition({0.0f, head + 3.4f, 0.0f});
  std::vector<Ghost*> souls = m_ool->GetComponentsInChildren<Ghost>(true);
  for (Ghost* soul : souls) soul->gameObject()->SetActive(false);
  auto type = static_cast<Ghost::TYPE>(engine::Random::Range(0, 3));
  if (mileage->m_isEvent && engine::Random::Range(0, 100) > 50) {
    using T = MileageShopManager::MileageShop_Type;
    if (mileage->CurrentMileageDate(T::HALLOWEEN)) type = Ghost::TYPE::Pumpkin;
    else if (mileage->CurrentMileageDate(T::CHRISTMAS)) type = Ghost::TYPE::Chrismas;
    else if (mileage->CurrentMileageDate(T::SUMMER)) type = Ghost::TYPE::Summer;
  }
  if (IsNewYear() && engine::Random::Range(0, 100) >= 51) type = Ghost::TYPE::Soul_2025;
  if (!souls.empty()) souls.front()->Init(type);
}

void Hall_Customer::Open_ChapterRibbon(const std::string& chapter, bool isChat) {
  if (m_storyStartButton) {
    m_storyStartButton->SetActive(true);
    if (engine::Transform* base = m_storyStartButton->transform()->Find("Base")) {
      if (auto* sprite = base->gameObject()->GetComponent<engine::SpriteRenderer>())
        sprite->color = isChat ? Constant::g_colGreen : Constant::g_colYellow;
    }
    if (auto* text = m_storyStartButton->GetComponentInChildren<engine::TextMesh>(true))
      text->text = isChat ? PopupManager::instance()->GetOutputContext("system_0306") : chapter;
  }
  m_isStory = true;
}

void Hall_Customer::Init_Quest(const std::string& questCode, const std::string& kind) {
  if (questCode.empty()) return;
  QuestManager* quests = QuestManager::instance();
  auto row = quests->QuestDataDic().find(questCode);
  if (row == quests->QuestDataDic().end()) {
    engine::Log::Warning("Hall: quest " + questCode + " is not in the quest table");
    return;
  }
  const std::string owner = row->second.Owner();
  if (owner == "tutoman" || (m_area_Hall && m_area_Hall->Is_CustomerHere(owner))) return;
  quests->Add_Quest(questCode);
  CustomerInit_Quest(questCode);
  if (kind == "Main") quests->Init_MainTerm();
  else quests->Init_RepeatTerm();
}

void Hall_Customer::CustomerInit_Quest(const std::string& questCode) {
  m_isQuest = true;
  QuestManager* quests = QuestManager::instance();
  auto row = quests->QuestDataDic().find(questCode);
  const std::string owner = row != quests->QuestDataDic().end() ? row->second.Owner() : std::string();
  if (const int kind = Area_Hall::Get_CustomerNum(owner); kind >= 0) m_iCustomerKind = kind;
  Load_Skeleton(owner);
  engine::SkeletonAnimation* spine = m_skeletonAnimation.get();
  const bool hasHead = spine && spine->skeleton() && spine->skeleton()->FindBone("head2");
  if (!hasHead) {
    if (m_UI_Hall) m_UI_Hall->Init_Quest(questCode, m_iIndexNum, {0.0f, 200.0f, 0.0f}, 0);
    return;
  }
  if (m_UI_Hall) m_UI_Hall->Init_Quest(questCode, m_iIndexNum, Get_Pos(), 0);
  Show_Feel(false);
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Init_EventWidget(Lower(owner), AreaManager::Area_Flag::Hall_First, false, "");
  Change_State(State::ENTER);
  m_fTimeDelta = 15.0f;
  m_iMenuCode = -1;
  m_strDollCode.clear();
  m_strDollName.clear();
  Stop_Sound();
}

// ---- serving ----

bool Hall_Customer::Is_PresentNoteTea(const std::string& variableName) {
  static constexpr std::array<const char*, 7> kTeas = {"BraveTea_1",     "BraveTea_2",     "SincerityTea_1", "SincerityTea_2",
                                                       "SupportTea_1",   "SupportTea_2",   "HeartTea_1"};
  return std::any_of(kTeas.begin(), kTeas.end(), [&](const char* t) { return variableName == t; });
}

bool Hall_Customer::Customer_Tea_Get(Item_InventorySlot* slot) {
  if (!slot || m_eState != State::WAIT || m_isQuest || m_isStory) return false;
  // A slot without an item (a doll, or nothing) is no tea.
  if (slot->TEA_CODE() <= 0 || slot->TEA_CODE() == m_iDishesCode) return false;
  const bool isOrder = slot->TEA_CODE() == m_iMenuCode;
  const bool isPresent = m_iMenuCode < 1;
  if (!Serve_Menu(slot->CUP_CODE(), slot->TEA_CODE(), isOrder, isPresent)) return false;
  End_TraySelection();
  return true;
}

void Hall_Customer::Add_TeaBook(int bookCode, ItemManager::ItemInfo* tea) {
  SaveManager* save = SaveManager::instance();
  if (bookCode < 1 || save->Book_Contain("Tea", bookCode)) return;
  save->Save_BookInfo("Tea", bookCode);
  engine::Log::Info("Hall: tea book learns " + std::to_string(bookCode));
  UIManager::instance()->SetActive_NewIcon_inNote(UI_Book::BOOK_TYPE::ITEM, true, bookCode);
  PopupManager* popups = PopupManager::instance();
  const std::string sprite = tea ? tea->m_strMainSpriteName : std::string();
  if (!popups->Initiate_GettingPopup(popups->GetOutputContext("system_0025"), "toast_0034", bookCode,
                                     PopupNotice::POPUP_TYPE::TEA, {"cup_back", "cup_top", sprite, "cup_0"})) {
    engine::Log::Warning("차 도감 에러");
  }
}

void Hall_Customer::Present_SpecialTea(ItemManager::ItemInfo* tea) {
  struct Special {
    const char* teas[2];
    const char* quest;
    const char* hanaKind;
  };
  static constexpr std::array<Special, 3> kSpecials = {{
      {{"BraveTea_1", "BraveTea_2"}, "NQuest_0015", "presentHana_BraveTea"},
      {{"SincerityTea_1", "SincerityTea_2"}, "NQuest_0017", "presentHana_SincerityTea"},
      {{"SupportTea_1", "SupportTea_2"}, "NQuest_0016", "presentHana_SupportTea"},
  }};
  for (const Special& special : kSpecials) {
    if (tea->m_strVariableName != special.teas[0] && tea->m_strVariableName != special.teas[1]) continue;
    QuestManager::instance()->Check_ClearQuest(special.quest);
    if (engine::Random::Range(0, 100) <= m_getHeart - 1) Give_Heart(0.0f);
    Gauge_Up(2);
    StoryManager* stories = StoryManager::instance();
    stories->Set_HanaData("HanaStory_7_title", special.hanaKind);
    for (int n = 7; n <= 10; ++n) {
      const std::string chapter = "HanaStory_" + std::to_string(n) + "_title";
      if (!stories->CanDisplayStory("hana", chapter)) continue;
      if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Init_StoryWidget(chapter);
    }
    return;
  }
}

bool Hall_Customer::Serve_Menu(int cupCode, int teaCode, bool isOrder, bool isPresent) {
  if (m_isQuest || m_isStory) return true;
  if (isPresent && (m_isTakePresent || (m_iMenuPrice >= 1 && (m_strDollCode.empty() || m_iTeaCode > 0)))) return false;
  Show_Feel(false);
  m_iCupCode = cupCode;
  m_iTeaCode = teaCode;
  ItemManager::ItemInfo* tea = CatalogueItem(teaCode);
  ItemManager::ItemInfo* cup = CatalogueItem(cupCode);
  const int cupPrice = 2 * (cup ? cup->m_iUsePrice : 0);
  const std::string teaName = tea ? tea->m_strVariableName : std::string();
  int price = (tea ? tea->m_iPriceDollar : 0) + cupPrice;
  QuestManager* quests = QuestManager::instance();
  SeasonPassManager* season = SeasonPassManager::instance();
  UI_Main* main = UIManager::instance()->UI_MAIN();

  if (isPresent) {
    quests->Increase_RequireCount_Daily(QuestManager::TYPE::Gift, teaName, 1);
    price = 0;
    Set_PresentInfo(teaName, "");
    Set_PresentInfo(teaName, "Chat");
    if (tea) Present_SpecialTea(tea);
    if (tea && Is_PresentNoteTea(teaName)) Add_TeaBook(teaCode, tea);
    quests->Increase_RequireCount_Daily(QuestManager::TYPE::Gift, "cup_silhouette", 1);
    quests->Check_ClearQuest("MQuest_0025");
    m_fTimeDelta = m_fOrderTimeOne;
    Gauge_Up(1);
  } else {
    const bool heartTea = teaName == "HeartTea_1";
    if (heartTea) {
      // The heart tea pleases whatever was ordered, and is paid as the order.
      m_eFeel = Feel::SATISFY;
      ItemManager::ItemInfo* ordered = CatalogueItem(m_iMenuCode);
      price = (ordered ? ordered->m_iPriceDollar : 0) + cupPrice;
      m_iMenuCode = teaCode;
      isOrder = true;
    }
    switch (m_eFeel) {
      case Feel::SATISFY:
        price = static_cast<int>(static_cast<float>(price) * 1.1f);
        if (isOrder) {
          Gauge_Up(2);
          if (engine::Random::Range(0, 100) <= m_getHeart - 1 && !heartTea) {
            ItemManager* items = ItemManager::instance();
            items->Add_Item(items->Get_ItemInfo(std::string("Heart")), 1);
            if (main) main->Instantiate_Toast("Heart", 1);
          }
          if (!season->m_currentSeasonCode.empty()) {
            season->Get_Star(2);
            if (main) main->Instantiate_Toast("Star", 2);
          }
          Get_Mileage();
        }
        break;
      case Feel::SMILE:
        if (isOrder) {
          Gauge_Up(1);
          if (!season->m_currentSeasonCode.empty()) {
            if (main) main->Instantiate_Toast("Star", 1);
            season->Get_Star(1);
          }
          Get_Mileage();
        }
        break;
      case Feel::ANNOYING:
        price = static_cast<int>(static_cast<float>(price) * 0.9f);
        if (isOrder) Gauge_Up(1);
        break;
      case Feel::ANGRY:
        price = static_cast<int>(static_cast<float>(price) * 0.6f);
        if (isOrder) Gauge_Down(1);
        break;
    }
    if (!isOrder) {
      price = static_cast<int>(static_cast<float>(price) * 0.5f);
      Gauge_Down(1);
      quests->Increase_RequireCount_Daily(QuestManager::TYPE::AnyServe, teaName, 1);
    } else {
      Set_RequiretInfo(teaName, "");
      Set_RequiretInfo(teaName, "Chat");
      Set_RequiretInfo("음료", "Chat");
      quests->Increase_RequireCount_Daily(QuestManager::TYPE::Serve, teaName, 1);
      quests->Increase_RequireCount_Daily(QuestManager::TYPE::AnyServe, teaName, 1);
      quests->EventQuestController().SetCondition_CurrentEventQuest_Item("AnyServe/{해금된 완성차}", teaCode, 1);
      MiniQuestController* mini = MiniQuestController::instance();
      mini->Check_Quest(teaName, 1);
      mini->Sell_ThemeTea(transform(), teaName, 1);
      if (Area_Kitchen* kitchen = Area_Kitchen::Get()) Add_TeaBook(kitchen->Get_Recipe_BookCode(teaCode), tea);
    }
  }
  m_iMenuPrice = price;
  Set_CupSkin(cupCode, teaCode);

  if (isPresent) {
    m_eMenuCheck = tea && tea->m_strSubCategory == "specialtea" ? Menu_Check::SpecialPresent : Menu_Check::Present;
  } else if (isOrder) {
    m_eMenuCheck = m_eFeel == Feel::SATISFY ? Menu_Check::Happy_tea : Menu_Check::Good_tea;
  } else {
    ItemManager::ItemInfo* ordered = CatalogueItem(m_iMenuCode);
    auto stem = [](const std::string& sprite) { return sprite.size() >= 2 ? sprite.substr(0, sprite.size() - 2) : std::string(); };
    const std::string orderedSprite = ordered ? ordered->m_strMainSpriteName : std::string();
    const std::string servedSprite = tea ? tea->m_strMainSpriteName : std::string();
    if (ordered && tea && stem(orderedSprite) == stem(servedSprite))
      m_eMenuCheck = !orderedSprite.empty() && orderedSprite.back() == '2' ? Menu_Check::Miss_Ice : Menu_Check::Miss_Hot;
    else
      m_eMenuCheck = Menu_Check::Miss_Tea;
  }
  Init_ReactChatBox(m_eMenuCheck);

  Change_State(State::EAT);
  if (main) main->Inventory_Select_Empty();
  TutorialManager* tutorials = TutorialManager::instance();
  tutorials->Check_Condition(TutorialManager::TUTO_CONDITION::SELL_ANY_TEA, 1, true);
  // The order as the serve left it: a heart tea has taken the place of whatever was ordered.
  if (ItemManager::ItemInfo* ordered = CatalogueItem(m_iMenuCode); ordered && ordered->m_strVariableName == "FreshLeaf_1")
    tutorials->Check_Condition(TutorialManager::TUTO_CONDITION::FRESH_TEA, 1, true);
  if (tutorials->m_isTuto) Change_State(State::Dirty);
  m_iMenuCode = -1;
  // The consumed order and the price are on disk before anything else can happen.
  Save_Customer();
  engine::Log::Info("Hall: seat " + std::to_string(m_iIndexNum) + " served " + teaName + " for " + std::to_string(price) +
                    (isPresent ? " as a present" : isOrder ? "" : " (not the order)"));
  return true;
}

void Hall_Customer::Init_ReactChatBox(Menu_Check check) {
  Show_Feel(false);
  // A reaction no line table has comes back as no lines (with the table's own log line): the serve
  // goes on without a chat.
  const DataBaseManager::CustomerLines& lines = DataBaseManager::instance()->Get_CustomerInfo(LowerName(), Name(check));
  const int count = lines.Count();
  const int n = 1 + (count > 0 ? engine::Random::Range(0, count) : 0);
  const DataBaseManager::CustomerInfo* line = lines.Find(std::to_string(n));
  m_strReactChat = line ? line->m_strContext : std::string();
  if (!line) return;
  engine::Log::Info("Hall: seat " + std::to_string(m_iIndexNum) + " says " + m_strReactChat);
  if (m_UI_Hall) m_UI_Hall->Init_Bill_4(m_strReactChat, m_iIndexNum, false, Get_Pos());
}

void Hall_Customer::Instantiate_Toast(const std::string& type, int amount, float heightOffset) {
  engine::SkeletonAnimation* spine = m_skeletonAnimation.get();
  engine::Camera* camera = engine::Camera::main();
  UI_Hall* screen = UIManager::instance()->UI_HALL();
  if (!spine || !spine->skeleton() || !spine->skeleton()->FindBone("head2") || !camera || !screen) return;
  const float head = spine->BoneWorldPosition("head2").y - transform()->position().y;
  Vector3 at = transform()->position();
  at.y += head + 0.5f + heightOffset;
  GetToastEffect* toast = GetToastEffect::Instantiate_At(nullptr, screen->Layer(), camera->WorldToScreenPoint(at));
  toast->transform()->setLocalScale({1.5f, 1.5f, 1.0f});
  toast->Init_Toast(type, amount);
}

void Hall_Customer::Get_Mileage() {
  MileageShopManager* mileage = MileageShopManager::instance();
  if (!mileage->m_isEvent) return;
  mileage->MileageCount(mileage->MileageCount() + 1);
  using T = MileageShopManager::MileageShop_Type;
  const char* type = mileage->CurrentMileageDate(T::CHRISTMAS) ? "CandyCane"
                     : mileage->CurrentMileageDate(T::NEWYEAR) ? "LuckyBag"
                     : mileage->CurrentMileageDate(T::SUMMER)  ? "Summer"
                                                               : "Halloween";
  Instantiate_Toast(type, 1, 2.0f);
}

// ---- dolls, presents and rejected orders ----

void Hall_Customer::End_TraySelection() {
  if (UI_Main* main = UIManager::instance()->UI_MAIN())
    main->ItemSlotSelect_End();
  else
    Inventory::Find()->Select_Empty();
}

bool Hall_Customer::Customer_Doll_Get(Item_InventorySlot* slot) {
  if (!slot || m_eState != State::WAIT || m_isQuest || m_isStory) return false;
  const std::shared_ptr<SaveManager::SaveDollInfo> doll = slot->DOLL_INFO();
  if (!doll) return false;
  if (!m_strDollCode.empty()) {
    m_isRightDoll = doll->m_strSlotKey == m_strDollCode && doll->m_strDollName == m_strDollName;
    if (m_isRightDoll) {
      if (doll->m_hp < 1) {
        const int price = Hall_BillPopupUI::Calculate_DollPrice(*doll);
        ItemManager* items = ItemManager::instance();
        items->Dollar(items->Dollar() + price);
        QuestManager::instance()->Increase_RequireCount_Daily(QuestManager::TYPE::Earn, "Dollar", price);
        Instantiate_Toast("Dollar", price, 0.0f);
      } else {
        Get_SpecialDollPrice();
      }
    }
    Serve_Doll(*doll);
    End_TraySelection();
    return true;
  }
  if (m_isTakePresent || (m_coster && m_coster->DOLL_INFO()) || !QuestManager::instance()->CanUseHere(QuestManager::OPEN::GIVE_DOLL))
    return false;
  if (ItemManager::ItemInfo* set = CatalogueItem(UI_DollMake::JudgeSetDoll(*doll))) {
    const std::string name = (doll->m_hp > 0 ? "Spe_" : "") + set->m_strVariableName;
    Set_PresentInfo(name, "");
    Set_PresentInfo(name, "Chat");
  }
  Present_Doll(*doll);
  QuestManager::instance()->Increase_RequireCount_Daily(QuestManager::TYPE::Gift, "doll_silhouette", 1);
  QuestManager::instance()->Check_ClearQuest("MQuest_0024");
  End_TraySelection();
  return true;
}

bool Hall_Customer::Customer_Doll_Get() { return Serve_Doll(); }

void Hall_Customer::Keep_Doll(const SaveManager::SaveDollInfo& doll) {
  m_iDollCodes.assign(10, 0);
  for (size_t i = 0; i < 5 && i < doll.m_iPartsCodes.size(); ++i) m_iDollCodes[i] = doll.m_iPartsCodes[i];
  for (size_t i = 0; i < 5 && i < doll.m_iThreadCodes.size(); ++i) m_iDollCodes[5 + i] = doll.m_iThreadCodes[i];
  if (m_coster) m_coster->Set_Coster(doll);
}

void Hall_Customer::Use_SetItem(const SaveManager::SaveDollInfo& doll) {
  if (ItemManager::ItemInfo* set = CatalogueItem(UI_DollMake::JudgeSetDoll(doll))) ItemManager::instance()->Remove_Item(set, 1);
}

void Hall_Customer::Settle_DollOrder(const SaveManager::SaveDollInfo& doll) {
  m_strDollCode.clear();
  m_strDollName.clear();
  Set_RequiretInfo("인형", "");
  Set_RequiretInfo("인형", "Chat");
  ItemManager* items = ItemManager::instance();
  if (doll.m_isLock) items->Add_Item(items->Get_ItemInfo(std::string("item_dolllocker")), 1);
  Use_SetItem(doll);
  QuestManager::instance()->Increase_RequireCount_Daily(QuestManager::TYPE::doll, "doll_silhouette", 1);
}

bool Hall_Customer::Serve_Doll(const SaveManager::SaveDollInfo& doll) {
  if (m_strDollCode.empty()) return false;
  m_isGetDoll = true;
  Keep_Doll(doll);
  // The reaction tells the ordered doll from another one while the order is still known.
  Change_State(State::TAKE);
  Settle_DollOrder(doll);
  Save_Customer();
  QuestManager::instance()->Check_DollRandomQuest();
  return true;
}

bool Hall_Customer::Serve_Doll() {
  if (m_strDollCode.empty()) return false;
  const std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(m_strDollCode);
  if (!doll) {
    engine::Log::Warning("Hall: the ordered doll " + m_strDollCode + " is not on its shelf");
    return false;
  }
  Keep_Doll(*doll);
  Settle_DollOrder(*doll);
  m_isGetDoll = true;
  m_isRightDoll = true;
  Change_State(State::TAKE);
  Save_Customer();
  return true;
}

bool Hall_Customer::Present_Doll(const SaveManager::SaveDollInfo& doll) {
  // A present is never the ordered doll, whatever the last customer at this seat was given.
  m_isRightDoll = false;
  Keep_Doll(doll);
  Change_State(State::TAKE);
  m_fTimeDelta = m_fOrderTimeOne;
  m_strDollCode.clear();
  m_strDollName.clear();
  Use_SetItem(doll);
  if (doll.m_hp < 0) {
    m_eMenuCheck = Menu_Check::Present;
    Gauge_Up(1);
  } else {
    m_eMenuCheck = Menu_Check::SpecialPresent;
    QuestManager::instance()->Check_ClearQuest("NQuest_0014");
    Give_Heart(0.0f);
    Gauge_Up(2);
  }
  Init_ReactChatBox(m_eMenuCheck);
  Save_Customer();
  QuestManager::instance()->Check_DollRandomQuest();
  return true;
}

void Hall_Customer::Give_Heart(float heightOffset) {
  ItemManager* items = ItemManager::instance();
  items->Add_Item(items->Get_ItemInfo(std::string("Heart")), 1);
  Instantiate_Toast("Heart", 1, heightOffset);
}

void Hall_Customer::Get_SpecialDollPrice() { StartCoroutine(Effect_Tick(), "Effect_Tick"); }

engine::Routine Hall_Customer::Effect_Tick() {
  ItemManager* items = ItemManager::instance();
  const int gold = engine::Random::Range(3000, 3500);
  items->Dollar(items->Dollar() + gold);
  QuestManager::instance()->Increase_RequireCount_Daily(QuestManager::TYPE::Earn, "Dollar", gold);
  Instantiate_Toast("Dollar", gold, 1.0f);
  co_await engine::WaitSeconds(0.4);
  Give_Heart(1.0f);
}

void Hall_Customer::Reject_Something(bool isDoll) {
  if (isDoll) {
    m_strDollCode.clear();
    m_strDollName.clear();
  } else {
    m_iMenuCode = -1;
  }
}

// ---- story requirement and present counts ----

void Hall_Customer::Set_RequiretInfo(const std::string& itemName, const std::string& key) {
  DataBaseManager* db = DataBaseManager::instance();
  const std::vector<std::string> wanted =
      key == "Chat" ? db->Get_CustomerRequireItemList_Chat(LowerName()) : db->Get_CustomerRequireItemList(LowerName());
  if (wanted.empty()) return;
  std::string item = itemName == "우울" ? std::string("우울이") : itemName;
  int sameBase = 0;
  std::string base;
  if (ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(item); info && info->m_strCategory == "Tea") {
    auto baseOf = [](const std::string& s) { return s.substr(0, s.find('_')); };
    base = baseOf(item);
    for (const std::string& entry : wanted) {
      if (baseOf(entry) != base) continue;
      item = entry;
      ++sameBase;
    }
  }
  auto holds = [&](const std::string& s) { return std::find(wanted.begin(), wanted.end(), s) != wanted.end(); };
  if (item == "우울이" && holds("우울")) item = "우울";
  if (!holds(item)) return;
  if (sameBase > 1) {
    Save_CustomerItemInfo(base + "_1", "_require" + key);
    Save_CustomerItemInfo(base + "_2", "_require" + key);
  } else {
    Save_CustomerItemInfo(item, "_require" + key);
  }
}

void Hall_Customer::Set_PresentInfo(const std::string& itemName, const std::string& key) {
  DataBaseManager* db = DataBaseManager::instance();
  const std::vector<std::string> wanted =
      key == "Chat" ? db->Get_CustomerPresentItemList_Chat(LowerName()) : db->Get_CustomerPresentItemList(LowerName());
  if (wanted.empty() || std::find(wanted.begin(), wanted.end(), itemName) == wanted.end()) return;
  Save_CustomerItemInfo(itemName, "_present" + key);
}

void Hall_Customer::Save_CustomerItemInfo(const std::string& itemName, const std::string& suffix) {
  SaveManager* save = SaveManager::instance();
  const std::string key = LowerName() + suffix;
  const std::string value = save->Get_GeneralInfo(key);
  std::vector<std::string> entries;
  if (!value.empty()) {
    size_t from = 0;
    while (true) {
      const size_t slash = value.find('/', from);
      entries.push_back(value.substr(from, slash - from));
      if (slash == std::string::npos) break;
      from = slash + 1;
    }
  }
  bool found = false;
  for (std::string& entry : entries) {
    const size_t comma = entry.find(',');
    if (entry.substr(0, comma) != itemName) continue;
    const std::string countText = comma == std::string::npos ? std::string() : entry.substr(comma + 1);
    // A count that does not read is logged and counts as none, so the delivery still counts once.
    const std::optional<int> count = countText.empty() ? std::optional<int>(0) : TableReader::WholeNumber(countText);
    if (!count) engine::Log::Warning("Hall: the count of " + itemName + " under " + key + " does not read: " + countText);
    entry = itemName + "," + std::to_string(count.value_or(0) + 1);
    found = true;
    break;
  }
  if (!found) entries.push_back(itemName + ",1");
  std::string joined;
  for (size_t i = 0; i < entries.size(); ++i) joined += (i ? "/" : "") + entries[i];
  save->Save_GeneralInfo(key, joined);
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
