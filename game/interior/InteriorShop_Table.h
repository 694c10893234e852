// The wall, table and coaster shop of the edit mode: three pickers whose centred item the hall shows
// at once, under the info panel that names it, prices it and buys it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class ButtonInteriorHandle;
class PopupInteriorShopInfo;
class SelectScroll_Shop2;

class InteriorShop_Table : public engine::Cloneable<InteriorShop_Table> {
 public:
  // The hidden shop under parent: the info panel "Info", the pickers "Wall", "Table" and "Coaster" and
  // the handle back to the item shop.
  static InteriorShop_Table* Layout(engine::GameObject* parent);

  void RemapReferences(const engine::CloneMap& map) override;
  // Shows the shop, fills the pickers on the current designs and names the table in the info panel.
  void Init_Shop();
  // Redraws the table, coaster and wall pickers.
  void ResetDatas();
  // The codes of a picker: the store's rows of that category the shop's rule lists, each once.
  static std::vector<int> Get_DisplayItemList(const std::string& category);
  static bool CanDisplay_Interior(int itemCode);
  void Set_Scrolls();
  void OnClikc_Confirm() {}
  // The wall, table and coaster being previewed that the player does not own, coaster first: each is
  // put back to the kept design (with "toast_0239"); owned previews become the kept ones.
  static std::vector<int> Get_BuyList();

  engine::Ref<SelectScroll_Shop2> m_wallShop;
  engine::Ref<SelectScroll_Shop2> m_tableShop;
  engine::Ref<SelectScroll_Shop2> m_coasterShop;
  engine::Ref<PopupInteriorShopInfo> m_info;
  engine::Ref<ButtonInteriorHandle> m_handle;

  // Each picker jumps, without gliding, to the design the hall shows.
  void Jump_ToCurrent();
};

}  // namespace game
