// One piece of furniture or decoration placed in a hall: its picture and shadow, its tile mask read
// from a mask picture, its type and depth, the mode that drives dragging and its floating menu, and
// the buy and sell actions that menu offers.
#pragma once
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/Item.h"
#include "game/interior/InteriorGrid.h"
#include "game/interior/InteriorManager.h"

namespace engine {
class SpriteRenderer;
class BoxCollider;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class InteriorMenu;

class Item_Interior : public engine::Cloneable<Item_Interior, Item> {
 public:
  enum class Mode { NONE = 0, EQUIP = 1, SETTING = 2, MOVING = 4, END = 16 };
  static std::string Name(Mode mode);

  // The template of a placed item under parent: picture, shadow, collider and the hidden menu.
  static Item_Interior* Layout(engine::GameObject* parent);

  void Update() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
  // Ends a move where the item is: it waits for confirming, tinted by whether it may stand there.
  void Set_Down();

  // Sets the item up: catalogue entry, pictures, mask, type and depth, position, mode. Always true.
  bool Initialize(int itemCode, engine::Vector3 position, InteriorManager::Parent parent, Mode mode, bool lock);
  using Item::Initialize;
  void Set_Mode(Mode mode);

  // The placement rule for where the item stands now.
  bool Get_Installable();
  // The same, then tinted white when it may stay, red when not.
  bool Get_Installable(bool checking);
  bool Get_Normal_Collision();
  bool Get_Bottom_Touch(engine::Vector3& holder);
  bool Get_Ceiling_Touch();

  void OnConfirmClick();
  void OnCancleClick();
  void OnBuyClick();
  void Buy_InteriorItem();
  void Sell_InteriorItem();
  void Set_Menu_Enable(bool shown);

  // Locked items stay unless forced; z always follows the depth and order.
  void Change_LocalPosition(engine::Vector3 position, bool forced);
  void Change_Position_Except_Z(engine::Vector3 position);
  void Change_DepthOrizin(float z);
  void Lock_Interior(bool lock);
  void Set_OrderZ(int orderNumber) { m_fOrderZ = static_cast<float>(orderNumber) * -0.00001f; }

  Mode MODE() const { return m_eMode; }
  int START_X() const { return m_startIndexX; }
  int START_Y() const { return m_startIndexY; }
  int END_X() const { return m_endIndexX; }
  int END_Y() const { return m_endIndexY; }
  InteriorManager::Parent PARENT() const { return m_eParent; }
  void PARENT(InteriorManager::Parent parent) { m_eParent = parent; }
  engine::Vector3 POSITION() const;
  InteriorManager::InteriorType TYPE() const { return m_eType; }
  float ORDER_Z() const { return m_fOrderZ; }
  // The main picture's size in pixels; (0, 0) without a catalogue entry.
  engine::Vector2 INTERIOR_IMAGE_SIZE() const;
  bool LOCK() const { return m_isLock; }
  engine::SpriteRenderer* Get_Sprite() const { return m_Interior.get(); }
  void COLOR(engine::Color colour);
  bool DECO_GREEN() const { return m_isDeco_Green; }
  const InteriorGrid::Mask& MASK() const { return m_mask; }
  // The top of the main picture in the world.
  float PictureTop() const;
  float PictureHalfHeight() const;
  // Whether the item is drawn by its skeleton.
  bool Skeletal() const;

  // Sets the tile mask and the type from the catalogue sub-category (tests build items this way).
  void Set_Mask(InteriorGrid::Mask mask);
  static InteriorManager::InteriorType TypeOf(const std::string& subCategory, const std::string& subInfo);
  static float DepthOf(InteriorManager::InteriorType type);

  engine::Ref<engine::SpriteRenderer> m_Interior;
  engine::Ref<engine::SpriteRenderer> m_InteriorSha;
  // Drawn instead of the picture when the catalogue entry names a skeleton ("SpineName"), looping "idle".
  engine::Ref<engine::SkeletonAnimation> m_spine;
  engine::Ref<engine::BoxCollider> m_collider;
  InteriorManager::Parent m_eParent = InteriorManager::Parent::Hall_First;
  engine::Ref<InteriorMenu> m_interiorMenu;
  Mode m_eMode = Mode::NONE;
  int m_startIndexX = 0;
  int m_startIndexY = 0;
  int m_endIndexX = 1;
  int m_endIndexY = 1;
  InteriorManager::InteriorType m_eType = InteriorManager::InteriorType::Wall;
  float m_fDepthZ = -0.01f;
  float m_fOrderZ = -0.00001f;
  bool m_isTexExist = false;
  int m_iTileSizeX = 1;
  int m_iTileSizeY = 1;
  bool m_isLock = false;
  static constexpr float m_fMaxPullTime = 0.1f;
  float m_fPullTime = m_fMaxPullTime;
  bool m_isDeco_Green = false;
  // The kept record the item was placed from; -1 for one placed since.
  int m_iRecordIndex = -1;

 private:
  void Init_ArrTex();
  // Shows the named skeleton playing "idle" in place of the picture; none: the picture. True with a skeleton.
  bool Set_Skeleton(const std::string& name);
  void Tint(bool installable, bool moving);
  InteriorGrid::Mask m_mask;
};

}  // namespace game
