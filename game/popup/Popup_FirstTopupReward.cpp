/*
 * Runs the three-day reward popup that follows a first top-up. Owning the item "TopUpReward_day0"
 * marks the purchase; from then on DayCheck records each new game day while the popup is open, and
 * the number of recorded days decides how many day rewards are open. OnEnable reads that count
 * into m_day, and Init_RewardPopup redraws everything from it, including m_num, the last day a
 * claim may reach. One button serves both states: it leads to the shop before the purchase and
 * claims through Recive_Reward after it. Owning a day's own item is what marks that day as
 * claimed.
 */
#include "game/popup/Popup_FirstTopupReward.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeManager.h"
#include "game/popup/IPopupStore.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/Popup_FirstTopupReward_DayItems.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/CloseButton.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {
// General-info key holding the recorded game days as one comma-separated string.
constexpr const char* kDayKey = "TopUpReward_day_Date";

// Splits the saved string at its commas and skips empty pieces: "19,,20" gives "19" and "20", and
// an empty string gives no days. The size of the result is the day count, so an empty piece let
// through would open a reward too early.
std::vector<std::string> RecordedDays() {
  std::vector<std::string> days;
  std::string all = SaveManager::instance()->Get_GeneralInfo(kDayKey);
  size_t start = 0;
  while (start < all.size()) {
    size_t comma = all.find(',', start);
    std::string day = all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!day.empty()) days.push_back(day);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return days;
}
}  // namespace

Popup_FirstTopupReward* Popup_FirstTopupReward::Layout(GameObject* parent) {
  engine::Image* card = UiBuilder::CreatePanel(parent, "FirstTopupReward", {920.0f, 1440.0f}, engine::Color{1.0f, 0.98f, 0.95f, 1.0f});
  GameObject* go = card->gameObject();
  auto* p = go->AddComponent<Popup_FirstTopupReward>();
  p->m_title = UiBuilder::CreateText(go, "Title", "", 54, engine::TextAnchor::MiddleCenter, {840.0f, 90.0f});
  p->m_title->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(p->m_title.get()), {0.5f, 1.0f}, {0.0f, -70.0f});
  p->m_subTitle = UiBuilder::CreateText(go, "SubTitle", "", 34, engine::TextAnchor::MiddleCenter, {840.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_subTitle.get()), {0.5f, 1.0f}, {0.0f, -150.0f});
  // Hana stands in the gap between the titles and the first day, her feet on its edge.
  engine::RectTransform* hana = UiBuilder::CreateRect(go, "Hana", {300.0f, 300.0f});
  UiBuilder::Place(hana, {0.5f, 1.0f}, {0.0f, -520.0f});
  // With the pivot at the bottom centre the scale below shrinks her towards her feet: 300 units of
  // height become 210.
  hana->setPivot({0.5f, 0.0f});
  hana->setLocalScale({0.7f, 0.7f, 1.0f});
  auto* figure = hana->gameObject()->AddComponent<engine::SkeletonGraphic>();
  figure->skeletonDataName = "hana";
  figure->AnimationName = "S_idle";
  figure->unscaledTime = true;
  figure->raycastTarget = false;
  p->m_hana = figure;
  for (int i = 0; i < 3; ++i) {
    auto* day = Popup_FirstTopupReward_DayItems::Layout(go, "Day" + std::to_string(i + 1));
    // The rows sit 210 units apart, at -560, -770 and -980 from the top edge.
    UiBuilder::Place(UiBuilder::RectOf(day), {0.5f, 1.0f}, {0.0f, -560.0f - 210.0f * static_cast<float>(i)});
    day->m_parent = p;
    p->m_dayItems.emplace_back(day);
  }
  ButtonPopup* buy = ButtonPopup::Layout(go, "BuyButton", {520.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(buy), {0.5f, 0.0f}, {0.0f, 100.0f});
  buy->onClick.AddListener([p] { p->OnClick_Button(); });
  p->m_buyButton = buy;
  engine::Button* close = UiBuilder::CreateButton(go, "Close", "X", {90.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-60.0f, -60.0f});
  CloseButton::Restyle(close);
  close->onClick.AddListener([p] { p->OnClick_Disable(); });
  // Handed back hidden; the texts are still empty here and are filled by OnEnable when the popup
  // is shown.
  go->SetActive(false);
  return p;
}

// An item the manager does not know counts as not owned.
bool Popup_FirstTopupReward::Owned(const std::string& variableName) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(variableName);
  return info && info->m_iItemCount >= 1;
}

// Reads columns ItemCode_1 to ItemCode_7 with their Count_ partners. No cell is filtered out, so a
// row that is found gives seven pairs even when some are blank; a missing row gives an empty list.
std::vector<std::pair<std::string, std::string>> Popup_FirstTopupReward::PackagePairs(const std::string& variableName) {
  std::vector<std::pair<std::string, std::string>> pairs;
  JsonNode row = JsonManager::instance()->Get_JsonData("Json_ShopPackage", true)[variableName];
  if (!row.IsObject()) return pairs;
  for (int i = 1; i <= 7; ++i)
    pairs.emplace_back(row["ItemCode_" + std::to_string(i)].Value(), row["Count_" + std::to_string(i)].Value());
  return pairs;
}

int Popup_FirstTopupReward::Get_DateCount() { return static_cast<int>(RecordedDays().size()); }

// Returns true only when a new day was written, which tells DayCheck to redraw. The days need not
// follow one another: with "19,20" saved and today 21, the string becomes "19,20,21" and the count
// 3, and a gap of a week would count the same. Nothing is recorded before the purchase.
bool Popup_FirstTopupReward::Add_Today() {
  if (!Owned("TopUpReward_day0")) return false;
  const std::string today = std::to_string(TimeManager::Get_GameToday());
  std::vector<std::string> days = RecordedDays();
  // DayCheck comes here about ten times a second, so this test keeps a day from being counted
  // twice and the save from being rewritten each time.
  for (const std::string& d : days)
    if (d == today) return false;
  days.push_back(today);
  std::string joined;
  for (size_t i = 0; i < days.size(); ++i) joined += (i ? "," : "") + days[i];
  SaveManager::instance()->Save_GeneralInfo(kDayKey, joined);
  return true;
}

void Popup_FirstTopupReward::OnEnable() {
  // Must come before Init_RewardPopup, which draws the days from m_day.
  m_day = Get_DateCount();
  Init_RewardPopup();
  SoundManager::instance()->Play_Audio("sfx_clang");
  StartCoroutine(DayCheck(), "DayCheck");
}

void Popup_FirstTopupReward::OnDisable() { StopAllCoroutines(); }

// Has no end of its own; OnDisable stops it. Polling lets a purchase or a change of game day that
// happens while the popup is open show up without reopening it.
engine::Routine Popup_FirstTopupReward::DayCheck() {
  while (true) {
    co_await engine::WaitSeconds(0.1);
    if (Add_Today()) {
      m_day = Get_DateCount();
      Init_RewardPopup();
    }
  }
}

void Popup_FirstTopupReward::Init_RewardPopup() {
  m_title->text = PopupCalls::Text("system_0562");
  m_subTitle->text = PopupCalls::Text("system_0563");
  for (size_t i = 0; i < m_dayItems.size(); ++i) m_dayItems[i]->Init(static_cast<int>(i) + 1);
  // Runs after every day item's Init because it reads their claimed state and their m_completeObj.
  CheckAndSet_NextItem();
  const bool bought = Owned("TopUpReward_day0");
  // Before the purchase the rows are given a count of 0, whatever m_day holds.
  for (auto& day : m_dayItems) day->Set_StateText(bought ? m_day : 0, bought);
  m_animationList = {"S_idle", "S_idle", "S_smile"};
  Next_Hana();
  Set_Button();
}

// Shows the claim mark on every reached, unclaimed day and leaves m_num at the highest of them.
// With m_day 2 and day 1 claimed, m_num becomes 2; a count above 3 simply opens all the rows. When
// no day qualifies m_num keeps its former value, and Recive_Reward then skips the days already
// owned.
void Popup_FirstTopupReward::CheckAndSet_NextItem() {
  for (size_t i = 0; i < m_dayItems.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    Popup_FirstTopupReward_DayItems* day = m_dayItems[i].get();
    if (n <= m_day && !day->IsClaimed()) {
      day->m_canReciveObj->SetActive(!day->m_completeObj->activeSelf());
      m_num = n;
    }
  }
}

void Popup_FirstTopupReward::Set_Button() {
  if (!Owned("TopUpReward_day0")) {
    m_buyButton->Initiate(PopupCalls::Text("system_0567"), "", "button_green", "");
    return;
  }
  bool anyOpen = false;
  // Counts days not yet reached as well, so the button turns to "button_null" only once every day
  // is claimed. Until then a press with nothing to collect gets the toast in Recive_Reward.
  for (auto& day : m_dayItems) anyOpen = anyOpen || !day->IsClaimed();
  m_buyButton->Initiate(PopupCalls::Text("system_0568"), "", anyOpen ? "button_yellow" : "button_null", "");
}

void Popup_FirstTopupReward::OnClick_Button() {
  if (!Owned("TopUpReward_day0")) {
    IPopupStore::Get().Open_Shop(ItemManager::SHOP_TYPE::currency);
    IPopupStore::Get().ChangeCategory("package");
    PopupCalls::TurnOff_FirstTopupPopup();
    return;
  }
  Recive_Reward();
}

void Popup_FirstTopupReward::OnClick_Disable() { PopupCalls::TurnOff_FirstTopupPopup(); }

// Claims all open days in one press: with m_num 3 and day 1 already claimed, days 2 and 3 are both
// granted and listed in a single notice.
void Popup_FirstTopupReward::Recive_Reward() {
  std::vector<NoticeItemInfo> rewards;
  ItemManager* items = ItemManager::instance();
  // The second bound protects the m_dayItems[n - 1] access below.
  for (int n = 1; n <= m_num && n <= static_cast<int>(m_dayItems.size()); ++n) {
    Popup_FirstTopupReward_DayItems* day = m_dayItems[n - 1].get();
    ItemManager::ItemInfo* dayItem = items->Get_ItemInfo(day->m_itemName);
    // Skips a day already claimed, and one whose item is unknown, since its claim could not be
    // marked.
    if (!dayItem || dayItem->m_iItemCount >= 1) continue;
    // The day's package: its rewards and the day item itself, which marks the day claimed.
    for (const auto& [code, count] : day->Rewards()) {
      items->Add_Item(code, count);
      rewards.push_back({code, count});
    }
    // From here on the count test above skips this day, so a repeated press cannot pay it again.
    items->Add_Item(dayItem, 1);
    engine::Log::Info("Popup_FirstTopupReward: day " + std::to_string(n) + " claimed");
  }
  if (rewards.empty()) {
    // Nothing left for today while a later day still waits: say so rather than do nothing.
    for (auto& day : m_dayItems)
      if (!day->IsClaimed()) {
        PopupCalls::Toast(PopupCalls::Text("system_topup_none"));
        break;
      }
    return;
  }
  PopupCalls::GettingPopup(PopupCalls::Text("system_0021"), "", -1, PopupNotice::POPUP_TYPE::NORMAL, {"icon_pack_gift", ""});
  PopupCalls::GettingPopup_SetItemList(rewards);
  gameObject()->SetActive(false);
}

// Plays one animation and schedules the next. With resetIndex the idle sequence starts again from
// its first entry afterwards; Next_Hana passes false because it has just moved the index on.
void Popup_FirstTopupReward::Play_Hana(const std::string& animation, bool resetIndex) {
  m_currentAnimation = animation;
  if (m_hana) m_hana->SetAnimationName(animation, true);
  if (resetIndex) m_animationIndex = 0;
  // Drops the pending step first, so that a redraw or a direct call leaves one timer running
  // rather than two chains switching animations against each other.
  CancelInvoke("Hana");
  // Each animation runs two seconds before the next of the idle sequence.
  Invoke([this] { Next_Hana(); }, 2.0f, "Hana");
}

void Popup_FirstTopupReward::Next_Hana() {
  // An empty list schedules nothing, so the sequence stops here until something calls it again.
  if (m_animationList.empty()) return;
  // Wraps around: after the third of three entries the index is 3 and returns to 0. A full round
  // of idle, idle, smile takes six seconds.
  if (m_animationIndex >= static_cast<int>(m_animationList.size())) m_animationIndex = 0;
  const std::string next = m_animationList[m_animationIndex++];
  Play_Hana(next, false);
}

}  // namespace game
