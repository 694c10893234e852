// One item entry of the yarn bowl, in the list of what the player may put in or in the input: the
// item, its name, its fill value and a mark for event items; a tap or hold puts in or takes out.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class Item_UI;
class SetCount_EventTrigger_Yarnbowl;
class UI_Yarnbowl;
class UI_Yarnbowl_Scroll;

class Item_UI_Yarnbowl : public engine::Cloneable<Item_UI_Yarnbowl> {
 public:
  // The entry's tree under parent (none: a template): a card taking the touches, "Item", "Name",
  // "Amount" and "Special".
  static Item_UI_Yarnbowl* Build(engine::GameObject* parent, const std::string& name);
  void RemapReferences(const engine::CloneMap& map) override;

  void Init_Item(engine::ScrollRect* scroll, int itemCode, int fillValue, int count, bool isInput);
  void Display_Special();
  // Input entries: the units put in (no count for one unit).
  void Refresh(int count);
  // List entries: what is still there to put in.
  void Refresh_Inven(int count);
  void OnClick_Item();

  int AMOUNT() const { return m_amount; }
  int ITEM_CODE() const { return m_itemCode; }

  engine::Ref<Item_UI> m_itemUI;
  engine::Ref<engine::Text> m_nameText;
  engine::Ref<engine::Text> m_gaugeAmount;
  engine::Ref<SetCount_EventTrigger_Yarnbowl> m_trigger;
  engine::Ref<engine::Image> m_specialIcon;
  engine::Ref<UI_Yarnbowl> m_yarnbowl;
  engine::Ref<UI_Yarnbowl_Scroll> m_scroll;
  bool m_isScroll = false;
  int m_amount = 0;
  int m_itemCode = 0;

 private:
  static constexpr int kNameSize = 24;
  static constexpr int kNameMinSize = 16;
};

}  // namespace game
