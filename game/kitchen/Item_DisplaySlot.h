// One of the twelve places of a kitchen display: shows its material with count and name, pours it
// into the cup when tapped (paying its price per use and using up one unit of a counted material),
// offers an ad refill when a counted material runs out, and in relocate mode moves or is removed.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "game/core/Item.h"

namespace engine {
class BoxCollider;
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace game {

class ButtonIngame;
class Kitchen_Display;
class SoundResource;

class Item_DisplaySlot : public engine::Cloneable<Item_DisplaySlot, Item> {
 public:
  static constexpr const char* m_key = "DailyTeaCount";

  void Awake() override;
  void OnEnable() override;
  // A drag copy let go over another slot of the display swaps the two.
  void Update() override;
  void LateUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Binds the slot; kept only for a bought "tea_mat" material, a cup, or "HeartTea".
  bool Initialize(int itemCode) override;
  void Set_RenderType(Render_Type type) override;
  void Refresh() override;
  Item* Set_Drag_Start() override;
  void Set_Drag_End() override;

  void Set_Name(bool on);
  void Set_RelocateMode(bool on);
  // Shows the add button on an empty slot and the remove button on a filled one.
  void Set_AddButton();
  void Set_AddCollider(bool on);
  void Set_CancleCollider(bool on);
  void Select_Active(bool on);
  void Reset_Slot() { USED(false); }
  void USED(bool used);
  bool USED() const { return m_isUsed; }
  int INDEX() const { return m_iIndex; }
  void INDEX(int index) { m_iIndex = index; }

  void OnRemoveClick();
  void Open_Shop_forDisplay();

  void OnMouseDown() override;
  void OnMouseExit() override;
  void OnMouseUp() override;

  // The tap outside relocate mode, from step 1 of the release (tests call it directly).
  void Tap();
  // The material kinds by maximum count.
  bool IsUnlimited() const { return m_itemInfo && m_itemInfo->m_iItemMaxCount < 0; }
  // Whether the ad icon would show for the bound material.
  bool AdApplies() const;

  engine::Ref<engine::TextMesh> m_textCount;
  engine::Ref<engine::SpriteRenderer> m_sprite;
  engine::Ref<engine::GameObject> m_sound;
  engine::Ref<engine::TextMesh> m_nameText;
  engine::Ref<engine::SpriteRenderer> m_spriteSelect;
  engine::Ref<engine::BoxCollider> m_colider;
  engine::Ref<Kitchen_Display> m_display;
  engine::Ref<ButtonIngame> m_btnCancle;
  engine::Ref<ButtonIngame> m_btnAdd;
  engine::Ref<engine::GameObject> m_ad;
  bool m_isUsed = false;
  int m_iIndex = 0;
  bool m_isClick = false;

 private:
  void Give_HighlightPicture();
  void Shade(float value);
  void FloatAmount(const std::string& type, int amount);
  void PlayTapSound();
  void Offer_AdRefill();
};

}  // namespace game
