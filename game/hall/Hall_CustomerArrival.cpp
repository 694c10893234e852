/*
 * Seats the next customer and decides what it comes for, keeping all of its state in the
 * Hall_Customer it works on. An arrival first wipes what the last visit left and settles the kind,
 * then tries three purposes in order: a story or chat chapter, a quest, and an ordinary order with
 * a possible soul. A chapter ends the arrival early, while the other two share the closing steps
 * that fill the bill, dress the skeleton and enter the hall. A chapter customer has no order until
 * Play_Chapter uses up the stored chapter name and draws a tea.
 */
#include "game/hall/Hall_CustomerArrival.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/data/DataBaseManager.h"
#include "game/doll/Area_Doll.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Ghost.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/Hall_CustomerLooks.h"
#include "game/hall/UI_Hall.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopManager.h"
#include "game/story/StoryManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {

// Answers -1 when the catalogue has no "Water_1", the same value that stands for no order.
int WaterCode() {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(std::string("Water_1"));
  return info ? info->m_iItemCode : -1;
}

}  // namespace

// The per-visit fields are cleared before any purpose is tried, because the later steps only set
// what they need: a doll-only order, for one, never writes the tea code. m_iNextKind is read here
// and not reset.
void Hall_CustomerArrival::Customer_Initialize() {
  Hall_Customer& c = m_customer;
  int kind = c.m_iNextKind >= 0 ? c.m_iNextKind : (c.m_area_Hall ? c.m_area_Hall->Get_Custmer() : -1);
  // Without a hall, or when its draw gives a negative kind, any kind below QuestMan is picked; the
  // upper bound of Range is exclusive.
  if (kind < 0) kind = engine::Random::Range(0, static_cast<int>(Area_Hall::Kind::QuestMan));
  c.m_iCustomerKind = kind;
  c.m_isChat = c.m_isQuest = c.m_isStory = c.m_isTakePresent = c.m_isOol = false;
  c.m_isTakeReaction = c.m_isGetMenu = c.m_isGetDoll = c.m_isRightDoll = false;
  c.m_chapterName.clear();
  if (c.m_storyStartButton) c.m_storyStartButton->SetActive(false);
  if (c.m_ool) c.m_ool->SetActive(false);
  c.Clear_Animations();
  if (c.m_UI_Hall) c.m_UI_Hall->Reset_DollInfo(c.m_iIndexNum);
  c.m_iMenuCode = -1;
  // Get_DollKey leaves out dolls named by any seat, this one included, so an old code kept here
  // would withhold that doll from the new draw.
  c.m_strDollCode.clear();
  c.m_strDollName.clear();
  const std::string name = c.CustomerName();
  // A chapter customer skips everything below: the tutorial condition, the quest term and the
  // bill. During fever no chapter is looked for, and no quest either.
  if (!c.IsFever() && Arrive_WithChapter(name)) return;

  TutorialManager::instance()->Check_Condition(TutorialManager::TUTO_CONDITION::CUSTOMER_COME, 1, true);
  QuestManager* quests = QuestManager::instance();
  quests->Increase_Term();
  if (!c.IsFever()) {
    if (quests->Can_Quest()) Init_Quest(quests->Get_QuestCode(), "Main");
    if (quests->Can_RepeatQuest()) Init_Quest(quests->Get_RandomQuestCode(), "Repeat");
  }
  // Init_Quest can decline and leave m_isQuest false, in which case the customer falls through to
  // an ordinary order.
  if (!c.m_isQuest && !c.m_isStory) Draw_Order(name);

  if (c.m_UI_Hall) {
    if (c.m_isQuest)
      c.m_UI_Hall->Init_Bill("", c.m_iIndexNum, -1, "", "");
    else
      c.m_UI_Hall->Init_Bill("", c.m_iIndexNum, c.m_iMenuCode, c.m_strDollCode, c.m_strDollName);
  }
  if (engine::SkeletonAnimation* spine = c.m_skeletonAnimation.get(); spine && spine->skeletonData()) spine->Initialize(true);
  c.Change_Skin_immediately();
  c.Change_State(Hall_Customer::State::ENTER);
  c.Stop_Sound();
  engine::Log::Info("Hall: " + c.LowerName() + " comes to seat " + std::to_string(c.m_iIndexNum) + " and orders " +
                    std::to_string(c.m_iMenuCode) +
                    (c.m_strDollCode.empty() ? std::string() : " and the doll " + c.m_strDollCode));
}

// Looks for a story chapter first and asks for a chat only when there is none. True means the
// arrival is complete, with skeleton, ribbon and state set; false means only that no chapter is
// open and nothing was changed.
bool Hall_CustomerArrival::Arrive_WithChapter(const std::string& name) {
  Hall_Customer& c = m_customer;
  StoryManager* stories = StoryManager::instance();
  std::string chapter = stories->Open_Chapter(name);
  bool isChat = false;
  if (chapter.empty()) {
    chapter = stories->Open_ChatChapter(name);
    isChat = !chapter.empty();
  }
  if (chapter.empty()) return false;
  c.m_isChat = isChat;
  c.Load_Skeleton(name);
  c.m_chapterName = chapter;
  Open_ChapterRibbon(chapter, isChat);
  c.Set_Animation(Hall_Customer::ANIMATION::idle);
  c.Change_State(Hall_Customer::State::ENTER);
  // Written after the state change, so 15 stands whatever the transition does to the timer.
  c.m_fTimeDelta = 15.0f;
  c.Stop_Sound();
  engine::Log::Info("Hall: " + c.LowerName() + " comes to seat " + std::to_string(c.m_iIndexNum) + " with " +
                    (isChat ? "the chat " : "the story ") + chapter);
  return true;
}

void Hall_CustomerArrival::Draw_Order(const std::string& name) {
  Hall_Customer& c = m_customer;
  QuestManager* quests = QuestManager::instance();
  // The skeleton comes before the soul roll, so the soul is placed over this customer's head.
  c.Load_Skeleton(name);
  if (quests->CanUseHere(QuestManager::OPEN::OOL)) Spawn_Soul();
  // Rolls 0 to 69 order a tea, 70 to 89 a doll and 90 to 99 both. A roll of 84 with no doll left
  // becomes a tea order, so the customer still asks for something.
  int roll = engine::Random::Range(0, 100);
  // Kinds from Animal_1 upward get 69, the highest roll that still means tea, so they never order
  // a doll.
  if (c.m_iCustomerKind >= static_cast<int>(Area_Hall::Kind::Animal_1)) roll = Hall_Customer::m_orderDoll - 1;
  auto orderTea = [&]() {
    c.m_iMenuCode = Get_Menu(name);
    if (c.m_iMenuCode < 0) c.m_iMenuCode = WaterCode();
  };
  auto orderDoll = [&]() {
    // This draw only tells whether a doll is left. The next call draws again, so the doll ordered
    // may be a different one from the list.
    if (Get_DollKey().empty()) return false;
    c.m_strDollCode = Get_DollKey();
    const std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(c.m_strDollCode);
    c.m_strDollName = doll ? doll->m_strDollName : std::string();
    return true;
  };
  if (roll < Hall_Customer::m_orderDoll) {
    orderTea();
  } else if (roll < Hall_Customer::m_orderBoth) {
    if (!orderDoll()) orderTea();
  } else {
    // The result is ignored because a tea follows anyway; with no doll left the order is simply
    // the tea.
    orderDoll();
    orderTea();
  }
  // Rolls 0 to 15 pass, which is 16 in 100. A doll-only order has code -1 and is left alone. The
  // daily tea replaces the drawn one only if this customer drinks it and the kitchen can offer it.
  if (c.m_iMenuCode > 0 && engine::Random::Range(0, 100) <= Hall_Customer::m_dailyQuestOrder) {
    const int daily = quests->Get_DailyQuestMenu();
    const std::vector<int> teas = DataBaseManager::instance()->Get_CustomerTeaList(c.LowerName());
    Area_Kitchen* kitchen = Area_Kitchen::Get();
    if (daily > 0 && kitchen && std::find(teas.begin(), teas.end(), daily) != teas.end()) {
      const std::vector<int>& orderable = kitchen->Get_OrderMenu();
      if (std::find(orderable.begin(), orderable.end(), daily) != orderable.end()) c.m_iMenuCode = daily;
    }
  }
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) {
    main->Init_EventWidget(c.LowerName(),
                           c.m_iIndexNum >= 2 ? AreaManager::Area_Flag::Hall_Sceond : AreaManager::Area_Flag::Hall_First,
                           false, "");
  }
}

// Repeats the kitchen's own random draw until a tea from the customer's list comes up, so the
// kitchen's odds carry over to the order. Water is possible even when a match exists: if one draw
// in ten matched, 51 misses in a row would happen about 0.5 percent of the time. Without a kitchen
// or a tea list it answers water at once.
int Hall_CustomerArrival::Get_Menu(const std::string& customerName) const {
  const std::vector<int> teas = DataBaseManager::instance()->Get_CustomerTeaList(TextUtil::ToLower(customerName));
  if (Area_Kitchen* kitchen = Area_Kitchen::Get(); kitchen && !teas.empty()) {
    for (int i = 0; i < 51; ++i) {
      const int code = kitchen->Get_RendomMenu();
      if (std::find(teas.begin(), teas.end(), code) != teas.end()) return code;
    }
  }
  return WaterCode();
}

std::string Hall_CustomerArrival::Get_DollKey() const {
  auto* workshop = dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
  if (!workshop) return {};
  std::vector<std::string> keys = workshop->Get_DollKey_inShelf();
  if (m_customer.m_area_Hall) {
    // Each doll already on order is struck from the list, so two seats cannot wait for the same
    // one.
    for (const engine::Ref<Hall_Customer>& seat : m_customer.m_area_Hall->m_customers) {
      if (!seat || seat->m_strDollCode.empty()) continue;
      keys.erase(std::remove(keys.begin(), keys.end(), seat->m_strDollCode), keys.end());
    }
  }
  if (keys.empty()) return {};
  return keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))];
}

// With the starting chance of 8, rolls 0 to 7 bring a soul. The event raise to 20 is applied
// before the comparison, so it already counts for this roll. Customers missing from the database's
// list never carry one.
void Hall_CustomerArrival::Spawn_Soul() {
  Hall_Customer& c = m_customer;
  const int roll = engine::Random::Range(0, 100);
  MileageShopManager* mileage = MileageShopManager::instance();
  if (mileage->m_isEvent) c.m_spawnOol = 20;
  const std::vector<std::string> visible = DataBaseManager::instance()->Get_Customers();
  if (std::find(visible.begin(), visible.end(), c.LowerName()) == visible.end()) return;
  if (roll >= c.m_spawnOol) {
    if (c.m_ool) c.m_ool->SetActive(false);
    return;
  }
  // Set ahead of the marker check: the customer carries a soul even if there is no marker or head
  // to show it by.
  c.m_isOol = true;
  const std::optional<float> head = Hall_CustomerLooks(c).HeadOverSeat();
  if (!c.m_ool || !head) return;
  c.m_ool->SetActive(true);
  // Our skeletons are in world units, so the marker sits over the mood bubble and the order.
  c.m_ool->transform()->setLocalPosition({0.0f, *head + 3.4f, 0.0f});
  // The search includes inactive ghosts. All are hidden first, so one left from an earlier soul
  // does not stay beside the new one.
  std::vector<Ghost*> souls = c.m_ool->GetComponentsInChildren<Ghost>(true);
  for (Ghost* soul : souls) soul->gameObject()->SetActive(false);
  auto type = static_cast<Ghost::TYPE>(engine::Random::Range(0, 3));
  // Passes for 51 to 99, or 49 in 100, and the first event whose date fits wins.
  if (mileage->m_isEvent && engine::Random::Range(0, 100) > 50) {
    using T = MileageShopManager::MileageShop_Type;
    if (mileage->CurrentMileageDate(T::HALLOWEEN)) type = Ghost::TYPE::Pumpkin;
    else if (mileage->CurrentMileageDate(T::CHRISTMAS)) type = Ghost::TYPE::Chrismas;
    else if (mileage->CurrentMileageDate(T::SUMMER)) type = Ghost::TYPE::Summer;
  }
  // Rolled last, so it overrides a seasonal soul. With both running, about 49 percent are New Year
  // souls, 25 percent seasonal (0.51 x 0.49) and 26 percent one of the three basic types.
  if (Hall_Customer::IsNewYear() && engine::Random::Range(0, 100) >= 51) type = Ghost::TYPE::Soul_2025;
  if (!souls.empty()) souls.front()->Init(type);
}

void Hall_CustomerArrival::Open_ChapterRibbon(const std::string& chapter, bool isChat) {
  if (engine::GameObject* ribbon = m_customer.m_storyStartButton.get()) {
    ribbon->SetActive(true);
    if (engine::Transform* base = ribbon->transform()->Find("Base")) {
      if (auto* sprite = base->gameObject()->GetComponent<engine::SpriteRenderer>())
        sprite->color = isChat ? Constant::g_colGreen : Constant::g_colYellow;
    }
    if (auto* text = ribbon->GetComponentInChildren<engine::TextMesh>(true))
      text->text = isChat ? PopupManager::instance()->GetOutputContext("system_0306") : chapter;
  }
  // Set for chats as well as stories, and even when the seat has no ribbon object.
  m_customer.m_isStory = true;
}

// Turns a chapter customer into one with a tea order and starts its scene. The name and chat flag
// are copied first because the stored name is cleared before the story manager needs it.
void Hall_CustomerArrival::Play_Chapter() {
  Hall_Customer& c = m_customer;
  const std::string chapter = c.m_chapterName;
  const bool isChat = c.m_isChat;
  c.m_chapterName.clear();
  c.m_isStory = false;
  if (c.m_storyStartButton) c.m_storyStartButton->SetActive(false);
  // The order is saved with the seat before the talk scene takes the hall over, so the seat it gives
  // back at its end (or after a restart) is a customer waiting for that tea.
  c.m_iMenuCode = Get_Menu(c.CustomerName());
  c.Save_Customer();
  StoryManager* stories = StoryManager::instance();
  if (!chapter.empty()) stories->Play_Story(c.LowerName(), chapter, true, isChat);
  // While a scene runs, the state and the bill are left untouched here.
  if (stories->IsStory()) return;
  // No scene started (a chapter without rows): the order shows at once.
  if (c.m_eState == Hall_Customer::State::WAIT) c.Change_State(Hall_Customer::State::WAIT);
  if (c.m_UI_Hall) c.m_UI_Hall->Init_Bill("", c.m_iIndexNum, c.m_iMenuCode, "", "");
}

// Gives the quest to this seat unless the code is empty or unknown, the owner is "tutoman", or the
// owner is already in the hall. A refusal changes nothing, and the term calls at the end are
// reached only by a quest that was given. Any kind other than "Main" counts as a repeat quest.
void Hall_CustomerArrival::Init_Quest(const std::string& questCode, const std::string& kind) {
  if (questCode.empty()) return;
  QuestManager* quests = QuestManager::instance();
  auto row = quests->QuestDataDic().find(questCode);
  if (row == quests->QuestDataDic().end()) {
    engine::Log::Warning("Hall: quest " + questCode + " is not in the quest table");
    return;
  }
  const std::string owner = row->second.Owner();
  if (owner == "tutoman" || (m_customer.m_area_Hall && m_customer.m_area_Hall->Is_CustomerHere(owner))) return;
  quests->Add_Quest(questCode);
  CustomerInit_Quest(questCode);
  if (kind == "Main") quests->Init_MainTerm();
  else quests->Init_RepeatTerm();
}

void Hall_CustomerArrival::CustomerInit_Quest(const std::string& questCode) {
  Hall_Customer& c = m_customer;
  c.m_isQuest = true;
  QuestManager* quests = QuestManager::instance();
  auto row = quests->QuestDataDic().find(questCode);
  const std::string owner = row != quests->QuestDataDic().end() ? row->second.Owner() : std::string();
  // The quest's owner replaces the kind drawn for the seat; an owner without a kind number leaves
  // the drawn one.
  if (const int kind = Area_Hall::Get_CustomerNum(owner); kind >= 0) c.m_iCustomerKind = kind;
  c.Load_Skeleton(owner);
  // Without a head to measure, the quest is shown at the fixed height of 200 and the state is left
  // for the caller to set.
  if (!Hall_CustomerLooks(c).HeadY()) {
    if (c.m_UI_Hall) c.m_UI_Hall->Init_Quest(questCode, c.m_iIndexNum, {0.0f, 200.0f, 0.0f}, 0);
    return;
  }
  if (c.m_UI_Hall) c.m_UI_Hall->Init_Quest(questCode, c.m_iIndexNum, c.Get_Pos(), 0);
  c.Show_Feel(false);
  if (UI_Main* main = UIManager::instance()->UI_MAIN())
    main->Init_EventWidget(TextUtil::ToLower(owner), AreaManager::Area_Flag::Hall_First, false, "");
  c.Change_State(Hall_Customer::State::ENTER);
  c.m_fTimeDelta = 15.0f;
  c.m_iMenuCode = -1;
  c.m_strDollCode.clear();
  c.m_strDollName.clear();
  c.Stop_Sound();
}

}  // namespace game
