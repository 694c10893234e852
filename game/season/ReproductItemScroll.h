// One part of a re-release package on the sale screen (tea, doll or interior): its ribbon, the list of its
// contents, its store price and its buy button, which warns first about contents already held.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/season/ReproductManager.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ButtonPopup;
class ReproductItemSlot;

class ReproductItemScroll : public engine::Component {
 public:
  using SlotFactory = std::function<ReproductItemSlot*(engine::Transform* root)>;

  void Set_ScrollInfo(int itemCode, const std::string& iconName, const std::string& title, const std::string& colorCode,
                      const ReproductManager::Contents& contents);
  void Init_ScrollItems(const ReproductManager::Contents& contents);
  void Clear_Slot();
  void Refresh();
  void OnClick_Buy();
  void Buy_Product_includePopup();
  void Buy_Product();
  bool IsItemHere() const { return false; }

  int m_itemCode = 0;
  ReproductManager::Contents m_itemDict;
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_ribbonText;
  SlotFactory m_itemSlot;
  std::vector<engine::Ref<ReproductItemSlot>> m_itemSlotList;
  engine::Transform* m_root = nullptr;
  engine::Ref<engine::Text> m_costText;
  engine::Ref<ButtonPopup> m_button;
  engine::Ref<engine::Image> m_buttonIcon;
  engine::Ref<engine::Text> m_teaWarning;

 private:
  std::string VariableName() const;
  void Confirm();
};

}  // namespace game
