#include "game/store/PackageController.h"

#include "engine/core/Log.h"
#include "game/core/SaveManager.h"
#include "game/data/TableReader.h"

namespace game {

std::string PackageController::Name(TYPE type) {
  switch (type) {
    case TYPE::HARVEST: return "HARVEST";
    case TYPE::ROAST: return "ROAST";
    case TYPE::CATCH_OOL: return "CATCH_OOL";
    case TYPE::SPECIAL_SHOP: return "SPECIAL_SHOP";
    case TYPE::TUTO: return "TUTO";
  }
  return {};
}

void PackageController::Set_Count_fromSaveData(TYPE type) {
  SaveManager* save = SaveManager::instance();
  const std::string key = "package_" + Name(type);
  const std::optional<int> count = TableReader::WholeNumber(save->Get_GeneralInfo(key));
  const int next = count && *count >= 0 ? *count + 1 : 1;
  save->Save_GeneralInfo(key, std::to_string(next));
  engine::Log::Info("PackageController: " + key + " " + std::to_string(next));
}

}  // namespace game
