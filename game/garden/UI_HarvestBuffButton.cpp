/*
 * Shows how many of a buff item are held and counts down the time its buff has left. Refresh takes
 * the time from the harvest area once, when the button is enabled or on request; Update then runs
 * that copy down by itself, while the held count is read again on every frame.
 */
#include "game/garden/UI_HarvestBuffButton.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/garden/Area_Harvest.h"
#include "game/hall/AreaManager.h"
#include "game/popup/PopupManager.h"

namespace game {

void UI_HarvestBuffButton::RemapReferences(const engine::CloneMap& map) {
  m_itemCount = map.Map(m_itemCount.get());
  m_timeText = map.Map(m_timeText.get());
}

void UI_HarvestBuffButton::ShowCount() {
  if (!m_itemCount) return;
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(m_itemName);
  m_itemCount->text = std::to_string(info ? std::max(info->m_iItemCount, 0) : 0);
}

void UI_HarvestBuffButton::Refresh() {
  ShowCount();
  auto* area = dynamic_cast<Area_Harvest*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Tea_Harvest));
  // Without a harvest area the time stays -1, so Update leaves the word set below in place.
  m_time = -1.0f;
  if (area) m_time = m_itemName == "item_timer1" ? area->Get_LastTimeBuff_Time() : area->Get_LastSupplyBuff_Time();
  if (m_timeText) m_timeText->text = PopupManager::instance()->GetOutputContext("toast_0079");
}

void UI_HarvestBuffButton::Update() {
  // A purchase in the shop over the panel shows at once.
  ShowCount();
  // The frame that crosses zero still writes "00:00:00"; later frames stop here.
  if (m_time <= 0.0f) return;
  m_time -= engine::Time::deltaTime();
  if (m_timeText) m_timeText->text = SetTimerText(m_time);
}

std::string UI_HarvestBuffButton::SetTimerText(float t) {
  if (t <= 0.0f) return "00:00:00";
  auto hours = static_cast<int64_t>(t / 3600.0f);
  float rest = t - static_cast<float>(hours) * 3600.0f;
  auto minutes = static_cast<int64_t>(rest / 60.0f);
  rest -= static_cast<float>(minutes) * 60.0f;
  // The added second can reach 60 and must carry: 3599.5 gives 0, 59 and 60, which becomes "01 :
  // 00 : 00".
  auto seconds = static_cast<int64_t>(rest) + 1;
  if (seconds >= 60) {
    seconds = 0;
    ++minutes;
  }
  if (minutes >= 60) {
    minutes = 0;
    ++hours;
  }
  return TextFormat::Format("{0:00} : {1:00} : {2:00}", {hours, minutes, seconds});
}

}  // namespace game
