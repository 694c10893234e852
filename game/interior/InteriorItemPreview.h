// The picture of an interior item dragged out of the shop list: it follows the pointer while the
// pointer stays over the list's area and removes itself once the pointer leaves it.
#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/core/Item.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
}  // namespace engine

namespace game {

class InteriorItemPreview : public engine::Cloneable<InteriorItemPreview, Item> {
 public:
  static constexpr const char* kAreaTag = "InteriorSelectArea";

  void OnEnable() override;
  void Update() override;
  // Shows the item's picture (its skeleton when it has one).
  bool Initialize(int itemCode) override;
  void Set_RenderType(Render_Type type) override;
  // Inside the tagged area's world corners, bounds included.
  bool IsMousePointerInArea(engine::Vector2 screen) const;

  engine::Ref<engine::GameObject> m_area;
  engine::Ref<engine::Image> m_sprite;
  // The skeletal look, for an item with a skeleton (a child, hidden otherwise).
  engine::Ref<engine::SkeletonGraphic> m_spine;
};

}  // namespace game
