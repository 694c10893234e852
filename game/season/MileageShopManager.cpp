/*
 * Runs the event mileage shop: picks the event, keeps its lineup of goods, counts down to the
 * event's end and the next lineup, and carries out purchases. Initiate sets everything up once,
 * and Update then counts the timers by frame time. Lineup, bought keys, reset moment and clean-up
 * flag are saved as texts under keys of the event, so a restart continues the same lineup. When
 * the lineup time runs out, the bought list is cleared, new goods are drawn and the screen is
 * refilled. The screen is told through Init_UI and asks back for the sold-out state.
 */
#include "game/season/MileageShopManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/data/TableReader.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/AreaManager.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopDraw.h"
#include "game/season/MileageShopUI.h"

namespace game {

namespace {

// Makes the saved form of a key list, {"a", "b"} becoming "a,b", which TableReader::Split reads
// back on the next start. An empty list gives an empty text.
std::string Join(const std::vector<std::string>& keys) {
  std::string text;
  for (size_t i = 0; i < keys.size(); ++i) text += (i ? "," : "") + keys[i];
  return text;
}

std::string GameNow() { return TextFormat::FormatDate(TimeManager::Get_GameTime(), TimeManager::kTimeTextFormat); }

// Seconds between two "yyyyMMddHHmmss" texts, 0 when either does not read.
double Seconds(const std::string& from, const std::string& to) {
  try {
    return TimeManager::Calculate_TimeDiff(from, to);
  } catch (const std::exception&) {
    return 0.0;
  }
}

}  // namespace

// These names do more than label logs: they form part of the save keys, are matched against the
// schedule setting and, in lower case, select the goods to draw. Renaming one would cut players
// off from their saved lineup.
const char* MileageShopManager::TypeName(MileageShop_Type type) {
  switch (type) {
    case MileageShop_Type::HALLOWEEN: return "HALLOWEEN";
    case MileageShop_Type::NEWYEAR: return "NEWYEAR";
    case MileageShop_Type::CHRISTMAS: return "CHRISTMAS";
    case MileageShop_Type::SUMMER: return "SUMMER";
  }
  return "";
}

// The name is used to look up the currency item and to build sprite names, so it has to match the
// item table and the atlases.
std::string MileageShopManager::CurrencyName(MileageShop_Type type) {
  switch (type) {
    case MileageShop_Type::HALLOWEEN: return "HalloweenCandy";
    case MileageShop_Type::NEWYEAR: return "LuckyBag";
    case MileageShop_Type::CHRISTMAS: return "Candycane";
    case MileageShop_Type::SUMMER: return "Volleyball";
  }
  return "";
}

// The match is exact and case-sensitive: "SUMMER" is found, "summer" gives nullopt.
std::optional<MileageShopManager::MileageShop_Type> MileageShopManager::Parse_Type(const std::string& name) {
  for (MileageShop_Type type : {MileageShop_Type::HALLOWEEN, MileageShop_Type::NEWYEAR, MileageShop_Type::CHRISTMAS,
                                MileageShop_Type::SUMMER})
    if (name == TypeName(type)) return type;
  return std::nullopt;
}

// Takes the last event already begun on the given day, or the first one when none has. The entries
// must stay in order of first day, because a later match overwrites an earlier one. "20260615"
// still gives HALLOWEEN though that event has ended, and "20270201" gives NEWYEAR. Comparing as
// text works because the days are all eight digits with the year first.
MileageShopManager::EventSchedule MileageShopManager::Get_BuiltInSchedule(const std::string& today) {
  static const EventSchedule kBuiltIn[] = {
      {MileageShop_Type::HALLOWEEN, "20251001", "20251031"},
      {MileageShop_Type::NEWYEAR, "20270101", "20270331"},
  };
  EventSchedule chosen = kBuiltIn[0];
  for (const EventSchedule& event : kBuiltIn)
    if (event.firstDay <= today) chosen = event;
  return chosen;
}

// A schedule set by script wins, then the setting, then the built-in list.
// "SUMMER,20260701,20260731" is a full setting; a wrong number of parts or an unknown type falls
// back to the built-in event. The days are not examined here, as Check_Date does that.
MileageShopManager::EventSchedule MileageShopManager::Get_Schedule() {
  if (s_scriptSchedule) return *s_scriptSchedule;
  const std::vector<std::string> parts = GameSettings::GetList(kScheduleSetting);
  if (parts.empty()) return Get_BuiltInSchedule(GameNow().substr(0, 8));
  const std::optional<MileageShop_Type> type = Parse_Type(parts[0]);
  if (parts.size() != 3 || !type) {
    engine::Log::Warning(std::string("MileageShop: the setting ") + kScheduleSetting +
                         " is not \"TYPE,yyyyMMdd,yyyyMMdd\"; the built-in event stands");
    return Get_BuiltInSchedule(GameNow().substr(0, 8));
  }
  return EventSchedule{*type, parts[1], parts[2]};
}

// Runs once; later calls return at the first line. Check_Date has to come before Init, because
// drawing a lineup and the one-time clean-up depend on m_isEvent. m_isInit is raised last, so
// Update leaves the timers alone until they are set.
void MileageShopManager::Initiate() {
  if (m_isInitiated) return;
  m_isInitiated = true;
  m_isInit = false;
  const EventSchedule schedule = Get_Schedule();
  m_type = schedule.type;
  m_firstDay = schedule.firstDay;
  m_lastDay = schedule.lastDay;
  Check_Date(schedule.firstDay, schedule.lastDay);
  Init();
  QuestManager::instance()->Init_EventQuestController();
  m_isInit = true;
  engine::Log::Info(std::string("MileageShop: ") + TypeName(m_type) + " " + schedule.firstDay + "-" + schedule.lastDay +
                    (m_isEvent ? " runs" : " does not run") + " at " + GameNow());
}

void MileageShopManager::Check_Date(const std::string& firstDay, const std::string& lastDay) {
  const std::string now = GameNow();
  // Both values are seconds from now: m_time to the start of the first day, m_nextTime to the last
  // second of the last day. Zero or less in m_time means the event has begun, and a negative
  // m_nextTime means it is over.
  m_time = static_cast<float>(Seconds(now, firstDay + "000000"));
  m_nextTime = static_cast<float>(Seconds(now, lastDay + "235959"));
  // Seconds gives 0 for a text it cannot read, and a first day read as 0 would pass for an event
  // already begun. The values set below, start ahead and end behind, make ExpireEvent treat it as
  // over.
  if (TableReader::WholeNumber(firstDay).value_or(0) <= 0 || TableReader::WholeNumber(lastDay).value_or(0) <= 0) {
    engine::Log::Warning("MileageShop: the event's days \"" + firstDay + "\" and \"" + lastDay +
                         "\" are not \"yyyyMMdd\"; no event runs");
    m_time = 1.0f;
    m_nextTime = -1.0f;
  }
  m_canDisplay = false;
  ExpireEvent();
}

// Sorts the event into over, running or still to come from the two timers. The over case is tested
// first, since an event that has ended has also begun and m_time alone cannot tell them apart.
void MileageShopManager::ExpireEvent() {
  m_isEvent = false;
  if (m_nextTime < 0.0f) {
    // Over for good in this run: neither the screen nor the button is wanted.
    if (m_shopUI) engine::GameObject::Destroy(m_shopUI->gameObject());
    if (m_shopIcon) engine::GameObject::Destroy(m_shopIcon.get());
    // Cleared after the destroy, so the later tests of these members skip the screen and the
    // button.
    m_shopUI = nullptr;
    m_shopIcon = nullptr;
  } else if (m_nextTime > 0.0f && m_time <= 0.0f) {
    m_isEvent = true;
    m_canDisplay = true;
  } else {
    // Still to come: the button is only hidden, since it is needed once the event starts.
    if (m_shopIcon) m_shopIcon->SetActive(false);
    m_canDisplay = false;
  }
}

// The order matters. The event key comes first because the saved values are found under it, and
// the table is read before a lineup can be drawn. Lineup and bought list are loaded before
// GetAndSet_SaveTime, which replaces both if their time ran out while the game was closed.
void MileageShopManager::Init() {
  Set_EventKey();
  Init_Item_Type();
  m_database.GetData();
  Set_SlotList();
  m_reciveKeys = Get_SaveBuyList();
  GetAndSet_SaveTime();
  Init_UI();
  if (m_isEvent) Reset_ItemData_Once();
}

void MileageShopManager::Set_EventKey() {
  // The event's own start year: an event running across 1 January keeps its currency, lineup and bought
  // list. Earlier saves named the device's year at each start; the first such key set of a later year of
  // the event is taken over, so its opening clean-up does not run again.
  const int deviceYear = engine::DeviceClock::CivilOf(engine::DeviceClock::LocalNow()).year;
  const int startYear = TableReader::WholeNumber(m_firstDay.substr(0, 4)).value_or(deviceYear);
  // Never before the start year, so an unreadable or earlier last day just leaves the loop below
  // without a turn.
  const int lastYear = std::max(startYear, TableReader::WholeNumber(m_lastDay.substr(0, 4)).value_or(startYear));
  const std::string type = TypeName(m_type);
  m_eventKey = std::to_string(startYear) + "_" + type;
  SaveManager* save = SaveManager::instance();
  // A filled RESET means this event already has its own keys, so nothing is taken over.
  if (!save->Get_GeneralInfo(Key("RESET")).empty()) return;
  // For an event from "20251201" to "20260110" the key is "2025_CHRISTMAS", and the loop looks for
  // a set saved under "2026_CHRISTMAS_". The earliest year found is copied and the search ends.
  for (int year = startYear + 1; year <= lastYear; ++year) {
    const std::string older = std::to_string(year) + "_" + type + "_";
    if (save->Get_GeneralInfo(older + "RESET").empty()) continue;
    for (const char* word : {m_mileageShopList, m_mileageBuyList, m_mileageShopTime, "RESET"})
      save->Save_GeneralInfo(Key(word), save->Get_GeneralInfo(older + word));
    engine::Log::Info("MileageShop: the keys of " + older.substr(0, older.size() - 1) + " are read as " + m_eventKey);
    return;
  }
}

// "20251001" and "20251031" give "2025.10.01 ~ 2025.10.31"; a day that is not eight characters
// long is shown as it stands.
std::string MileageShopManager::Get_DateText() const {
  auto dotted = [](const std::string& day) {
    return day.size() == 8 ? day.substr(0, 4) + "." + day.substr(4, 2) + "." + day.substr(6, 2) : day;
  };
  return dotted(m_firstDay) + " ~ " + dotted(m_lastDay);
}

void MileageShopManager::Init_Item_Type() { m_mileageItem = ItemManager::instance()->Get_ItemInfo(CurrencyName(m_type)); }

void MileageShopManager::Set_SlotList() {
  const std::vector<std::string> saved = TableReader::Split(SaveManager::instance()->Get_GeneralInfo(Key(m_mileageShopList)));
  m_keys.clear();
  // Only a full saved lineup is reused. A shorter one, or none, leads to a new draw, and anything
  // beyond m_maxCount is dropped.
  if (static_cast<int>(saved.size()) >= m_maxCount) {
    m_keys.assign(saved.begin(), saved.begin() + m_maxCount);
    return;
  }
  Reset_SlotList();
}

void MileageShopManager::Reset_SlotList() {
  m_keys.clear();
  // Outside the event the list stays empty and nothing is written, so the saved text is left
  // untouched.
  if (!m_isEvent) return;
  m_keys = MileageShopDraw::Get_RandomSlotList(m_database.Get_DatabaseDict(), TextUtil::ToLower(TypeName(m_type)),
                                               m_maxCount, [](int min, int max) { return engine::Random::Range(min, max); });
  if (static_cast<int>(m_keys.size()) < m_maxCount)
    engine::Log::Warning("MileageShop: the table holds " + std::to_string(m_keys.size()) + " goods of " + TypeName(m_type) +
                         " that can be drawn; the lineup has fewer than nine slots");
  SaveManager::instance()->Save_GeneralInfo(Key(m_mileageShopList), Join(m_keys));
}

std::vector<std::string> MileageShopManager::Get_SaveBuyList() const {
  const std::string saved = SaveManager::instance()->Get_GeneralInfo(Key(m_mileageBuyList));
  if (saved.empty()) return {};
  std::vector<std::string> keys;
  // Empty parts are dropped, so a stray comma does not turn into a bought key.
  for (std::string& key : TableReader::Split(saved))
    if (!key.empty()) keys.push_back(std::move(key));
  return keys;
}

// Starts a new lineup period: the moment kLineupSeconds from now is saved and returned. Saving a
// moment instead of a remaining time lets the period run on while the game is closed.
std::string MileageShopManager::Refresh_SaveTime() {
  const std::string moment = TimeManager::Calculate_DestTime(kLineupSeconds);
  SaveManager::instance()->Save_GeneralInfo(Key(m_mileageShopTime), moment);
  return moment;
}

void MileageShopManager::GetAndSet_SaveTime() {
  std::string moment = SaveManager::instance()->Get_GeneralInfo(Key(m_mileageShopTime));
  if (moment.empty()) moment = Refresh_SaveTime();
  m_restTime = static_cast<float>(TimeManager::Calculate_TimeDiff(moment));
  if (m_restTime <= 0.0f) Reset_Time();
}

// The new moment is saved before the goods change, and m_restTime is set from it at the end. It
// has to become positive again, because Check_ResetTime stops counting at zero or below and no
// further lineup would come.
void MileageShopManager::Reset_Time() {
  const std::string moment = Refresh_SaveTime();
  Reset_Data();
  m_restTime = static_cast<float>(TimeManager::Calculate_TimeDiff(moment));
}

void MileageShopManager::Reset_Data() {
  // Bought keys belong to the old lineup. If they stayed, goods drawn again would show as sold out
  // at once.
  Reset_BuyCodeList();
  Reset_SlotList();
  Init_UI();
}

void MileageShopManager::Reset_BuyCodeList() {
  m_reciveKeys.clear();
  SaveManager::instance()->Save_GeneralInfo(Key(m_mileageBuyList), "");
}

// Removes the currency and the buff item once per event, so leftovers from before do not carry
// into it. The saved RESET flag prevents a repeat on later starts, which would take away what the
// player has earned since. Init calls it only while the event runs.
void MileageShopManager::Reset_ItemData_Once() {
  SaveManager* save = SaveManager::instance();
  if (!save->Get_GeneralInfo(Key("RESET")).empty()) return;
  ItemManager* items = ItemManager::instance();
  if (m_mileageItem) items->Remove_Item(m_mileageItem->m_iItemCode);
  if (ItemManager::ItemInfo* buff = items->Get_ItemInfo(std::string(kHalloweenBuff))) items->Remove_Item(buff->m_iItemCode);
  save->Save_GeneralInfo(Key("RESET"), "True");
}

void MileageShopManager::Init_UI() {
  if (m_shopUI) m_shopUI->Init_UI(m_keys);
}

void MileageShopManager::Update() {
  if (!m_isInit) return;
  const float dt = engine::Time::deltaTime();
  Check_EventTime(dt);
  Check_ResetTime(dt);
}

void MileageShopManager::Check_EventTime(float dt) {
  if (m_nextTime > 0.0f) m_nextTime -= dt;
  else m_canDisplay = false;
  if (m_time > 0.0f) {
    m_time -= dt;
  } else if (m_isFirst) {
    if (m_shopIcon) m_shopIcon->SetActive(true);
    m_canDisplay = true;
  }
}

void MileageShopManager::Check_ResetTime(float dt) {
  if (m_restTime <= 0.0f) return;
  m_restTime -= dt;
  // One new lineup per reset: drawn and saved once.
  if (m_restTime <= 0.0f) Reset_Time();
}

int MileageShopManager::MileageCount() const { return m_mileageItem ? m_mileageItem->m_iItemCount : 0; }

// Sets the new total, not a difference, then saves it and redraws the shop. The currency item is
// looked up again if it was not found earlier.
void MileageShopManager::MileageCount(int value) {
  if (!m_mileageItem) Init_Item_Type();
  if (!m_mileageItem) {
    engine::Log::Warning(std::string("MileageShop: no currency item for ") + TypeName(m_type) + "; the count is not kept");
    return;
  }
  m_mileageItem->m_iItemCount = value;
  SaveManager::instance()->Save_ItemInfo(*m_mileageItem);
  Refresh();
}

// Sold out means bought in this lineup or the owned limit reached. With a maximum of 3, owning 3
// is sold out; a negative maximum allows one, so owning 1 is enough; zero sets no limit. A key
// without a row or item counts as not sold out.
bool MileageShopManager::Is_SoldOut(const std::string& key) const {
  if (std::find(m_reciveKeys.begin(), m_reciveKeys.end(), key) != m_reciveKeys.end()) return true;
  const MileageItemData* row = Get_Data(key);
  if (!row) return false;
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(row->m_itemCode);
  if (!item) return false;
  const int c = item->m_iItemCount, m = item->m_iItemMaxCount;
  if (m > 0) return c >= m;
  if (m < 0) return c > 0;
  return false;
}

void MileageShopManager::Display_MileageShop() {
  if (!m_canDisplay || !m_shopUI) return;
  m_shopUI->gameObject()->SetActive(true);
  Refresh();
}

void MileageShopManager::Refresh() {
  if (!m_canDisplay) return;
  // An error while filling the screen is logged and stops here, so a purchase that calls Refresh
  // still runs to its end.
  try {
    Init_UI();
  } catch (const std::exception& ex) {
    engine::Log::Warning(std::string("MileageShop: refresh: ") + ex.what());
  }
}

void MileageShopManager::Active_ShopBtn() {
  if (m_canDisplay && m_shopIcon) m_shopIcon->SetActive(true);
}

void MileageShopManager::InActive_ShopBtn() {
  if (m_canDisplay && m_shopIcon) m_shopIcon->SetActive(false);
}

// Returns true when the shop was open and has handled the back key, false to let the caller go on.
bool MileageShopManager::Back_ButtonClick() {
  if (!Is_ShopActive()) return false;
  m_shopUI->OnClick_Back();
  return true;
}

void MileageShopManager::Disable_Popup() {
  if (m_shopUI) m_shopUI->gameObject()->SetActive(false);
}

bool MileageShopManager::Is_ShopActive() const { return m_shopUI && m_shopUI->gameObject()->activeSelf(); }

// Grants the goods, charges, then records the slot. It does not check the price or the sold-out
// state itself; MileageShopItem::Buy does so before calling, and another caller would have to as
// well.
void MileageShopManager::Buy_Item(const std::string& key, const MileageItemData& row) {
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* item = items->Get_ItemInfo(row.m_itemCode);
  if (!item) {
    engine::Log::Warning("MileageShop: slot " + key + " names no item; nothing bought");
    return;
  }
  if (items->Is_PackItem(row.m_itemCode)) {
    const ItemManager::RandomItemData* content = items->Get_PackItem(row.m_itemCode);
    ItemManager::ItemInfo* got = content ? items->Get_ItemInfo(content->m_itemCode) : nullptr;
    if (got) {
      // A pack grants its content with the content's own count; the row's count is used for plain
      // goods only.
      items->Add_Item(got, content->m_itemCount);
      PopupManager::instance()->Init_Popup_FortuneCookie(row.m_itemCode, got, content->m_itemCount, content->m_output);
    }
  } else {
    items->Add_Item(item, row.m_itemCount);
    BuyPopup(row.m_itemCode);
  }
  // With 50 owned and a price of 30, the setter receives 20. It also redraws, but the slot is not
  // yet recorded as bought at that point.
  MileageCount(MileageCount() - row.m_priceCount);
  Buy_SlotCode(key);
  // The buff item also acts on the hall at once. If there is no such hall area, the item is still
  // granted and this step is skipped.
  if (item->m_strVariableName == kHalloweenBuff) {
    if (auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First))) {
      if (!hall->BUFF_MODE()) hall->IS_FIRST_BUFF(true);
      hall->Save_BuffGauge(0, 180.0f);
      hall->ReLoad_Buff();
    }
  }
  // Drawn again now that the key is in the bought list, so the slot gets its cover.
  Refresh();
}

void MileageShopManager::BuyPopup(int itemCode) {
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(itemCode);
  PopupManager* popups = PopupManager::instance();
  const std::string title =
      TextFormat::Format(popups->GetOutputContext("system_0194"), {item ? item->m_strKorName : std::string()});
  popups->Initiate_GettingPopup(title, "", itemCode, PopupNotice::POPUP_TYPE::NORMAL);
}

// The whole list is rewritten after each purchase, so the cover survives a restart until the next
// lineup clears it.
void MileageShopManager::Buy_SlotCode(const std::string& key) {
  m_reciveKeys.push_back(key);
  SaveManager::instance()->Save_GeneralInfo(Key(m_mileageBuyList), Join(m_reciveKeys));
}

}  // namespace game
