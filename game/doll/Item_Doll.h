// One slot of the doll shelf screen: the doll under its shelf key drawn in a doll view, or empty.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/doll/UI_DollMake.h"

namespace engine {
class GameObject;
}

namespace game {

class Item_Doll : public engine::Cloneable<Item_Doll> {
 public:
  // A slot under parent: a backing "Base", the doll view "DollSpine", the selection frame "Select" and
  // the lock mark "Lock".
  static Item_Doll* Layout(engine::GameObject* parent, const std::string& name, engine::Vector2 size);

  Item_Doll() = default;
  Item_Doll(const Item_Doll& o) = default;
  void RemapReferences(const engine::CloneMap& map) override;

  // Shows the described doll.
  void Init_Doll(const std::shared_ptr<UI_DollMake::DollInfo>& info);
  // Empties the slot.
  void Clear_Data();
  void Set_Select(bool on);
  bool HasDoll() const { return m_dollInfo != nullptr; }
  const std::shared_ptr<UI_DollMake::DollInfo>& DOLL_INFO() const { return m_dollInfo; }

  int m_index = 0;
  std::string m_key;
  engine::Ref<engine::GameObject> m_dollSpine;
  engine::Ref<engine::GameObject> m_select;
  engine::Ref<engine::GameObject> m_lock;
  std::shared_ptr<UI_DollMake::DollInfo> m_dollInfo;
};

}  // namespace game
