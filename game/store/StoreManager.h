// Stands in until the store subsystem is built: whether any shop screen is open.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class StoreManager : public Singleton<StoreManager> {
 public:
  static constexpr const char* kTypeName = "StoreManager";

  // True when no shop screen is open: the shop frame is missing or closed.
  bool IsTurnOff_All() const;

  // The note of the item's material-shop row; none when the material shop has no row for it. Until
  // the shop rows are read, the rows are the notes put in m_materiorShopNotes.
  std::optional<std::string> Get_MateriorShopNote(int itemCode) const;

  engine::Ref<engine::GameObject> m_shopUI;
  std::map<int, std::string> m_materiorShopNotes;
};

}  // namespace game
