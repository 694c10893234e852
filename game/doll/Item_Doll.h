// One slot of a shelf page: shows the doll under its shelf key, and is where the player selects, locks,
// looks at, removes and moves that doll (a tap then an empty slot, a drag on the page or onto the tray).
#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/Item.h"
#include "game/doll/UI_DollMake.h"

namespace engine {
class GameObject;
}

namespace game {

class UI_DollShelf;

class Item_Doll : public engine::Cloneable<Item_Doll, Item>,
                  public engine::IPointerClickHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  // A slot under parent: its backing, the empty look "Base", the doll view "DollSpine", the lock mark
  // "Lock", the selection frame "Select", and the icons the selection shows: "AddIcon", "LockSwitch"
  // (with its "Slider"), "RemoveIcon" and "MagnofyingIcon".
  static Item_Doll* Layout(engine::GameObject* parent, const std::string& name, engine::Vector2 size);

  Item_Doll() = default;
  Item_Doll(const Item_Doll& o) = default;
  void RemapReferences(const engine::CloneMap& map) override;
  void OnEnable() override;
  // While this slot's doll rides the finger, the page's marks stay cleared.
  void Update() override;

  // Shows a copy of the described doll, its lock on the switch.
  void Init_Doll(const std::shared_ptr<UI_DollMake::DollInfo>& info);
  // Empties the slot on screen only.
  void Clear_Data();
  // Empties the slot and frees its key (the blank record), then redraws the page and its lock count.
  void Remove();
  // Draws the stored doll again.
  void Reset();
  const std::shared_ptr<UI_DollMake::DollInfo>& Get_Info() const { return m_info; }
  void Set_Key(const std::string& key) { m_key = key; }
  bool HasDoll() const { return m_isExist && m_info != nullptr; }
  bool IsSelect() const { return m_isSelect; }
  void ResetButton();
  // Unselected, every mark and icon hidden.
  void Reset_SelectClear();
  // The same, and an empty slot shows where a selected doll may go.
  void Reset_Select();
  // Whether the screen point lies in the slot, edges included.
  bool IsExistInArea(engine::Vector2 position) const;

  // A tap on the slot selects its doll.
  void OnClick();
  void OnClick_AddIcon();
  void OnClick_DollInfo();
  // Locks or unlocks the doll.
  void OnClick_MagnofyingIcon();
  void OnClick_Remove();
  void Remove_Doll();
  void Begin_Drag();
  void End_Drag();

  Item* Set_Drag_Start() override;
  void Set_Drag_End() override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& /*eventData*/) override {}
  void OnEndDrag(engine::PointerEventData& eventData) override;

  std::string m_key;
  int m_iIndex = 0;
  std::shared_ptr<UI_DollMake::DollInfo> m_info;
  bool m_isExist = false;
  bool m_isSelect = false;
  engine::Ref<UI_DollShelf> m_shelf;
  engine::Ref<engine::GameObject> m_dollSpine;
  engine::Ref<engine::GameObject> m_baseImage;
  engine::Ref<engine::GameObject> m_select;
  engine::Ref<engine::GameObject> m_lock;
  engine::Ref<engine::GameObject> m_addButton;
  engine::Ref<engine::GameObject> m_lockSwitch;
  engine::Ref<engine::GameObject> m_removeIcon;
  engine::Ref<engine::GameObject> m_magnofyingIcon;

 private:
  UI_DollShelf* Shelf();
  void Show_Lock(bool locked);
};

}  // namespace game
