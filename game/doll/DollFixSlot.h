// One of the repair screen's two material slots: each tap offers the next owned special thread (or
// special cotton) that covers the repair's need, and hands it to the screen.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class DollFixSlot : public engine::Cloneable<DollFixSlot> {
 public:
  enum class KIND { thread, cotton };

  void RemapReferences(const engine::CloneMap& map) override;

  // The owned special items of that kind with at least count units, in catalogue order.
  static std::vector<int> Candidates(KIND kind, int count);
  void OnClick_Slot();
  // Shows the item's name and tint; no item empties the slot.
  void Change_Icon(const ItemManager::ItemInfo* item);

  KIND m_kind = KIND::thread;
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Text> m_label;
  // The drawn add mark an empty slot shows in place of a name.
  engine::Ref<engine::GameObject> m_plus;
  int m_code = 0;
};

}  // namespace game
