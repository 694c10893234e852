// The count button of the item info popup: each tap moves the purchase count through 1, 10 and 50
// and tells the popup, which prices that many.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class PopupShopInfo;

class ShopCountButton : public engine::Cloneable<ShopCountButton> {
 public:
  // The button under parent: a tinted "Base" with the label "CountText"; a tap calls OnClick_Count.
  static ShopCountButton* Layout(engine::GameObject* parent);

  void RemapReferences(const engine::CloneMap& map) override;

  // Takes the popup as its owner the first time, shows or hides itself, then applies the owner's count.
  void Set_Active(PopupShopInfo* owner, bool show);
  // 50 and 10 stay, any other count becomes 1.
  void Set_Count(int count);
  void Set_Count_1();
  void Set_Count_10();
  void Set_Count_50();
  // 1 to 10, 10 to 50, anything else to 1.
  void OnClick_Count();

  int Count() const { return m_count; }

  engine::Ref<PopupShopInfo> m_owner;
  engine::Ref<engine::Text> m_countText;
  engine::Ref<engine::Image> m_baseImage;
  int m_count = 1;

 private:
  void Apply(int count);
};

}  // namespace game
