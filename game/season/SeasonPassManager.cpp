#include "game/season/SeasonPassManager.h"

#include "engine/core/Recorder.h"
#include "game/core/ItemManager.h"
#include "game/core/TextUtil.h"
#include "game/data/TableReader.h"

namespace game {

void SeasonPassManager::Get_Star_forPopup(int count) {
  if (m_currentSeasonCode.empty()) return;
  ItemManager::instance()->Add_Item(ItemManager::instance()->Get_ItemInfo(std::string("Starpowder")), count);
}

void SeasonPassManager::Get_Star(int count) { Get_Star_forPopup(count); }

void SeasonPassManager::Refresh_Get_New() { engine::Recorder::Record("SeasonPassManager", "Refresh_Get_New"); }

// filled in by the season pass work
void SeasonPassManager::Display_SeasonPass() { engine::Recorder::Record("SeasonPassManager", "Display_SeasonPass"); }

void SeasonPassManager::Refresh_SeasonPassUI() { engine::Recorder::Record("SeasonPassManager", "Refresh_SeasonPassUI"); }

// filled in by the mailbox work
void SeasonPassManager::Reset_SaveData() { engine::Recorder::Record("SeasonPassManager", "Reset_SaveData"); }

void SeasonPassManager::Get_Mileage_forPopup(int count) {
  engine::Recorder::Record("SeasonPassManager", "Get_Mileage_forPopup", std::to_string(count));
}

bool SeasonPassManager::Is_PrevSeasonItem(const std::string& seasonKey) const {
  if (seasonKey.empty()) return true;
  if (!TextUtil::Contains(seasonKey, "SP_")) return false;
  auto tail = [](const std::string& code) { return TableReader::WholeNumber(code.substr(code.rfind('_') + 1)); };
  std::optional<int> key = tail(seasonKey);
  std::optional<int> current = tail(m_currentSeasonCode.empty() ? std::string("SP_2104") : m_currentSeasonCode);
  if (!key || !current) return false;
  return *key <= *current;
}

}  // namespace game
