// An item slot of the count popup: the soul, the thread or the product, shown with how many the spin
// uses or gives.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PopupSpinningUI_Add : public engine::Component {
 public:
  using RefreshFunc = std::function<void()>;

  // Binds the slot to the item with the count (code 0 or below: the empty slot) and keeps the callback.
  void Init(int code, int count, RefreshFunc refresh);
  void Set_UI(bool hasItem);
  void Init_ItemUI(int code, int count);
  void Add_Item(int code);
  // A tap on the slot's item: its name as a toast.
  void OnClick_Item();
  // A floating "+1" or "-1" over the slot.
  void Instantiate_Toast(int amount);
  int ItemCode() const { return m_itemCode; }
  int ItemCount() const { return m_itemCount; }

  // The slot's title ("soul", "thread", "product") and the text under it.
  std::string m_title;
  engine::Ref<engine::Text> m_itemText;
  engine::Ref<engine::GameObject> m_basketImage;
  engine::Ref<engine::GameObject> m_root;
  // The "+1" or "-1" over the slot's corner, shown for a moment after each step.
  engine::Ref<engine::Text> m_effect;
  int m_itemCode = 0;
  int m_itemCount = 0;
  RefreshFunc m_refreshFunc;

 private:
  engine::Routine Hide_Effect(int shownAt);
  int m_effectShown = 0;
};

}  // namespace game
