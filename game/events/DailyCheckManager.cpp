#include "game/events/DailyCheckManager.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/events/DailyCheckEvent.h"
#include "game/events/DailyCheckLayout.h"
#include "game/events/DailyCheckReproductLocal.h"
#include "game/events/Popup_DailyCheck.h"

namespace game {

namespace {
using TYPE = DailyCheckEvent::TYPE;

// The dated events, in the order the menu asks them; each row of the check-in table belongs to the
// event whose last day it names. Position 1 is the Halloween calendar.
struct EventRow {
  const char* name;
  const char* start;
  const char* end;
  TYPE type;
  const char* form;
  int totalGetLimit;
};
constexpr EventRow kEvents[] = {
    {"spring26", "20260401", "20260407", TYPE::NON_ACCUMULATE, "Base", -1},
    {"halloween", "20251001", "20251031", TYPE::NON_ACCUMULATE, "Halloween", -1},
    {"cycle26", "20260501", "20260531", TYPE::ACCUMULATE, "Cycle", 3},
    {"tenday26", "20260601", "20260610", TYPE::NON_ACCUMULATE, "ResetEvent", -1},
    {"summer26", "20260801", "20260831", TYPE::NON_ACCUMULATE, "25_summer", -1},
    // Its cells carry the calendar date: event day 1 is the 7th.
    {"daily2609", "20260907", "20260930", TYPE::NON_ACCUMULATE, "Daily2504", -1},
    {"dolldeco26", "20261001", "20261031", TYPE::NON_ACCUMULATE, "Reproduct25dolldeco", -1},
    {"reproduct26", "20261101", "20261130", TYPE::NON_ACCUMULATE, "Reproduct", -1},
    {"thanks26", "20260101", "20260131", TYPE::NON_ACCUMULATE, "ThanksGiving", -1},
    // The first quarter of 2027, beside the New Year mileage shop: a week's cycle of lucky bags and more,
    // on the days the game is opened.
    {"newyear27", "20270101", "20270331", TYPE::ACCUMULATE, "Cycle", -1},
};

std::unique_ptr<DailyCheckReproductLocal>& LocalReproduct() {
  static std::unique_ptr<DailyCheckReproductLocal> local;
  return local;
}
}  // namespace

DailyCheckManager::~DailyCheckManager() = default;

void DailyCheckManager::Start() { Check_Popups(); }

void DailyCheckManager::Check_Popups() {
  if (m_checked) return;
  m_checked = true;
  if (m_dailyCheckEvents.empty()) {
    for (const EventRow& row : kEvents) {
      engine::GameObject* go = engine::GameObject::Create(std::string("DailyCheckEvent_") + row.name, gameObject());
      auto* ev = go->AddComponent<DailyCheckEvent>();
      ev->m_totalGetLimit = row.totalGetLimit;
      engine::Ref<engine::GameObject> root = m_popupRoot ? m_popupRoot : engine::Ref<engine::GameObject>(gameObject());
      const std::string form = row.form;
      const std::string objectName = std::string("DailyCheck_") + row.name;
      engine::Ref<DailyCheckEvent> self(ev);
      ev->m_buildPopup = [root, form, objectName, self]() -> Popup_DailyCheck* {
        if (!root || !self) return nullptr;
        return DailyCheckLayout::Build(root.get(), form, objectName, static_cast<int>(self->Get_DailyData().size()));
      };
      m_dailyCheckEvents.emplace_back(ev);
    }
  }
  const size_t n = std::min(m_dailyCheckEvents.size(), std::size(kEvents));
  for (size_t i = 0; i < n; ++i) {
    if (!m_dailyCheckEvents[i]) continue;
    const EventRow& row = kEvents[i];
    m_dailyCheckEvents[i]->Init(row.name, row.start, row.end, row.type);
  }
}

bool DailyCheckManager::CanDisplay() const {
  for (const auto& ev : m_dailyCheckEvents)
    if (ev && ev->CanDisplay()) return true;
  return false;
}

void DailyCheckManager::Display_DailyCheckPopup() {
  // Asked for by the menu, the start of day and the end of the first tutorial; the scripts count the asks.
  engine::Recorder::Record("DailyCheckManager", "Display_DailyCheckPopup", "");
  for (const auto& ev : m_dailyCheckEvents) {
    if (ev && ev->CanDisplay()) {
      ev->Display_DailyCheckPopup();
      return;
    }
  }
}

void DailyCheckManager::Disable_Popups() {
  for (const auto& ev : m_dailyCheckEvents)
    if (ev) ev->Disable_Popup();
}

bool DailyCheckManager::Is_PopupShown() const {
  for (const auto& ev : m_dailyCheckEvents)
    if (ev && ev->PopupShown()) return true;
  return false;
}

bool DailyCheckManager::Back_ButtonClick() {
  for (const auto& ev : m_dailyCheckEvents)
    if (ev && ev->Back_ButtonClick()) return true;
  return false;
}

DailyCheckReproduct* DailyCheckManager::Reproduct() {
  if (m_reproduct) return m_reproduct;
  auto& local = LocalReproduct();
  if (!local) local = std::make_unique<DailyCheckReproductLocal>();
  return local.get();
}

}  // namespace game
