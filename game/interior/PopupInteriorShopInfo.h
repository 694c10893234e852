// The panel above the wall, table and coaster pickers: the item in focus with its name, description,
// price and, while it is not owned, a button that buys it; once owned the button makes it the hall's.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;

class PopupInteriorShopInfo : public engine::Cloneable<PopupInteriorShopInfo> {
 public:
  // The panel on go: "Title", "Info", "MoneyIcon", "Money" and the button "Button".
  static PopupInteriorShopInfo* Layout(engine::GameObject* go);

  void RemapReferences(const engine::CloneMap& map) override;
  void Start() override;
  // Shows the item; none changes nothing.
  void DisplayItemInfo(ItemManager::ItemInfo* info);
  // Buys the shown item for hearts or dollars, or makes an owned one the confirmed design.
  void OnClick_Button();
  void Reset() { DisplayItemInfo(m_item); }
  ItemManager::ItemInfo* Item() const { return m_item; }

  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_itemInfo;
  engine::Ref<engine::Image> m_moneyTypeImage;
  engine::Ref<engine::Text> m_moneyText;
  engine::Ref<engine::Text> m_buttonText;
  engine::Ref<ButtonPopup> m_button;
  // Redraws the pickers of the shop the panel sits in after its button.
  std::function<void()> m_redrawShop;

 private:
  ItemManager::ItemInfo* m_item = nullptr;
};

}  // namespace game
