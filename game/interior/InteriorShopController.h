// The shops at the bottom of the edit mode: it shows one at a time (the interior item list, with its
// filter row), remembers which, and opens the buy list for the store and the saved-set screens.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/interior/InteriorBuyList.h"

namespace engine {
class GameObject;
}

namespace game {

class RecycleShopScroll_Interior;

class InteriorShopController : public engine::Cloneable<InteriorShopController> {
 public:
  enum class TYPE { item = 0, package = 1, coaster = 2 };

  // The hidden shop frame at the bottom of the edit-mode panel; the buy list is the screen's.
  static InteriorShopController* Layout(engine::GameObject* panel, InteriorBuyList* buyList);

  void RemapReferences(const engine::CloneMap& map) override;
  void Start() override;

  // Fills the item list once the store's tables are there.
  void Init_Controller();
  // The item shop, as the store opens it.
  void Open_InteriorShop();
  void Open_InteriorItemShop();
  void Close();
  void Close_All();
  engine::GameObject* Get_CurrentActiveShop() const;
  bool IsActive() const;
  TYPE Get_Type() const { return m_type; }
  void Open_BuyList(InteriorBuyList::CanInteriorImmeidately_Func callback);

  engine::Ref<engine::GameObject> m_filterButtonObject;
  engine::Ref<engine::GameObject> m_scrollShopParent;
  engine::Ref<RecycleShopScroll_Interior> m_interiorItemShop;
  engine::Ref<InteriorBuyList> m_buyList;
  TYPE m_type = TYPE::item;
};

}  // namespace game
