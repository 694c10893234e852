#include "game/store/PackageController.h"

#include "engine/core/Log.h"
#include "game/core/SaveManager.h"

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
  const std::string key = "package_" + Name(type);
  const int next = SaveManager::instance()->Increase_GeneralCount(key);
  engine::Log::Info("PackageController: " + key + " " + std::to_string(next));
}

}  // namespace game
