// One line of the interior buy list: the item's picture, name, description, price and a check mark
// saying whether it is bought.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "game/core/Item.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class InteriorBuyList;
class Item_Interior;

class Item_BuyListSlot : public engine::Cloneable<Item_BuyListSlot, Item> {
 public:
  // The slot template under parent: a tap area with "Image", "Title", "Content", "MoneyIcon",
  // "Money" and the check box "Check" (off).
  static Item_BuyListSlot* Layout(engine::GameObject* parent, const std::string& name);

  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;
  // Switches the mark over; a new slot starts unmarked, so this marks it.
  void Init();
  bool Init(const Item_Interior* item);
  bool Init(int itemCode);
  void SetUI(const ItemManager::ItemInfo& info);
  // A tap on the slot switches its mark; with choose-all on, every other slot stays marked.
  void OnClick();
  // The check box changed: the totals follow the mark.
  void OnToggle();
  // Sets the mark and the check box together; the check box tells the totals.
  void Set_Check(bool on);
  bool IsCheck() const { return m_isCheck; }

  engine::Ref<InteriorBuyList> m_interiorBuyList;
  engine::Ref<engine::Image> m_itemImage;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_contentText;
  engine::Ref<engine::Image> m_moneyIcon;
  engine::Ref<engine::Text> m_moneyText;
  engine::Ref<engine::Toggle> m_checkBox;

 private:
  InteriorBuyList* List();
  bool m_isCheck = false;
};

}  // namespace game
