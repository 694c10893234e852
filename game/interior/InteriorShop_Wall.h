// The sliding panel of the interior item list: a height button cycles it from the middle to the top
// (a taller list), then the bottom (only its filter row, the hall in full view), then the middle again.
// While it shows, the hall's tables and coasters fade so the furniture stands out.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class RecycleShopScroll_Interior;

class InteriorShop_Wall : public engine::Cloneable<InteriorShop_Wall> {
 public:
  // How much taller the list stands at the top.
  static constexpr float kRaise = 560.0f;

  void RemapReferences(const engine::CloneMap& map) override;
  // The first change takes the middle height as laid out.
  void InitShop();
  void OnEnable() override;
  void Start() override;
  // Middle to top, top to bottom, bottom to middle.
  void OnClick_ArrowButton();
  void Set_DefaultPos();
  void Set_Up();
  void Set_Down();
  bool IsDown() const { return m_isDown; }
  bool IsMid() const { return m_isMid; }

  engine::Ref<engine::GameObject> m_resetButton;
  engine::Ref<engine::GameObject> m_itemListObject;
  engine::Ref<RecycleShopScroll_Interior> m_itemList;
  engine::Ref<engine::Image> m_arrowImage;
  engine::Ref<engine::GameObject> m_arrowButton;

 private:
  // The frame and the list at the height of the middle plus extra; the list shown or not.
  void Apply(float extra, bool listShown);
  bool m_init = false;
  bool m_isDown = false;
  bool m_isMid = true;
  float m_frameHeight = 0.0f;
  float m_listHeight = 0.0f;
};

}  // namespace game
