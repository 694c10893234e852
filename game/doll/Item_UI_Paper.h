// A pattern in an older-kind doll list: the count held, or, with none, a greyed pattern and an add icon
// that leads to the shops selling it.
#pragma once
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"
#include "game/widgets/Item_UI.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Item_UI_Paper : public engine::Cloneable<Item_UI_Paper, Item_UI> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;

  using Item_UI::Initialize;
  // Always true.
  bool Initialize(int itemCode, SelectScroll* scroll) override;
  // Bound to the add icon: each shop type of the item but "special" opens on its category.
  void OnClick_Add();
  // Every shop type of the item but "special", in the catalogue's order, opens on the item's category.
  static void OpenShops(const ItemManager::ItemInfo* item);
  bool CanSelect() const { return m_canSelect; }

  engine::Ref<engine::GameObject> m_addIcon;
  bool m_canSelect = false;
};

}  // namespace game
