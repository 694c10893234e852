// The detail popup of an interior package: its items with what is free to place against what the
// package needs, the price of what the player still lacks, and buying it all at once (for dollars and
// hearts, or for real money when the store sells the package).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
class InteriorSetPopup;
class Item_Store;
struct InteriorPackageData;

class InteriorSetPopupUI : public engine::Cloneable<InteriorSetPopupUI> {
 public:
  static InteriorSetPopupUI* Layout(engine::GameObject* frame);

  void RemapReferences(const engine::CloneMap& map) override;
  // Binds the buttons the layout made (after it set them).
  void Start() override;

  void Init_InteriorPackageData(const std::string& name);
  // Binds the item slots again and redoes the prices and the count; the package list follows.
  void Refresh();
  int Get_Price(const std::string& priceType) const;
  int Get_CantBuyCount(int itemCode, int itemCount) const;
  // The price of what the player lacks: (copies - copies that cannot be held) x unit price, for the
  // items priced at least 1 in exactly that currency.
  static int Price(const InteriorPackageData& package, const std::string& priceType);
  // Items owned in at least the package's number, against its distinct items.
  static int HaveCount(const InteriorPackageData& package);
  void OnClick_Back();
  void OnClick_AllBuy();
  // Pays the two prices and grants the package; short of either, says so and opens the currency shop.
  void AllBuy();

  const InteriorPackageData* Package() const { return m_interiorPackageData; }
  int HeartCost() const { return m_heartCost; }
  int DollarCost() const { return m_dollarCost; }

  InteriorSetPopup* m_popupParent = nullptr;
  const InteriorPackageData* m_interiorPackageData = nullptr;
  engine::Ref<engine::Image> m_thumbnailImage;
  engine::Ref<engine::Text> m_warningText;
  engine::Ref<engine::Text> m_countText;
  engine::Ref<engine::Text> m_nameText;
  engine::Ref<engine::Text> m_allBuyText;
  engine::Ref<engine::GameObject> m_dollarMoneyBase;
  engine::Ref<engine::GameObject> m_heartMoneyBase;
  engine::Ref<engine::GameObject> m_itemRoot;
  engine::Ref<engine::GameObject> m_itemObject;
  engine::Ref<ButtonPopup> m_allBuyButton;
  engine::Ref<ButtonPopup> m_backButton;
  std::vector<engine::Ref<Item_Store>> m_itemObjectList;
  int32_t m_heartCost = 0;
  int32_t m_dollarCost = 0;

 private:
  void Price_Displays();
  void Count_Text();
  void Bind_Items();
};

}  // namespace game
