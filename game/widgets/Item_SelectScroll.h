// One slot of an item picker: an item slot that sends its taps to its picker's centre tap.
#pragma once
#include <string>

#include "game/widgets/Item_UI.h"

namespace engine {
class Button;
}

namespace game {

class SelectScroll_Parent;

class Item_SelectScroll : public engine::Cloneable<Item_SelectScroll, Item_UI> {
 public:
  Item_SelectScroll() = default;
  Item_SelectScroll(const Item_SelectScroll& o);
  void RemapReferences(const engine::CloneMap& map) override;

  using Item_UI::Initialize;
  // Draws the item and remembers the picker; always true (an unknown code draws nothing).
  virtual bool Initialize(int itemCode, SelectScroll_Parent* picker);
  // Shows the held count in decimal.
  void Refresh() override;
  // The doll's name, else the item's display name, else empty text.
  virtual std::string Get_Name();
  // A hook for derived slots, run when the slot becomes the picker's target.
  virtual void Selected() {}
  // With a picker, the slot's button is the picker's centre tap.
  void OnClick() override;
  int INDEX() const { return m_iIndex; }

  int m_iIndex = -1;
  engine::Ref<SelectScroll_Parent> m_selectScroll2;
  engine::Ref<engine::Button> m_largeButton;

 protected:
  // Remembers the picker and makes the slot's button its centre tap; for slots that show no item.
  void Bind_Picker(SelectScroll_Parent* picker);

 private:
  int m_largeListener = 0;
};

}  // namespace game
