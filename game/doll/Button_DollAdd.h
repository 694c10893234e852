// The base of the spinning screen's doll slots: the picker of dolls, the doll key the slot names and
// the parking of a shelf doll under a spinning key.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class SelectScroll_ItemDoll;
class UI_Spinning;

class Button_DollAdd : public engine::Component {
 public:
  void Awake() override;

  // The slot's button: only while a run is set up, empties a chosen slot or opens or closes the picker.
  virtual void OnClick();
  // Fills the picker with the doll items that still have endurance.
  virtual void Set_Select();
  // The picker's choice; -1 (the picker closing) does nothing.
  void Select_Threat(int itemCode);
  virtual void Add_Item(int itemCode);
  virtual void Reset();
  // The doll of the shelf key m_code parked under the spinning key, the shelf reloaded.
  void Remove_Shelf(const std::string& parkingKey);
  void Enable_Scroll();
  void Disable_Scroll();
  void Enable_This();
  void Disable_This();
  void Reset_Btn();
  bool IsScrollOpen() const;

  const std::string& CODE() const { return m_code; }
  bool IsItemHere() const { return m_isItemHere; }

  engine::Ref<engine::GameObject> m_selectScroll;
  int m_itemCode = 0;
  std::string m_code;
  bool m_isItemHere = false;
  // The slot's tap area (it stays in place while the picker opens elsewhere).
  engine::Ref<engine::GameObject> m_button;

 protected:
  // The spinning screen among the slot's parents, found on first use.
  UI_Spinning* Init_Component();
  SelectScroll_ItemDoll* Picker() const;
  // A chosen slot empties; otherwise the picker opens (filled) or closes.
  void Toggle();

  engine::Ref<UI_Spinning> m_ui;
};

}  // namespace game
