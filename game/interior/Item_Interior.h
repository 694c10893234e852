// Stand-in until the interior decoration is built; then rewritten: an interior item placed in a hall.
// Until then: an interior item placed in a hall, with the item code, hall, lock flag and position the save
// store records for it.
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/interior/InteriorManager.h"

namespace game {

class Item_Interior : public engine::Component {
 public:
  int ITEM_CODE() const { return m_iItemCode; }
  // The item's local position in its hall; no side effect.
  engine::Vector3 POSITION() const;

  int m_iItemCode = 0;
  // The hall that holds the item.
  InteriorManager::Parent m_eParent = InteriorManager::Parent::Hall_First;
  // Locked in place.
  bool m_isLock = false;
};

}  // namespace game
