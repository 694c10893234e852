// One doll place of the workshop's shelf: an empty look, or a doll figure standing in the room.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/doll/UI_DollMake.h"

namespace engine {
class GameObject;
}

namespace game {

class DollSlot : public engine::Cloneable<DollSlot> {
 public:
  // A place under parent: its empty look "Base" and the figure "DollSpine".
  static DollSlot* Layout(engine::GameObject* parent, int index);

  // Clears the place; with a doll shows the figure and builds its look, without one hides both.
  void Init_Doll(int index, const std::shared_ptr<UI_DollMake::DollInfo>& info, bool isExist);
  // Destroys the extra objects of the place and hides the figure.
  void ClearImages();

  engine::Ref<engine::GameObject> m_baseImage;
  engine::Ref<engine::GameObject> m_dollSpine;
  std::vector<engine::Ref<engine::GameObject>> m_images;
  bool m_isExist = false;
  int m_index = 0;
};

}  // namespace game
