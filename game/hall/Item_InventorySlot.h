// One of the four serving-tray slots: holds a tea, a dirty cup or a doll, shows it, writes its save
// record at every fill and is told apart as empty exactly while it is hidden.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/Item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Inventory;
class ItemData;
class SoundResource;

class Item_InventorySlot : public engine::Cloneable<Item_InventorySlot, Item>,
                           public engine::IPointerClickHandler,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
 public:
  static constexpr const char* m_dollKeyPrefix = "Inventory_";

  void Awake() override;
  void Start() override;
  // While a drag copy exists: judges the drop on the finger's release and lights the sink under a cup.
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  int TEA_CODE() const { return ITEM_CODE(); }
  int CUP_CODE() const { return m_iCupCode; }
  int INDEX() const { return m_iIndex; }
  void INDEX(int index) { m_iIndex = index; }
  // A slot is free exactly while it is hidden.
  bool IsEmpty() const;
  bool IsSelect() const { return m_isSelect; }
  std::string Get_CupName() const { return m_strCupName; }
  std::string Get_TeaName() const { return m_strTeaName; }
  // Save key of this slot's doll record.
  std::string DollKey() const { return m_dollKeyPrefix + std::to_string(m_iIndex); }

  // Puts a cup (an ItemData_Tea) on the slot and writes its tray record; false for an unknown code.
  bool Set_InventorySlot(const ItemData& item, ItemManager::CATEGORY category);
  // Puts a doll on the slot (unlocked; a locker comes back to the player) and saves its record.
  void Set_InventorySlot(const SaveManager::SaveDollInfo& doll);
  // Hides and unbinds the slot; the caller writes the tray record.
  void Set_Empty();
  void Remove_Doll_inInventory();
  void Clear_Doll();
  // Shows the item's name (or the tutorial notice) when selecting, then the mark.
  void Select(bool select);
  // The slot's button: toggles this slot's selection.
  void OnClick();
  void Serve_Customer();
  // Whether the screen point lies in this slot's rectangle, edges included.
  bool IsExistInArea(float x, float y) const;

  Item* Set_Drag_Start() override;
  void Set_Drag_End() override;
  // The slot's picture is its button, and dragging it carries the slot's contents.
  void OnPointerClick(engine::PointerEventData& eventData) override;
  // A drag of a filled slot hands a copy to the finger; the drop is judged in Update.
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& /*eventData*/) override {}
  void OnEndDrag(engine::PointerEventData& /*eventData*/) override {}

  engine::Ref<Inventory> m_inventory;
  engine::Ref<engine::GameObject> m_imageSelect;
  engine::Ref<engine::Text> m_label;
  // The doll view of a doll on the slot, made the first time one lands there.
  engine::Ref<engine::GameObject> m_dollSpine;
  // The cup group and its cup, tea and dirty-dishes pictures; the player of the slot's sounds.
  engine::Ref<engine::GameObject> m_tea;
  engine::Ref<engine::Image> m_imageCup;
  engine::Ref<engine::Image> m_imageTea;
  engine::Ref<engine::Image> m_imageDirt;
  engine::Ref<SoundResource> m_sound;
  int m_iIndex = 0;
  int m_iDishesCode = 0;
  int m_iCupCode = 0;
  bool m_isSelect = false;
  bool m_isDirty = false;

 private:
  void Refresh_DishesCode();
  void Show_Label();
  // The cup group shows the cup with the tea or the dirty dishes; hidden for a doll or nothing.
  void Show_Cup();
  // Draws the slot's doll in its doll view.
  void Show_Doll();
  std::string m_strCupName;
  std::string m_strTeaName;
};

}  // namespace game
