// Ties the saved interior sets to the interior shop: opens the name input and the buy list, and
// forwards the set list's rebuild and scroll steps.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/interior/InteriorBuyList.h"

namespace game {

class CustomInteriorInputName;
class InteriorShopController;

class SaveCustomInteriorController : public engine::Cloneable<SaveCustomInteriorController> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;
  void Start() override;

  void Active_InputField(std::function<void(const std::string&)> rename);
  void Open_BuyList(InteriorBuyList::CanInteriorImmeidately_Func callback);
  // Remember the scroll, rebuild the set list, scroll back.
  void Rebuild_SetList();

  engine::Ref<InteriorShopController> m_interiorShopController;
  engine::Ref<CustomInteriorInputName> m_inputUI;

 private:
  void Find();
};

}  // namespace game
