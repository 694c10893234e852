// The item view of a material slot (the roasting basket, in the pot): the item's picture, a thread
// drawn with its line over its tint, and a bounce for each count added.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/core/Item.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class Slot_SpinningAdd : public engine::Cloneable<Slot_SpinningAdd, Item> {
 public:
  // The view under parent, its picture filling it.
  static Slot_SpinningAdd* Layout(engine::GameObject* parent, const std::string& name, engine::Vector2 size);

  void RemapReferences(const engine::CloneMap& map) override;

  using Item::Initialize;
  // Binds and draws the item; false, and nothing drawn, for a code the catalogue lacks.
  bool Initialize(int itemCode) override;
  // The bounce, from its start.
  void Start_Anim();

  engine::Ref<engine::Image> m_sprite;
  engine::Ref<engine::GameObject> m_line;

 private:
  void Draw_Thread(const ItemManager::ItemInfo& info);
};

}  // namespace game
