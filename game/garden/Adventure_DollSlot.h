// A doll slot of the adventure window: shows the special doll chosen for the next start (or the
// one away on the running adventure) and opens the doll picker for the shelf dolls still free.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Item_UI_Doll;
class SelectScroll_ItemDoll;
class UI_Adventure;

class Adventure_DollSlot : public engine::Cloneable<Adventure_DollSlot> {
 public:
  // The slot as a button under the window; seat 0 or 1 says which of the window's seats it fills.
  static Adventure_DollSlot* Layout(engine::GameObject* parent, const std::string& name, int seat,
                                    SelectScroll_ItemDoll* picker);

  void OnClick();
  // The picker's choice ("" when it closes).
  void Select_Doll(const std::string& key);
  void Init(const std::string& key);
  void Close_Scroll();
  void TurnOff_Reset();
  void UnSelected();
  void Reset_Slot();
  // Start: the shelf doll shown moves to the away key.
  void Remove_Doll(const std::string& awayKey);
  // Collection: the away doll shown goes back to the shelf key with amount fewer hit points.
  void Return_Doll(const std::string& shelfKey, int amount, bool& needRepair);
  // The first list without the members of the second, in order.
  static std::vector<std::string> Get_UseKeys(const std::vector<std::string>& keys,
                                              const std::vector<std::string>& inUse);
  const std::string& CODE() const { return m_code; }

  std::string m_code;
  int m_seat = 0;
  engine::Ref<UI_Adventure> m_ui;
  engine::Ref<engine::GameObject> m_selectLine;
  engine::Ref<engine::GameObject> m_resetIcon;
  engine::Ref<SelectScroll_ItemDoll> m_scroll_doll;
  engine::Ref<Item_UI_Doll> m_doll;
  engine::Ref<engine::Text> m_label;

 private:
  UI_Adventure* Window();
  void Set_Code(const std::string& key);
  void Draw_Label();
};

}  // namespace game
