#include "game/season/MileageShopManager.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameSettings.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/data/TableReader.h"
#include "game/quest/QuestManager.h"

namespace game {

bool MileageShopManager::Back_ButtonClick() {
  if (!m_mileageShopUI || !m_mileageShopUI->activeSelf()) return false;
  m_mileageShopUI->SetActive(false);
  return true;
}

bool MileageShopManager::CurrentMileageDate(MileageShop_Type type) const {
  if (type != m_eventType) return false;
  if (m_isEvent) return true;
  const auto start = TextFormat::ParseDate(m_strEventStart, "yyyyMMddHHmmss");
  const auto end = TextFormat::ParseDate(m_strEventEnd, "yyyyMMddHHmmss");
  if (!start || !end) return false;
  const auto now = engine::DeviceClock::UtcNow();
  return *start <= now && now < *end;
}

std::optional<MileageShopManager::MileageShop_Type> MileageShopManager::Parse_Type(const std::string& name) {
  if (name == "HALLOWEEN") return MileageShop_Type::HALLOWEEN;
  if (name == "NEWYEAR") return MileageShop_Type::NEWYEAR;
  if (name == "CHRISTMAS") return MileageShop_Type::CHRISTMAS;
  if (name == "SUMMER") return MileageShop_Type::SUMMER;
  return std::nullopt;
}

std::optional<MileageShopManager::EventSchedule> MileageShopManager::Get_Schedule() {
  if (s_scriptSchedule) return s_scriptSchedule;
  const std::vector<std::string> parts = GameSettings::GetList(kScheduleSetting);
  if (parts.empty()) return std::nullopt;
  const std::optional<MileageShop_Type> type = Parse_Type(parts[0]);
  if (parts.size() != 3 || !type) {
    engine::Log::Warning(std::string("MileageShop: the setting ") + kScheduleSetting +
                         " is not \"TYPE,yyyyMMdd,yyyyMMdd\"; no event runs");
    return std::nullopt;
  }
  return EventSchedule{*type, parts[1], parts[2]};
}

void MileageShopManager::Initiate() {
  if (m_isInitiated) return;
  m_isInitiated = true;
  if (const std::optional<EventSchedule> schedule = Get_Schedule()) {
    m_eventType = schedule->type;
    const std::optional<int> first = TableReader::WholeNumber(schedule->firstDay);
    const std::optional<int> last = TableReader::WholeNumber(schedule->lastDay);
    const int today = TimeManager::Get_GameToday();
    if (!first || !last) {
      engine::Log::Warning("MileageShop: the event's days \"" + schedule->firstDay + "\" and \"" + schedule->lastDay +
                           "\" are not \"yyyyMMdd\"; no event runs");
    }
    m_isEvent = first && last && *first <= today && today <= *last;
    engine::Log::Info("MileageShop: event " + schedule->firstDay + "-" + schedule->lastDay +
                      (m_isEvent ? " runs" : " does not run") + " on " + std::to_string(today));
  }
  QuestManager::instance()->Init_EventQuestController();
}

}  // namespace game
