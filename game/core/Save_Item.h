// An old item record type that nothing creates; the item file is written by the store itself.
#pragma once
#include <string>

#include "game/core/JsonNode.h"
#include "game/core/Save_Info.h"

namespace game {

class Save_Item : public Save_Info {
 public:
  // File name "ItemInfo".
  explicit Save_Item(const std::string& key);

  // Both fail outright: the type was never finished.
  Save_Info* Get_SaveData() override;
  JsonNode Get_JsonInfo() override;

  int m_iItemCode = 0;
  int m_iItemCount = 0;
  bool m_isBuying = false;
  int m_iEnduarance = 0;
};

}  // namespace game
