// One of the six items a talk scene puts on the hall's table: a picture, a tea in its cup, a doll sewn
// from its set's patterns, or an animated item with its icon.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Item.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
}  // namespace engine

namespace game {

class Item_Story : public engine::Component {
 public:
  // The slot's looks under its place on the table (all hidden until an item comes): the picture, the
  // cup with its "tea", the "Doll", the skeleton and its icon.
  static Item_Story* Layout(engine::GameObject* place);
  // The item's look by its kind, or the story picture of that name when no item has it.
  void Init(const std::string& name);
  void Clear_Images();
  // SPRITE: the picture; SPINE: the skeleton and its icon; the tea's cup goes either way.
  void Set_RenderType(Item::Render_Type type);
  // A plain doll of the set the item names, from its five patterns.
  void MakeDoll(const std::string& variableName);

  engine::Ref<engine::SkeletonGraphic> m_spine;
  engine::Ref<engine::GameObject> m_doll;
  engine::Ref<engine::Image> m_spineIcon;
  engine::Ref<engine::Image> m_sprite;
  engine::Ref<engine::Image> m_spriteIcon;
  // The cup a tea stands in, with its child "tea".
  engine::Ref<engine::GameObject> m_tea;
};

}  // namespace game
