// One recipe slot of the thread panel ("head", "body", "ear", "leg", "tail" or "cotton" by its object's
// name): opens the thread picker on what is left of the stock and shows the item it holds.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Item_UI;
class UI_Doll_ThreatChoose;

class Button_Threat : public engine::Cloneable<Button_Threat> {
 public:
  enum class CATEGORY { thread = 0, cotton = 1 };

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Binds the item without changing the look.
  void InitButton(int code);
  // The tap: the offer of what the stock holds beyond the recipe's use, the thread picker opened on it.
  void OnClick();
  // The thread picker's callback; codes below 1 are ignored.
  void Select_Item(int code);
  void Change_ButtonState(int code);
  void Change_Icon();
  CATEGORY GetCategory() const { return m_category; }
  // "thread" or "cotton": the catalogue's sub-category of the slot.
  const char* CategoryName() const { return m_category == CATEGORY::cotton ? "cotton" : "thread"; }
  int ITEM_CODE() const { return m_itemInfo ? m_itemInfo->m_iItemCode : -1; }

  CATEGORY m_category = CATEGORY::thread;
  engine::Ref<Item_UI> m_ItemUI;
  engine::Ref<engine::GameObject> m_Icon;
  ItemManager::ItemInfo* m_itemInfo = nullptr;
  std::vector<int> m_categoryItemCodeList;
  engine::Ref<UI_Doll_ThreatChoose> m_dollThreatChoose;
};

}  // namespace game
