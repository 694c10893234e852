/*
 * Keeps the store's day, its four cool-downs and the subscription kit in step with the clock.
 * Start takes the day, settles the kit and asks for the remote switch; after that Frame runs the
 * timers and calls the kit step again when the day number rises. Days are compared as plain
 * yyyyMMdd numbers, so a later day is a larger number. Timers live as remaining seconds in memory
 * and as end times in the save, so Restore_CoolTimes has to run before the first Frame or every
 * category looks ready.
 */
#include "game/store/StoreClock.h"

#include <cctype>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Post.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {
constexpr const char* kKitKey = "kit_subscription";
constexpr const char* kKitTakeKey = "kit_subscription_Take";

void Show_Badge(engine::GameObject* host, bool on) {
  if (!host) return;
  if (NewIcon* badge = host->GetComponentInChildren<NewIcon>(true)) badge->IsActive(on);
}
}  // namespace

// Builds the day digit by digit from the first eight characters and ignores the rest:
// "20240315093000" gives 20240315. Eight digits stay below 100000000, so the int cannot overflow.
// An empty text gives -1 without a warning, since a key that was never saved reads as empty.
int StoreClock::Parse_Date(const std::string& localTime) {
  if (localTime.size() < 8) {
    if (!localTime.empty()) engine::Log::Warning("StoreClock: \"" + localTime + "\" holds no day");
    return -1;
  }
  int day = 0;
  for (size_t i = 0; i < 8; ++i) {
    // The cast is needed because isdigit is undefined for negative char values, which bytes of
    // non-ASCII text can have.
    if (!std::isdigit(static_cast<unsigned char>(localTime[i]))) {
      engine::Log::Warning("StoreClock: \"" + localTime + "\" holds no day");
      return -1;
    }
    day = day * 10 + (localTime[i] - '0');
  }
  return day;
}

std::string StoreClock::StoreNowText() { return TextFormat::FormatDate(TimeManager::Get_GameTime(), TimeManager::kTimeTextFormat); }

bool StoreClock::KitItemManage(const std::string& localTime) {
  SaveManager* save = SaveManager::instance();
  const std::string end = save->Get_GeneralInfo(kKitKey);
  if (end.empty()) return false;
  // An unreadable day becomes -1. A kit with no paid day yet therefore has lastPaid -1 and is due
  // at once, while an unreadable localTime makes today -1, which is later than nothing, so no mail
  // goes out.
  const int today = Parse_Date(localTime);
  const int lastPaid = Parse_Date(save->Get_GeneralInfo(kKitTakeKey));
  // An end time that cannot be read is taken as over, never as a kit that runs for ever.
  auto endTime = TextFormat::ParseDate(end, TimeManager::kTimeTextFormat);
  const bool expired = !endTime || TimeManager::Calculate_TimeDiff(*endTime) < 0.0;
  if (expired) {
    ItemManager* items = ItemManager::instance();
    // The kit can be held under either store's name, so both are looked up and their whole count
    // is taken away.
    for (const char* name : {"kit_subscription", "kit_subscription_IOS"}) {
      if (ItemManager::ItemInfo* info = items->Get_ItemInfo(name)) items->Remove_Item(info, info->m_iItemCount);
    }
    // Emptying the end time makes later calls leave at the first test, so the expiry runs once for
    // a kit.
    save->Save_GeneralInfo(kKitKey, "");
    // The last day is paid only when it was not paid already.
    if (lastPaid < today) {
      UI_Post::Add_Mail_forKit(today);
      save->Save_GeneralInfo(kKitTakeKey, StoreNowText());
    }
    engine::Log::Info("StoreClock: the subscription kit is over");
    return false;
  }
  // One mail for a day: with 20240314 paid and 20240315 today the mail goes out and the stamp
  // moves on, and a second call on that day finds the two equal.
  if (lastPaid < today) {
    UI_Post::Add_Mail_forKit(today);
    save->Save_GeneralInfo(kKitTakeKey, StoreNowText());
    return true;
  }
  return false;
}

void StoreClock::Take_SubscriptionItem() { SaveManager::instance()->Save_GeneralInfo(kKitTakeKey, StoreNowText()); }

bool StoreClock::Is_IOS_Package_Server() {
  // The reply may arrive after this call returns, so the test below can still see the count of an
  // earlier one. The count starts at 0, which lets the game run until a negative reply comes in.
  // The callback keeps this object's address, so the clock must outlive the request.
  ServerManager::instance()->Get_Vote(kVoteCode, [this](const std::string& code, int count) { Recive_Count(code, count); });
  if (m_checkCount >= 0) return true;
  engine::Log::Warning("StoreClock: the remote switch is off (" + std::to_string(m_checkCount) + ")");
  PopupManager::instance()->Initiate_SimplePopup("simplepopup56", nullptr, [] { engine::Application::Quit(); }, "Icon", "", 0, "");
  return false;
}

void StoreClock::Recive_Count(const std::string& /*code*/, int count) { m_checkCount = count; }

// An end time already past gives a negative rest, which Frame treats like 0: the category is
// ready.
void StoreClock::Restore_CoolTimes() {
  SaveManager* save = SaveManager::instance();
  auto read = [save](const char* key) {
    const std::string end = save->Get_GeneralInfo(key);
    return end.empty() ? 0.0f : static_cast<float>(TimeManager::Calculate_TimeDiff(end));
  };
  m_fCoolTime_Free = read("CoolTime_Free");
  m_fCoolTime_Tea = read("CoolTime_Tea");
  m_fCoolTime_Harvest = read("CoolTime_Harvest");
  m_fCoolTime_Doll = read("CoolTime_Doll");
}

void StoreClock::Reset_Penguin() {
  SaveManager* save = SaveManager::instance();
  const std::string now = TimeManager::Calculate_DestTime(0.0f);
  m_fCoolTime_Free = m_fCoolTime_Harvest = m_fCoolTime_Doll = m_fCoolTime_Tea = 0.0f;
  for (const char* key : {"CoolTime_Free", "CoolTime_Harvest", "CoolTime_Doll", "CoolTime_Tea"}) save->Save_GeneralInfo(key, now);
}

void StoreClock::Start() {
  m_today = Parse_Date(StoreNowText());
  KitItemManage(StoreNowText());
  Is_IOS_Package_Server();
}

void StoreClock::Frame(float frameSeconds, const std::string& currentTimeText, engine::GameObject* badgeHost) {
  // A running timer may end slightly below zero, and it turns the badge on from the next frame.
  for (float* cool : {&m_fCoolTime_Free, &m_fCoolTime_Doll, &m_fCoolTime_Harvest, &m_fCoolTime_Tea}) {
    if (*cool > 0.0f) *cool -= frameSeconds;
    else Show_Badge(badgeHost, true);
  }
  const bool free = m_fCoolTime_Free > 0.0f, doll = m_fCoolTime_Doll > 0.0f;
  const bool harvest = m_fCoolTime_Harvest > 0.0f, tea = m_fCoolTime_Tea > 0.0f;
  // With all four running there is nothing to announce; m_isFirst is armed again so that the next
  // category to get ready is announced once.
  if (free && doll && harvest && tea) {
    Show_Badge(badgeHost, false);
    m_isFirst = true;
  } else if (m_isFirst && QuestManager::instance()->CanUseHere(QuestOpen::SPECIAL_SHOP)) {
    QuestManager* quests = QuestManager::instance();
    // A category whose feature is still closed must not announce the shop.
    if (!harvest && tea && doll && free && !quests->CanUseHere(QuestOpen::HARVEST)) m_canWidget = false;
    if (!doll && tea && harvest && free && !quests->CanUseHere(QuestOpen::MAKE_DOLL)) m_canWidget = false;
    if (m_canWidget) {
      if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Init_EventWidget("icon_special_shop", AreaManager::Area_Flag::Doll_Create, false, "");
      m_isFirst = false;
    }
  }
  // An unreadable text gives -1 and a clock set back gives a smaller day, so neither counts as a
  // new day.
  const int day = Parse_Date(currentTimeText);
  if (m_today < day) {
    m_today = day;
    KitItemManage(currentTimeText);
  }
}

}  // namespace game
