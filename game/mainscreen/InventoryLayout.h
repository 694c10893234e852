// Lays out the bag screen (tabs, the recycled list of item cells, the shop shortcut and the info panel)
// and keeps the looks the bag changes: tab tints and badges, the list's lower inset.
#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class InventoryScroll;
class RecycleScrollRect;

class InventoryLayout {
 public:
  // The bag under parent (the store's hidden "Inven" object); its component is added last.
  static InventoryScroll* Build(engine::GameObject* parent);

  // Places a sub-category tab made from the template as entry index of count and labels it.
  static void Place_Tab(engine::GameObject* tab, const std::string& subCategory, int index, int count);
  static void Tint_Tab(engine::GameObject* tab, bool selected);
  static void Set_ListInset(RecycleScrollRect* list, float inset);
  // The label of a category or sub-category key in the player's language.
  static std::string TabLabel(const std::string& key);
};

}  // namespace game
