// The row of rewarded items with their counts inside the getting popup.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/popup/NoticeItemInfo.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Popup_Notice_Item;

class Popup_Notice_ItemList : public engine::Component {
 public:
  // The list under parent: label "Text", root "Root" and the hidden entry template "Item".
  static Popup_Notice_ItemList* Layout(engine::GameObject* parent);

  // Replaces the entries with one per record, in order, and shows the list.
  void Set_NoticeItems(const std::vector<NoticeItemInfo>& rows);
  void Disable_This();
  void Enable_This();

  engine::Ref<Popup_Notice_Item> m_item;
  engine::Ref<engine::GameObject> m_root;
  std::vector<engine::Ref<engine::GameObject>> m_items;
  engine::Ref<engine::Text> m_text;
};

}  // namespace game
