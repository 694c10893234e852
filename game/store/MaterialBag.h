// Stand-in until the store is built; then deleted: the shop's bag takes its place.
// Until then: an overlay listing the kitchen materials and cups, where a tap buys one when not yet bought and
// puts it on the display slot the bag was opened for.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class MaterialBag : public engine::Component {
 public:
  static constexpr const char* kName = "MaterialBag";

  // The bag under the UIManager's object, laid out there on first use.
  static MaterialBag* Find();
  // Builds the hidden overlay "MaterialBag" with "Panel/Title", "Panel/BtnClose" and the list
  // "Panel/Scroll/Viewport/Content", whose rows are made when the bag first opens.
  static MaterialBag* Layout(engine::GameObject* parent);
  // What the bag offers, in catalogue order: the tea materials but the saucers and the one-offs
  // (ItemMaxCount above 0), and the cups; of both only those owned or sold for a price.
  static std::vector<ItemManager::ItemInfo*> Materials();

  // Shows the bag for StoreManager's remembered slot, every row labelled afresh.
  void Open();
  // Hides the bag and gives the displays their add buttons back.
  void Close();
  bool IsOpen() const;
  // A tap on a material's row. Buys it when not bought (toast "toast_0001" without the money), then
  // places it on the remembered slot of the shown display and closes; false when nothing was placed.
  bool Pick(ItemManager::ItemInfo* info);
  // The row of a material, "Item_<VariableName>"; null before the rows are made or for another item.
  engine::Button* Row(const std::string& variableName) const;

  static constexpr const char* kDuplicateToast = "toast_0285";

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_closeText;
  engine::Ref<engine::GameObject> m_content;

 private:
  struct RowRef {
    ItemManager::ItemInfo* info = nullptr;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;
  };
  void Make_Rows();
  void Refresh_Rows();
  // Takes the price and gives one; false (with the toast) when the money is short.
  bool Buy(ItemManager::ItemInfo* info);

  std::vector<RowRef> m_rows;
};

}  // namespace game
