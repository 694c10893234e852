// The filter of the interior item list: everything, owned, not owned, not for sale, and one entry per
// past or current season (from the season vote table) that lists that season's items.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/store/ButtonFilter.h"
#include "game/store/ShopScroll.h"

namespace engine {
class GameObject;
}

namespace game {

class ButtonFilter_Interior_Menu;

class ButtonFilter_Interior : public engine::Cloneable<ButtonFilter_Interior, ButtonFilter> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;
  // The base's step, then the season entries; the season button only while there are some.
  void OnEnable() override;
  void InitFilter() override;
  // Each clears the toggles, then lists the current shop list by its filter.
  void Button_Everything() override;
  void Button_SomethingHave() override;
  void Button_SomethingHavent() override;
  void Button_SomethingUnSale() override;
  // Every toggle of the four choices and of the season entries off.
  void Set_ToggleClear();
  // Once per panel: one entry per row of the season vote table whose code is a season ("SP_2...") not
  // later than the current one.
  void Set_Menus();
  const std::vector<engine::Ref<ButtonFilter_Interior_Menu>>& Menus() const { return m_menus; }

  engine::Ref<engine::GameObject> m_menuObj;
  engine::Ref<engine::GameObject> m_menuObjroot;
  // Opens the box of season entries; hidden while there are none.
  engine::Ref<engine::GameObject> m_seasonButton;

 private:
  void Apply(ShopScroll::FILTER filter);
  std::vector<engine::Ref<ButtonFilter_Interior_Menu>> m_menus;
};

}  // namespace game
