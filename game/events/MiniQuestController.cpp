/*
 * Runs the tea event: picks a theme by its dates, counts the theme teas served, sends them to a
 * shared goal and hands out the reward. Start loads the tables, Set_Thema picks the theme, and
 * Countdown picks again when a start or end is reached. Sell_Tea raises a saved count, which
 * Send_DataToServer moves into a pending send and, once the server has taken it, into the total. A
 * total of at least one is needed for the reward, both in the popup and in the mail for ended
 * themes. The counts are stored under keys that begin with the theme code.
 */
#include "game/events/MiniQuestController.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/events/Button_MiniQuest.h"
#include "game/events/MiniQuestBackendServer.h"
#include "game/events/Popup_MiniQuest.h"
#include "game/hall/AreaManager.h"
#include "game/hall/GettingEffect.h"
#include "game/hall/UI_Hall.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {
std::string Now() { return TextFormat::FormatDate(TimeManager::Get_GameTime(), "yyyyMMddHHmmss"); }

// Seconds from now to the moment, or none when the day does not parse.
std::optional<double> SecondsTo(const std::string& moment) {
  // The result is positive while the moment lies ahead and negative once it has passed. An
  // unreadable date becomes no value, so the caller can leave out one theme instead of losing them
  // all to an exception.
  try {
    return TimeManager::Calculate_TimeDiff(Now(), moment);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

int Number(const std::string& text) { return TableReader::WholeNumber(text).value_or(0); }
void Store(const std::string& key, const std::string& value) { SaveManager::instance()->Save_GeneralInfo(key, value); }

// A short tag of this device for send ids: the back end counts a send id once per player, and two devices
// of one player count their sends from the same restored counter. Hashed, so the device id is not sent.
std::string DeviceTag() {
  // FNV-1a in 32 bits: each byte is xored in before the multiply, and the unsigned product wraps.
  // The same device id gives the same tag in every run.
  std::uint32_t hash = 2166136261u;
  for (const unsigned char c : engine::Application::deviceUniqueIdentifier()) hash = (hash ^ c) * 16777619u;
  // Eight hex digits and the terminator fill the nine bytes.
  char text[9];
  std::snprintf(text, sizeof text, "%08x", hash);
  return text;
}
}  // namespace

std::string MiniQuestController::General(const std::string& key) const { return SaveManager::instance()->Get_GeneralInfo(key); }

MiniQuestServer& MiniQuestController::Server() {
  if (!m_server) m_server = std::make_shared<MiniQuestBackendServer>();
  return *m_server;
}

// An item without a skeleton name, or one the ItemManager does not know, falls back to its own
// name: "Mint" would give "Mint_icon".
std::string MiniQuestController::ThemeIcon(const std::string& itemName) {
  if (itemName == "Ice") return "Ice_icon";
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemName);
  // Most materials have no skeleton; their icon goes by their own name.
  return (info && !info->m_strSpineName.empty() ? info->m_strSpineName : itemName) + "_icon";
}

void MiniQuestController::Start() {
  // The popup is made hidden and stays null without a popup root, so its users test it first.
  if (!m_popup) MakePopup(false);
  Initialize_Theme();
  CheckAndDisplay_MainButton();
}

void MiniQuestController::MakePopup(bool visible) {
  if (!m_popupRoot) return;
  m_popup = Popup_MiniQuest::Layout(m_popupRoot.get());
  m_popup->transform()->SetSiblingIndex(0);
  m_popup->gameObject()->SetActive(visible);
}

void MiniQuestController::Initialize_Theme() {
  if (!m_database) {
    m_database = std::make_unique<Database_MiniQuest>();
    m_database->Init_Database();
  }
  Set_Thema();
  Set_Mail();
  Area* kitchen = AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Kitchen);
  // A kitchen not found yet is no failure; Check_IsTeaMat looks for it again when it needs the
  // recipes.
  if (auto* found = kitchen ? dynamic_cast<Area_Kitchen*>(kitchen) : nullptr) m_areaKitchen = found;
}

// Takes the first theme in table order whose end is still ahead, even if it has not started. Ended
// themes passed on the way overwrite m_prevTheme, so the last of them stays; the rows must be in
// date order for that to be the latest. With themes for January and March, 10 February makes
// January the previous theme and March the current one, with m_startTime holding the wait.
void MiniQuestController::Set_Thema() {
  if (!m_database) return;
  // The code is copied before the loop, which may replace m_themeData.
  const std::optional<std::string> remembered = m_themeData ? std::optional<std::string>(m_themeData->m_code) : std::nullopt;
  m_isInit = false;
  bool found = false;
  for (const ThemeData& theme : m_database->ThemeDict()) {
    const std::optional<double> start = SecondsTo(theme.m_startDate + "000000");
    const std::optional<double> end = SecondsTo(theme.m_endDate + "235959");
    if (!start || !end) {
      engine::Log::Warning("MiniQuest: the theme " + theme.m_code + " has no readable dates; it is left out");
      continue;
    }
    m_startTime = static_cast<float>(*start);
    m_endTime = *end;
    if (m_endTime > 0.0) {
      m_themeData = theme;
      m_isInit = true;
      found = true;
      break;
    }
    m_prevTheme = theme;
  }
  if (m_startTime <= 0.0f) m_startTime = 0.0f;
  if (!m_themeData) {
    CheckAndDisplay_MainButton();
    return;
  }
  // The quests are rebuilt only for a different theme. Rebuilding them when the same theme passes
  // from waiting to running would destroy the objects Get_QuestList has handed out.
  if (!remembered || *remembered != m_themeData->m_code) Set_QuestData();
  CheckAndDisplay_MainButton();
  if (m_popup) m_popup->gameObject()->SetActive(false);
  if (found) engine::Log::Info("MiniQuest: theme " + m_themeData->m_code + (m_startTime > 0.0f ? " waits" : " runs"));
}

// Unscaled time keeps the event clock running when the game is paused or slowed.
void MiniQuestController::Update() { Countdown(engine::Time::unscaledDeltaTime()); }

void MiniQuestController::Countdown(double seconds) {
  // Without a theme whose end lies ahead there is nothing to count down.
  if (!m_isInit) return;
  if (m_startTime > 0.0f) {
    m_startTime -= static_cast<float>(seconds);
    m_endTime -= seconds;
    // Set_Thema works out both times afresh from the game clock, so the summed frame times only
    // decide when to look again.
    if (m_startTime <= 0.0f) Set_Thema();
  } else if (m_endTime > 0.0) {
    m_endTime -= seconds;
    if (m_endTime <= 0.0) Set_Thema();
  }
}

// An empty key means the current theme. Only teas the server has taken are in this total; served
// and pending ones are counted separately.
int MiniQuestController::Get_TotalTeaCount(const std::string& themeKey) const {
  const std::string key = themeKey.empty() ? (m_themeData ? m_themeData->m_code : "") : themeKey;
  return Number(General(key + m_totalTeaCode));
}

int MiniQuestController::Get_CurrentTeaCount() const {
  return m_themeData ? Number(General(m_themeData->m_code + m_currentTeaCode)) : 0;
}

int MiniQuestController::Get_SendingTeaCount() const {
  return m_themeData ? Number(General(m_themeData->m_code + kSendingTeaCode)) : 0;
}

bool MiniQuestController::Can_Display_Prev(const std::string& themeKey) const {
  if (themeKey == "2024_Eucalyptus") return false;
  // Any text saved under this key stops the theme from being offered as the previous event.
  return General(m_displayPrev + themeKey).empty();
}

void MiniQuestController::CheckAndDisplay_MainButton() {
  if (!m_mainButton) return;
  UI_Hall* hall = UIManager::instance()->UI_HALL();
  // The button is switched on only while the hall is showing. Otherwise it keeps its state, unless
  // there is nothing to offer below.
  if (hall && hall->gameObject()->activeInHierarchy()) m_mainButton->gameObject()->SetActive(true);
  engine::Ref<MiniQuestController> self(this);
  auto click = [self] {
    if (self) self->OnClick_MainButton();
  };
  // Before the start, or with no theme at all, the button stands for the previous event, provided
  // that one may still be shown.
  if (m_startTime > 0.0f || !m_themeData) {
    if (!m_prevTheme || !Can_Display_Prev(m_prevTheme->m_code)) {
      m_mainButton->gameObject()->SetActive(false);
      return;
    }
    m_mainButton->Initialize(click, m_prevTheme->m_themeItem1);
    return;
  }
  m_mainButton->Initialize(click, m_themeData->m_themeItem1);
}

void MiniQuestController::Hide_MainButton() {
  if (m_mainButton) m_mainButton->gameObject()->SetActive(false);
}

bool MiniQuestController::Enable_Popup() const { return m_popup && m_popup->gameObject()->activeSelf(); }

void MiniQuestController::OnClick_MainButton() {
  if (m_startTime > 0.0f || m_endTime <= 0.0 || !m_themeData) {
    if (!m_popup) MakePopup(false);
    if (!m_popup) return;
    // The popup itself decides whether it has a previous event to show, and stays hidden if not.
    const bool shown = m_popup->TrySet_PrevEventPopup();
    m_popup->gameObject()->SetActive(shown);
    return;
  }
  if (!m_popup) MakePopup(true);
  if (!m_popup) return;
  if (m_mainButton) m_mainButton->Set_NewIcon(false);
  m_popup->Initialize(&*m_themeData);
}

// ---- counting ----

bool MiniQuestController::Check_IsTeaMat(const std::string& condition, const std::string& tea) {
  ItemManager* items = ItemManager::instance();
  const ItemManager::ItemInfo* mat = items->Get_ItemInfo(condition);
  const ItemManager::ItemInfo* served = items->Get_ItemInfo(tea);
  // The condition must name a material; any other item fails here, before the recipe is searched.
  // Unknown items fail too.
  if (!mat || !served || mat->m_strCategory != "tea_mat") return false;
  if (!m_areaKitchen) {
    Area* kitchen = AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Kitchen);
    m_areaKitchen = kitchen ? dynamic_cast<Area_Kitchen*>(kitchen) : nullptr;
  }
  if (!m_areaKitchen) return false;
  const Area_Kitchen::KitchenRecipeData* recipe = m_areaKitchen->Get_Recipe(served->m_iItemCode);
  if (!recipe) return false;
  return std::find(recipe->m_iCodeList.begin(), recipe->m_iCodeList.end(), mat->m_iItemCode) != recipe->m_iCodeList.end();
}

bool MiniQuestController::PrerequisiteMet(const std::string& key, const MiniQuest_QuestData& quest) const {
  const std::string& pre = quest.Data().m_preQuestCode;
  if (pre.empty()) return true;
  // A missing predecessor keeps the quest closed and is logged, so a wrong code in the table shows
  // up instead of opening the quest early.
  auto it = std::find_if(m_questDict.begin(), m_questDict.end(), [&](const auto& q) { return q.first == pre; });
  if (it == m_questDict.end()) {
    engine::Log::Warning(key + "의 이전 조건이 잘못됨 " + pre);
    return false;
  }
  return it->second.Is_Clear();
}

void MiniQuestController::Check_Quest(const std::string& itemName, int count) {
  if (!Running()) return;
  // The mark is worked out anew on each call: cleared here, then set again by any open quest that
  // is ready to be cleared.
  if (m_mainButton) m_mainButton->Set_NewIcon(false);
  for (auto& [key, quest] : m_questDict) {
    // Closed quests do not count, so items handed over before the predecessor is cleared are not
    // credited later.
    if (!PrerequisiteMet(key, quest)) continue;
    quest.Check_Count(itemName, count);
    if (!quest.Is_Clear() && quest.Can_Clear() && m_mainButton) m_mainButton->Set_NewIcon(true);
  }
}

void MiniQuestController::Sell_ThemeTea(engine::Transform* at, const std::string& itemName, int count) {
  if (!Running()) return;
  // A tea made with both theme materials still counts once: two cups add 2, not 4. An empty theme
  // item is skipped.
  const bool theme = (!m_themeData->m_themeItem1.empty() && Check_IsTeaMat(m_themeData->m_themeItem1, itemName)) ||
                     (!m_themeData->m_themeItem2.empty() && Check_IsTeaMat(m_themeData->m_themeItem2, itemName));
  if (!theme) return;
  Sell_Tea(count);
  Effect(at);
}

void MiniQuestController::Sell_Tea(int count) {
  if (!Running()) return;
  const std::string key = m_themeData->m_code + m_currentTeaCode;
  Store(key, std::to_string(Number(General(key)) + count));
  engine::Log::Info("MiniQuest: a theme tea of " + m_themeData->m_code + " served");
}

// Purely visual: the tea is already counted when this runs, so a missing camera, button or effect
// just skips the flight. A theme must be set, because its first item supplies the icon.
void MiniQuestController::Effect(engine::Transform* at) {
  if (!m_gettingEffect || !m_mainButton || !at) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vector3 world = at->position();
  world.y += 4.5f;
  // The flight ends at a button on the screen, so the world point is turned into screen
  // coordinates and its depth is dropped.
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  engine::GameObject* from = m_gettingEffect->gameObject();
  from->transform()->setPosition({screen.x, screen.y, 0.0f});
  const engine::SpritePtr icon =
      ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, ThemeIcon(m_themeData->m_themeItem1));
  m_gettingEffect->Fly(1, icon, from->transform(), m_mainButton->transform(), AreaManager::Area_Flag::Hall_First);
}

// Suppose 5 teas are served and nothing is pending: the current count drops to 0 and 5 become
// pending under a new id. Two teas served meanwhile go to the current count. On success the total
// gains 5 and the 2 wait for the next call. On failure the 5 keep their id, and the next call
// sends them again under it, so the back end cannot count them twice.
void MiniQuestController::Send_DataToServer() {
  if (!m_themeData) return;
  if (m_mainButton) m_mainButton->Set_NewIcon(false);
  const std::string key = m_themeData->m_code;
  int sending = Number(General(key + kSendingTeaCode));
  std::string id = General(key + kSendingIdCode);
  if (sending <= 0) {
    // A new send: what was served moves into it at once, so teas served meanwhile wait for the next.
    sending = Get_CurrentTeaCount();
    Store(key + m_currentTeaCode, "0");
    if (sending <= 0) return;
    // The saved counter makes each new send distinct, as in "Mint_0a1b2c3d_4" for a theme "Mint".
    id = key + "_" + DeviceTag() + "_" + std::to_string(SaveManager::instance()->Increase_GeneralCount(key + "_SendCount"));
    // Amount and id are stored before the request leaves, so a send that gets no answer can be
    // repeated unchanged.
    Store(key + kSendingTeaCode, std::to_string(sending));
    Store(key + kSendingIdCode, id);
  }
  // One request at a time; a second call would send the same pending teas while the first is still
  // open.
  if (m_sending) return;
  m_sending = true;
  engine::Ref<MiniQuestController> self(this);
  Server().Set_MiniQuestEvent(key, sending, id, [self, key, sending, id](bool taken) {
    if (!self) return;
    // Released before the result is looked at, so a failed send can be tried again.
    self->m_sending = false;
    if (!taken) {
      engine::Log::Warning("MiniQuest: " + std::to_string(sending) + " teas of " + key + " wait to be sent again");
      return;
    }
    // Only the send this answer names joins the total, once.
    if (self->General(key + kSendingIdCode) != id) return;
    // The captured key is used because the current theme may have changed while the answer was on
    // its way. Clearing the id afterwards makes a repeated answer fail the test above.
    Store(key + m_totalTeaCode, std::to_string(self->Get_TotalTeaCount(key) + sending));
    Store(key + kSendingTeaCode, "0");
    Store(key + kSendingIdCode, "");
    engine::Log::Info("MiniQuest: " + std::to_string(sending) + " teas of " + key + " reached the shared goal");
    if (self->m_popup) self->m_popup->Refresh_Count();
  });
}

bool MiniQuestController::Can_Recive_RewardItem(int need, int goal) const {
  if (!m_themeData) return false;
  const ItemManager::ItemInfo* reward = ItemManager::instance()->Get_ItemInfo(m_themeData->m_rewardCode);
  // Here need is the amount reached: 100 against a goal of 100 passes, 99 does not. The player
  // must also lack the reward and have at least one tea in the total, so pending teas do not
  // qualify.
  return reward && reward->m_iItemCount < 1 && Get_TotalTeaCount() >= 1 && need >= goal;
}

void MiniQuestController::Recive_Item(int need, int goal) {
  // The test is repeated here, so a caller need not have asked first; its ownership condition
  // limits the reward to one.
  if (!Can_Recive_RewardItem(need, goal)) return;
  const ItemManager::ItemInfo* reward = ItemManager::instance()->Get_ItemInfo(m_themeData->m_rewardCode);
  ItemManager::instance()->Add_Item(reward->m_iItemCode, 1);
  PopupManager* popups = PopupManager::instance();
  popups->Initiate_GettingPopup(popups->GetOutputContext("system_0156"), "", reward->m_iItemCode, PopupNotice::POPUP_TYPE::NORMAL);
  if (m_popup) m_popup->Refresh_GetButton();
}

// ---- the quests ----

void MiniQuestController::Set_QuestData() {
  m_questDict.clear();
  if (!m_themeData) return;
  for (const auto& entry : m_themeData->m_questDataDict) {
    const auto& key = entry.first;
    const auto& row = entry.second;
    // The first row with a key wins; later duplicates are skipped.
    if (std::any_of(m_questDict.begin(), m_questDict.end(), [&](const auto& q) { return q.first == key; })) continue;
    MiniQuest_QuestData quest;
    quest.Initalize(key, row);
    m_questDict.emplace_back(key, std::move(quest));
  }
}

// No value means no event is running, while an empty list means no quest is open now. The pointers
// lead into m_questDict and must not be kept past a change of theme.
std::optional<std::vector<MiniQuest_QuestData*>> MiniQuestController::Get_QuestList() {
  if (!Running()) return std::nullopt;
  std::vector<MiniQuest_QuestData*> open;
  for (auto& [key, quest] : m_questDict) {
    if (quest.Is_Clear() || !PrerequisiteMet(key, quest)) continue;
    open.push_back(&quest);
  }
  return open;
}

// ---- the reward mail ----

void MiniQuestController::Set_Mail() {
  if (!m_database) return;
  for (const ThemeData& theme : m_database->ThemeDict()) {
    const std::optional<double> start = SecondsTo(theme.m_startDate + "000000");
    const std::optional<double> end = SecondsTo(theme.m_endDate + "235959");
    // Both ends must have passed, so waiting and running themes get no mail.
    if (start && end && *start < 0.0 && *end < 0.0) Check_LocalMail(theme.m_code, theme.m_rewardCode);
  }
}

void MiniQuestController::Check_LocalMail(const std::string& themeKey, const std::string& rewardName) {
  // What is known locally is tested first, so the server is asked only about themes the player
  // contributed to and whose reward is not owned.
  if (Get_TotalTeaCount(themeKey) < 1) return;
  const ItemManager::ItemInfo* reward = ItemManager::instance()->Get_ItemInfo(rewardName);
  if (!reward || reward->m_iItemCount >= 1) return;
  engine::Ref<MiniQuestController> self(this);
  Server().Get_MiniQuestEvent(themeKey, [self, themeKey](const std::string& /*key*/, int count, int goal) {
    if (self) self->Send_Mail(themeKey, count, goal);
  });
}

void MiniQuestController::Send_Mail(const std::string& themeKey, int count, int goal) {
  // Negative values are refused before the comparison; otherwise a count of 0 with a goal of -1
  // would pass as reached.
  if (count < 0 || goal < 0 || count < goal) return;
  const ThemeData* theme = m_database ? m_database->Theme(themeKey) : nullptr;
  if (!theme) return;
  if (std::find(m_mailed.begin(), m_mailed.end(), themeKey) != m_mailed.end()) return;
  // Noted before the mail goes out, so a second answer for the theme adds no second mail from this
  // controller.
  m_mailed.push_back(themeKey);
  engine::Log::Info("결과 " + themeKey + ", " + std::to_string(count) + ", " + std::to_string(goal));
  PopupManager* popups = PopupManager::instance();
  const ItemManager::ItemInfo* reward = ItemManager::instance()->Get_ItemInfo(theme->m_rewardCode);
  const std::string content = TextFormat::Format(popups->GetOutputContext("ingamemail_0001_contecte"),
                                                 {popups->GetOutputContext(theme->m_titleCode), reward ? reward->m_strKorName : std::string()});
  std::string expiry;
  // The mail stays valid for 30 days after the theme's last second: an end date of 20240131 gives
  // 20240301235959.
  if (const auto end = TextFormat::ParseDate(theme->m_endDate + "235959", "yyyyMMddHHmmss"))
    expiry = TextFormat::FormatDate(*end + std::chrono::days{30}, "yyyyMMddHHmmss");
  Server().Add_LocalMail(kMailPrefix + themeKey, popups->GetOutputContext("ingamemail_0001_title"), content, expiry,
                         {theme->m_rewardCode}, {1});
}

}  // namespace game
