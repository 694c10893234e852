// Stand-in until the package offers are built; then rewritten: the package offers and their activity counters.
// Until then: the activity counters the offers are checked by.
#pragma once
#include <string>

#include "game/core/Singleton.h"

namespace game {

class PackageController : public Singleton<PackageController> {
 public:
  static constexpr const char* kTypeName = "PackageController";

  enum class TYPE { HARVEST = 0, ROAST = 1, CATCH_OOL = 2, SPECIAL_SHOP = 3, TUTO = 4 };
  static std::string Name(TYPE type);

  // Adds one to the general counter "package_" + the type's name (1 when empty or unreadable); the
  // offers that depend on it come with the package screens.
  void Set_Count_fromSaveData(TYPE type);
};

}  // namespace game
