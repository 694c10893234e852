/*
 * Asks the back end for the season record, decides from its dates which season code is current,
 * and keeps the player's stars, claim masks, sticker count and votes in step with it. The reply
 * enters at Set_Date, which may run the reset for a new season, arms the wait for a start still
 * ahead, and then refreshes the kitchen, shops, badge and main screen. Update drives that wait
 * and, once the start is reached, asks for the record again, which leads back to Set_Date. An
 * empty m_currentSeasonCode means no season runs, and stars, badge and popup all stand still on
 * it.
 */
#include "game/season/SeasonPassManager.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Datas.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextFormat.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/data/TableReader.h"
#include "game/core/UIManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/GettingEffect.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Main_MoreButton.h"
#include "game/online/PurchaseManager.h"
#include "game/online/ServerManager.h"
#include "game/season/VoteSender.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopManager.h"
#include "game/season/PopupSeasonPass.h"
#include "game/season/PopupVote.h"
#include "game/tutorial/TutorialManager.h"
#include "game/season/MileageShop_DollAccShop.h"
#include "game/store/StoreManager.h"
#include "game/widgets/GetToastEffect.h"

namespace game {

namespace {

using namespace std::chrono;

// "yyMMdd" as a real day; nothing otherwise.
std::optional<year_month_day> ParseDay(const std::string& text) {
  // The length and digit checks come before std::stoi, which throws on text without a leading
  // number and would accept a sign or a space.
  if (text.size() != 6) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  year_month_day ymd{year{2000 + std::stoi(text.substr(0, 2))}, month{static_cast<unsigned>(std::stoi(text.substr(2, 2)))},
                     day{static_cast<unsigned>(std::stoi(text.substr(4, 2)))}};
  // Digits alone do not make a day: "210430" is 30 April 2021, while "210431" gets this far and is
  // turned away here.
  if (!ymd.ok()) return std::nullopt;
  return ymd;
}

// Writes "yyyyMMdd", so 30 April 2021 gives "20210430". UtcToday cuts the first two digits to get
// the six-digit form of the record's days.
std::string DayText(year_month_day d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                static_cast<unsigned>(d.day()));
  return text;
}

// The device's UTC date as "yyMMdd": the date checker's day.
std::string UtcToday() { return DayText(year_month_day{floor<days>(TimeManager::Get_LocalTime_By_DateTime())}).substr(2); }

// The items the season start takes away: the pass, the stars and the star packs.
constexpr const char* kResetItems[] = {"SeasonPass",         "SeasonPass_IOS",     "SeasonPass_2105",   "Starpowder",
                                       "pack_stardust1",     "pack_stardust2",     "pack_stardust3",    "pack_stardust1_IOS",
                                       "pack_stardust2_IOS", "pack_stardust3_IOS"};

// A name the item table does not know counts as none owned, so callers need no null check.
int OwnedCount(const char* name) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(std::string(name));
  return info ? info->m_iItemCount : 0;
}

// A mask's text as a number; nothing when it is not one.
std::optional<int64_t> MaskValue(const std::string& text) {
  // The reset stores an empty mask, which reads as nothing claimed and not as a broken one.
  if (text.empty()) return 0;
  int64_t value = 0;
  for (char c : text) {
    // The cap is tested before the next digit goes in, so value cannot overflow 64 bits. A full
    // mask of stages 1 to 30 is below 2^31 and never meets it.
    if (c < '0' || c > '9' || value > (int64_t{1} << 40)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

int SeasonPassManager::Stars() { return OwnedCount("Starpowder"); }
bool SeasonPassManager::HasPass() { return OwnedCount("SeasonPass") > 0; }

// Two clocks watch for the season start: m_time counts down the seconds worked out from the game
// clock, and the armed timer compares UTC dates once a minute. Whichever fires first switches the
// other off.
void SeasonPassManager::Update() {
  // Votes paid for before a kill, or never answered, go again once the back end can be asked.
  if (!m_votesResent && ServerManager::instance()->Is_ServerLogin()) {
    // Set before the call, so the resend is tried once and not on every frame.
    m_votesResent = true;
    VoteSender::Resend_Pending();
  }
  const float dt = engine::Time::deltaTime();
  if (m_time > 0) {
    m_time -= dt;
    if (m_time <= 0 && m_isFirst) {
      m_isFirst = false;
      m_timerArmed = false;
      Reset_SeasonPassData();
      return;
    }
  }
  if (m_timerArmed) {
    m_timerWait -= dt;
    if (m_timerWait > 0) return;
    m_timerWait = kDateCheckSeconds;
    // The date checker looks at the device's UTC date.
    const std::string today = UtcToday();
    // Both texts are six digits with the year first, so text order is date order: "210501" comes
    // after "210430".
    if (today >= m_startDate) {
      m_timerArmed = false;
      m_isFirst = false;
      Reset_SeasonPassData();
    }
  }
}

// Hands the store the steps that grant a pass, then asks for the event record. The season is
// decided in the reply's callback, so the code must not be taken as fresh when this returns.
void SeasonPassManager::Set_SeasonPass() {
  // The pass as the store grants it: one "SeasonPass", the reward popup, then the ladder's paid row opens.
  PurchaseManager::instance()->Offer_Local("SeasonPass", nullptr, [] {
    ItemManager* items = ItemManager::instance();
    ItemManager::ItemInfo* pass = items->Get_ItemInfo(std::string("SeasonPass"));
    if (!pass) return;
    items->Add_Item(pass, 1);
    PopupManager* popups = PopupManager::instance();
    popups->Initiate_GettingPopup(popups->GetOutputContext("system_0188"), "system_0233", pass->m_iItemCode,
                                  PopupNotice::POPUP_TYPE::NORMAL);
    // These refreshes must follow Add_Item: HasPass reads the owned count, and the badge looks at
    // the pay track only when the pass is owned.
    SeasonPassManager::instance()->Refresh_Get_New();
    SeasonPassManager::instance()->Refresh_SeasonPassUI();
  });
  ServerManager::instance()->Cloud().Get_Date(
      [this, self = engine::Ref<SeasonPassManager>(this)](const std::string& current, const std::string& previous,
                                                          const std::string& start, const std::string& end) {
        // The Ref is tested before the member call, so a reply that finds it empty is dropped.
        if (self.get()) Set_Date(current, previous, start, end);
      });
}

// The order matters here: the dates pick a code, a code without ladder rows is cleared, the save
// is reset or the timer armed, and only then do the kitchen, shops, badge and main screen read the
// result. A refresh moved further up would still show the season before. m_reciveServerData stays
// false until the code is settled.
void SeasonPassManager::Set_Date(const std::string& current, const std::string& previous, const std::string& startDay,
                                 const std::string& endDay) {
  m_reciveServerData = false;
  std::optional<year_month_day> start = ParseDay(startDay), end = ParseDay(endDay);
  if (!start || !end) {
    engine::Log::Info("SeasonPass: no season in the event record");
    m_currentSeasonCode.clear();
  } else {
    // Season days are Korean days.
    const TimeManager::DateTime now = TimeManager::Get_GameTime();
    const TimeManager::DateTime startMoment = time_point_cast<milliseconds>(sys_days{*start});
    // The start is midnight of its day. Two hours before it m_time is 7200 and the previous season
    // is current; one hour after it m_time is -3600 and the new season is.
    m_time = duration<double>(startMoment - now).count();
    if (m_time <= 0) {
      m_currentSeasonCode = current;
      m_endDate = DayText(*end);
    } else {
      m_currentSeasonCode = previous;
      // Until the start, the previous season ends on the day before it. Going through sys_days
      // carries the step over month ends: a start on 1 May 2021 gives "20210430".
      m_endDate = DayText(year_month_day{sys_days{*start} - days{1}});
    }
    // Lets Update act when the countdown runs out. Reset_Data clears it again when the start is
    // already past.
    m_isFirst = true;
    m_startDate = startDay;
  }
  // A season this build has no ladder for (a newer build's) is not started: nothing of it is sold and
  // the player's pass and stars stay as they are.
  if (!m_currentSeasonCode.empty() && PopupSeasonPass::Get_SeasonPassData(m_currentSeasonCode).empty()) {
    engine::Log::Warning("SeasonPass: the event record names the season " + m_currentSeasonCode +
                         ", which this build holds no ladder rows for; no season runs");
    m_currentSeasonCode.clear();
  }
  m_reciveServerData = true;
  // Both branches reset the save for whichever season is current now. Only a start still ahead
  // also needs the date checker.
  if (m_time <= 0) {
    engine::Log::Info("시작날 지났어!!");
    Reset_Data();
  } else {
    engine::Log::Info("시작날 아직이야!!!");
    Reset_SaveData();
    Init_Timer();
  }
  // The kitchen's season teas follow the season at once; the looks follow two frames later.
  if (auto* kitchen = dynamic_cast<Area_Kitchen*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Kitchen)))
    kitchen->Reset_SeasonMenus(m_currentSeasonCode);
  StartCoroutine(Set_Skins(), "Set_Skins");
  StartCoroutine(Display_EventPopup_Cor(), "Display_EventPopup_Cor");
  // The shop lists show the goods of the season just decided.
  StoreManager::instance()->Init_Stores();
  // Comes after the reset, which may have emptied the masks and the star count that the badge is
  // worked out from.
  Refresh_Get_New();
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) {
    main->Init_SeasonPass();
    // The more menu's season entry follows the season the reply decided.
    if (main->m_btnSpecial)
      for (UI_Main_MoreButton* entry : main->m_btnSpecial->GetComponentsInChildren<UI_Main_MoreButton>(true))
        if (entry->m_type == UI_Main_MoreButton::TYPE::SEASONPASS) {
          entry->gameObject()->SetActive(!m_currentSeasonCode.empty());
          entry->Init_Button();
        }
  }
  SoundManager::instance()->Set_SpecialBgm();
  // The vote total is saved under the season's code, so it is read again now that the code is
  // settled.
  Get_VoteCount();
  engine::Recorder::Record("SeasonPassManager", "Set_Date", m_currentSeasonCode);
}

// The areas are looked up after the wait, so what exists by then decides. A missing area gives
// null and is skipped.
engine::Routine SeasonPassManager::Set_Skins() {
  co_await engine::WaitFrames(2);
  if (auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First)))
    hall->AllCustomer_ChangeSkin();
  if (auto* kitchen = dynamic_cast<Area_Kitchen*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Kitchen)))
    kitchen->Reset_SeasonMenus(m_currentSeasonCode);
}

engine::Routine SeasonPassManager::Display_EventPopup_Cor() {
  co_await engine::WaitFrames(2);
  Display_EventPopup();
}

void SeasonPassManager::Display_EventPopup() {
  // The opening script, any running tutorial and a new game's first play come before the notices.
  if (UIManager::instance()->m_UI_Tuto || TutorialManager::instance()->m_isTuto) return;
  if (SaveManager::instance()->Get_GeneralInfo("Tuto").empty()) return;
  const std::string now = TextFormat::FormatDate(TimeManager::Get_GameTime(), TimeManager::kTimeTextFormat);
  // The times are digits of fixed width from year to second, so text order is time order. Both
  // ends are included: "20221130235959" still shows the notice and "20221201000000" does not.
  const bool notice = now >= kNoticeFirst && now <= kNoticeLast;
  if (notice && !TextUtil::IsTrue(SaveManager::instance()->Get_GeneralInfo(kNoticeKey))) {
    Start_SeasonPassPopup();
    engine::Ref<SeasonPassManager> self(this);
    // NeverSeeAgain saves the same key that is tested above, so the notice stops once that
    // callback has run. Until then it can come back with each reply within its days.
    PopupManager::instance()->Initiate_SimplePopup_long(kNoticeKey, [self] { if (self) self->NeverSeeAgain(); }, nullptr,
                                                        ResourceManager::ATLAS::Icon, "", 0, "");
    return;
  }
  Start_SeasonPassPopup();
}

void SeasonPassManager::Start_SeasonPassPopup() { QuestManager::instance()->See_EventPopup(); }

void SeasonPassManager::NeverSeeAgain() { SaveManager::instance()->Save_GeneralInfo(kNoticeKey, "True"); }

// Arms the date checker only when the start day is later than today by UTC. Otherwise the m_time
// countdown waits alone.
void SeasonPassManager::Init_Timer() {
  const std::string today = UtcToday();
  m_timerArmed = today < m_startDate;
  m_timerWait = kDateCheckSeconds;
}

// The start has passed, so there is no countdown left for Update to act on.
void SeasonPassManager::Reset_Data() {
  m_isFirst = false;
  Reset_SaveData();
}

// The entry made of the code and "Start", such as "SP_2105Start", keeps this to one run per
// season. Without it every reply would take the player's pass and stars away again. It is written
// after the masks and items are cleared, so a run that ends before that point starts over the next
// time.
void SeasonPassManager::Reset_SaveData() {
  if (m_currentSeasonCode.empty()) return;
  SaveManager* save = SaveManager::instance();
  const std::string startKey = m_currentSeasonCode + "Start";
  if (!save->Get_GeneralInfo(startKey).empty()) return;
  // The mask keys name the track but not the season, so claims of the last season would count for
  // the new one if they were not emptied here.
  save->Save_GeneralInfo(MaskKey(TYPE::free), "");
  save->Save_GeneralInfo(MaskKey(TYPE::pay), "");
  ItemManager* items = ItemManager::instance();
  for (const char* name : kResetItems) {
    ItemManager::ItemInfo* info = items->Get_ItemInfo(std::string(name));
    // A name the item table lacks is logged and passed over, so the items after it are still
    // cleared.
    if (!info) {
      engine::Log::Warning(std::string("SeasonPass: the reset finds no item ") + name);
      continue;
    }
    if (info->m_iItemCount != 0) items->Remove_Item(info, info->m_iItemCount);
  }
  save->Save_GeneralInfo(startKey, "True");
  save->Save_GeneralInfo("CurrentSeason", m_currentSeasonCode);
  // Zero and not empty: CheckAndSave_StickerCount takes an empty entry as never counted and starts
  // from the owned number, while "0" makes it count up from the season start.
  save->Save_GeneralInfo(m_stickerCountKey, "0");
  // The accessory mileage shop draws a new lineup with each season.
  if (MileageShop_DollAccShop* accessories = StoreManager::instance()->DollMileageShop()) accessories->Reset_MileageShop();
  engine::Recorder::Record("SeasonPassManager", "Reset_SaveData", m_currentSeasonCode);
  Refresh_SeasonPassUI();
}

// The popup closes without waiting for the reply, so the old ladder does not stay open across the
// change.
void SeasonPassManager::Reset_SeasonPassData() {
  engine::Recorder::Record("SeasonPassManager", "Reset_SeasonPassData", m_currentSeasonCode);
  Set_SeasonPass();
  if (PopupSeasonPass* popup = Popup()) popup->Close();
  Refresh_SeasonPassUI();
}

void SeasonPassManager::Refresh_SeasonPassUI() {
  engine::Recorder::Record("SeasonPassManager", "Refresh_SeasonPassUI");
  // The vote of a season that has ended closes and forgets its candidates.
  if (PopupManager::instance()->m_vote && PopupManager::instance()->m_vote->activeSelf()) {
    PopupManager::instance()->Reset_VoteData();
    if (PopupVote* vote = PopupVote::Get()) vote->Clear_Data();
  }
  // A popup that is not showing is left alone. With no season there is no ladder to draw, so an
  // open one closes.
  if (PopupSeasonPass* popup = Popup(); popup && popup->gameObject()->activeSelf()) {
    if (m_currentSeasonCode.empty()) popup->Close();
    else popup->Refresh_SeasonUI();
  }
}

std::string SeasonPassManager::Get_SeasonName() const { return PopupSeasonPass::Get_SeasonName(m_currentSeasonCode); }

PopupSeasonPass* SeasonPassManager::Popup() {
  return m_seasonPass ? m_seasonPass->GetComponent<PopupSeasonPass>() : nullptr;
}

int SeasonPassManager::Get_MaxCount() const {
  if (m_currentSeasonCode.empty()) return 0;
  // Stars come with every served tea; the table is counted once per season.
  if (m_rowCountCode != m_currentSeasonCode) {
    // The code is kept beside the count, so a change of season misses the stored value and the
    // rows are counted again. Both fields are mutable because this method is const.
    m_rowCountCode = m_currentSeasonCode;
    m_rowCount = static_cast<int>(PopupSeasonPass::Get_SeasonPassData(m_currentSeasonCode).size());
  }
  return m_rowCount;
}

void SeasonPassManager::Refresh_Get_New() {
  // -1 stands for no stage ready. Stages start at 1, so a test for above zero tells the two apart.
  m_canGetNewOne = -1;
  m_newBadge = false;
  if (m_currentSeasonCode.empty()) return;
  const int rows = Get_MaxCount();
  const int stars = Stars();
  // Finds the lowest stage that is unclaimed and paid for in stars, at 100 per stage: with 250
  // stars stages 1 and 2 are in reach, and with stage 1 claimed the result is 2. The last row is
  // the repeating reward and is left out, so 31 rows test stages 1 to 30.
  auto first = [&](TYPE type) {
    for (int stage = 1; stage < rows; ++stage)
      if (CanReceive(stage, type) && kStarsPerStage * stage <= stars) return stage;
    return -1;
  };
  m_canGetNewOne = first(TYPE::free);
  m_newBadge = m_canGetNewOne > 0;
  // The pay track counts only with the pass and wins when both tracks have a stage ready: free 3
  // and pay 1 leave m_canGetNewOne at 1.
  if (HasPass()) {
    if (int pay = first(TYPE::pay); pay > 0) {
      m_canGetNewOne = pay;
      m_newBadge = true;
    } else {
      m_newBadge = m_canGetNewOne > 0;
    }
  }
}

// Tells only whether the stage is unclaimed. Stars and the pass are not looked at, so callers
// check those themselves, as Refresh_Get_New does.
bool SeasonPassManager::CanReceive(int stage, TYPE type) const {
  const std::string text = SaveManager::instance()->Get_GeneralInfo(MaskKey(type));
  std::optional<int64_t> mask = MaskValue(text);
  // When the mask cannot be read there is no telling what was claimed, so every stage is refused.
  if (!mask) return false;
  // Stages outside the mask have no bit and count as open each time. Save_Receive leaves them
  // unrecorded in the same way.
  if (stage < 0 || stage > kMaxStage) return true;
  // Mask 6 is binary 110, so stages 1 and 2 are claimed; stage 3 tests 6 & 8, which is 0, and is
  // open.
  return (*mask & (int64_t{1} << stage)) == 0;
}

void SeasonPassManager::Save_Receive(int stage, TYPE type) {
  if (stage < 0 || stage > kMaxStage) return;
  SaveManager* save = SaveManager::instance();
  int64_t mask = MaskValue(save->Get_GeneralInfo(MaskKey(type))).value_or(0);
  // Setting the bit keeps the other claims, and a repeat changes nothing: mask 6 with stage 3
  // becomes 14 and then stays 14.
  mask |= int64_t{1} << stage;
  save->Save_GeneralInfo(MaskKey(type), std::to_string(mask));
  // The claimed stage may be the one the badge pointed at, so the search runs again on the saved
  // mask.
  Refresh_Get_New();
}

// itemCount matters only while nothing has been counted yet, and is then saved as it is, without
// count added. Later calls add to the saved number: "12" with a count of 3 becomes 15, whatever
// itemCount is.
void SeasonPassManager::CheckAndSave_StickerCount(int itemCount, int count) {
  const std::string text = SaveManager::instance()->Get_GeneralInfo(m_stickerCountKey);
  Save_StickerCount(text.empty() ? itemCount : TableReader::WholeNumber(text).value_or(0) + count);
}

void SeasonPassManager::Save_StickerCount(int count) {
  SaveManager::instance()->Save_GeneralInfo(m_stickerCountKey, std::to_string(count));
}

int SeasonPassManager::Get_StickerCount() const {
  return TableReader::WholeNumber(SaveManager::instance()->Get_GeneralInfo(m_stickerCountKey)).value_or(0);
}

void SeasonPassManager::Display_SeasonPass() {
  if (TutorialManager::instance()->m_isTuto || m_currentSeasonCode.empty()) return;
  engine::Recorder::Record("SeasonPassManager", "Display_SeasonPass");
  // The popup is laid out at the first opening and used again after that.
  if (!m_seasonPass) {
    engine::GameObject* parent = Layer();
    if (!parent) return;
    m_seasonPass = PopupSeasonPass::Layout(parent)->gameObject();
  }
  PopupManager::instance()->Display_Rating();
  Popup()->Open();
}

// Made on first request and then kept; the popup, the fly effects and the toasts share it. It is
// null while the UI manager has no object, so callers test it.
engine::GameObject* SeasonPassManager::Layer() {
  if (!m_layer) {
    engine::GameObject* ui = UIManager::instance()->gameObject();
    if (!ui) return nullptr;
    // Over the main screen and its money, under the popup manager's popups.
    m_layer = engine::UiBuilder::CreateLayer(ui, "SeasonPass", 36);
  }
  return m_layer.get();
}

// Each press takes away one thing only, so a vote open over the pass needs its own press. True
// means the key is used up and nothing behind the pass should act on it.
bool SeasonPassManager::Back_ButtonClick() {
  if (!m_seasonPass || !m_seasonPass->activeInHierarchy()) return false;
  PopupSeasonPass* popup = Popup();
  if (!popup) return true;
  PopupManager* popups = PopupManager::instance();
  if (popups->m_vote && popups->m_vote->activeSelf()) popups->Hide_Vote();
  else if (!popup->Back_Fold()) popup->Close();
  return true;
}

// Takes the member by reference, so one routine serves both effects: an empty Ref is filled at the
// first use and returned from then on. The result is null when there is no layer.
GettingEffect* SeasonPassManager::Effect(engine::Ref<GettingEffect>& effect, const char* name) {
  if (!effect) {
    engine::GameObject* layer = Layer();
    if (!layer) return nullptr;
    engine::GameObject* host = engine::UiBuilder::CreateRect(layer, name, {10.0f, 10.0f})->gameObject();
    effect = GettingEffect::Attach(host);
  }
  return effect.get();
}

// The pieces that fly: one per unit, at most a handful, so a big grant stays readable.
static int Pieces(int count) { return std::min(count, 10); }

void SeasonPassManager::Get_Star_forPopup(int count) {
  if (m_currentSeasonCode.empty()) return;
  UI_Main* main = UIManager::instance()->UI_MAIN();
  ItemManager::ItemInfo* star = ItemManager::instance()->Get_ItemInfo(std::string("Starpowder"));
  if (GettingEffect* effect = Effect(m_starEffect, "StarEffect"); effect && main && main->m_btnSpecial && star) {
    effect->gameObject()->SetActive(true);
    effect->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    effect->Fly(Pieces(count), ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Dummy, star->m_strMainSpriteName),
                effect->transform(), main->m_btnSpecial->transform(), AreaManager::instance()->CurrentArea());
  }
  // The flight is only for show, so the grant stands outside its condition: without a main screen
  // or effect the stars are still added. A count of 250 flies ten pieces but adds 250 stars.
  Get_Star(count);
  // Must follow the grant, since the new stars may bring another stage into reach.
  Refresh_Get_New();
}

// The place does not move the effect: it flies from its own origin, as the plain form does.
void SeasonPassManager::Get_Star_forPopup(int count, engine::Vector3 /*position*/) { Get_Star_forPopup(count); }

void SeasonPassManager::Get_Star_forToast(engine::Vector3 position, int count) {
  if (m_currentSeasonCode.empty()) return;
  if (engine::GameObject* layer = Layer())
    if (GetToastEffect* toast = GetToastEffect::Instantiate_At(nullptr, layer, position)) toast->Init_Toast("Star", count);
  Get_Star(count);
  Refresh_Get_New();
}

// Leaves the badge as it was, so a caller refreshes it afterwards, as the popup and toast forms
// do.
void SeasonPassManager::Get_Star(int count) {
  if (m_currentSeasonCode.empty()) return;
  ItemManager::instance()->Add_Item(ItemManager::instance()->Get_ItemInfo(std::string("Starpowder")), count);
}

void SeasonPassManager::Get_Mileage_forPopup(int count) {
  engine::Recorder::Record("SeasonPassManager", "Get_Mileage_forPopup", std::to_string(count));
  m_mileageEffectCount = count;
  StartCoroutine(Start_Mileage(), "Start_Mileage");
}

engine::Routine SeasonPassManager::Start_Mileage() {
  co_await engine::WaitSeconds(0.5);
  Mileage_forPopup(m_mileageEffectCount);
  m_mileageEffectCount = 0;
}

void SeasonPassManager::Mileage_forPopup(int count) {
  UI_Main* main = UIManager::instance()->UI_MAIN();
  ItemManager::ItemInfo* currency = MileageShopManager::instance()->Mileage();
  GettingEffect* effect = Effect(m_milegeShopEffect, "MileageEffect");
  // Without one of these there is nothing to fly or nowhere to fly to. Leaving early costs the
  // player nothing, since no currency is added here.
  if (!effect || !main || !main->m_btnSpecial || !currency) return;
  effect->gameObject()->SetActive(true);
  // The event's currency flies at twice the stars' size.
  effect->transform()->setLocalScale({2.0f, 2.0f, 1.0f});
  effect->Fly(Pieces(count), ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Dummy, currency->m_strMainSpriteName),
              effect->transform(), main->m_btnSpecial->transform(), AreaManager::instance()->CurrentArea());
  engine::Recorder::Record("SeasonPassManager", "Mileage_forPopup", std::to_string(count));
}

// Compares the numbers after the last underscore, and the current season passes too: with
// "SP_2105" current, "SP_2104" and "SP_2105" give true and "SP_2106" gives false.
bool SeasonPassManager::Is_PrevSeasonItem(const std::string& seasonKey) const {
  // Goods without a season key are tied to no season and always pass.
  if (seasonKey.empty()) return true;
  if (!TextUtil::Contains(seasonKey, "SP_")) return false;
  auto tail = [](const std::string& code) { return TableReader::WholeNumber(code.substr(code.rfind('_') + 1)); };
  std::optional<int> key = tail(seasonKey);
  // With no season running 2104 takes its place, so goods up to "SP_2104" still pass.
  std::optional<int> current = tail(m_currentSeasonCode.empty() ? std::string("SP_2104") : m_currentSeasonCode);
  if (!key || !current) return false;
  return *key <= *current;
}

// The key starts with the season's code, as in "SP_2105VoteCount", so each season has its own
// total, and one without an entry begins at 0.
void SeasonPassManager::Get_VoteCount() {
  m_voteCount = TableReader::WholeNumber(SaveManager::instance()->Get_GeneralInfo(m_currentSeasonCode + m_voteName)).value_or(0);
}

// The total is raised and saved before the report, which reads m_voteCount both for its threshold
// and as the count it sends.
void SeasonPassManager::Save_VoteCount(const std::string& voteCode, int votes, int heartSpent, int dollarSpent) {
  m_voteCount += votes;
  Save_Vote();
  Send_VoteCount(voteCode, heartSpent, dollarSpent);
}

void SeasonPassManager::Save_Vote() {
  SaveManager::instance()->Save_GeneralInfo(m_currentSeasonCode + m_voteName, std::to_string(m_voteCount));
}

void SeasonPassManager::Send_VoteCount(const std::string& voteCode, int heartSpent, int dollarSpent) {
  // The running total decides, not the single vote: from 4990, five votes make 4995 and send
  // nothing, and five more make 5000 and are reported.
  if (m_voteCount < kAnalyticsVotes) return;
  // One value for each of the eight names, in their order.
  const std::string values = Datas::SERVER_ID() + "," + voteCode + "," + std::to_string(int64_t{m_voteCount}) + "," +
                             std::to_string(OwnedCount("Dollar") + dollarSpent) + "," + std::to_string(dollarSpent) + "," +
                             std::to_string(OwnedCount("Heart") + heartSpent) + "," + std::to_string(heartSpent) + "," +
                             engine::Application::platformName();
  engine::Recorder::Record("SeasonPassManager", "Send_VoteCount", m_currentSeasonCode + ":" + values);
  // Names and values are matched by position, so a change to one list needs the same change in the
  // other.
  ServerManager::instance()->Analytics(m_currentSeasonCode, "user_id,vote,count,have_dollar,use_dollar,have_heart,use_heart,platform",
                                       values);
}

}  // namespace game
