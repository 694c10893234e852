// Stand-in until the main screen is built; then rewritten: the main screen and its widgets.
// Until then: the main screen's buttons and sub-screens that the registry, the back key and the story mode
// show or hide.
#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"
#include "game/hall/AreaManager.h"

namespace game {

class ItemData;
class Item_InventorySlot;

class UI_Main : public engine::Component {
 public:
  // Shows (true) or hides the inventory, the special-shop button and the book button.
  void Set_StoryMode_UI(bool on);
  // Hide the book, the option screen and the adventure screen.
  void TurnOff_Note();
  void TurnOff_Option();
  void TurnOff_Adventure();
  // Shows or hides the money panel (first flag) and the option, achievement, camera and
  // season-pass buttons (second flag); recorded in the two flags until those are laid out.
  void Set_MainUI(bool money, bool others) {
    m_isMoneyShown = money;
    m_isButtonsShown = others;
  }
  bool m_isMoneyShown = true;
  bool m_isButtonsShown = true;

  // A floating amount (Dollar in hundredths) at the display of that currency, the Dollar display
  // for "Dollar" and the Heart display otherwise; each is also recorded ("currency amount").
  void Instantiate_Toast(const std::string& currency, int amount);
  // The decoration's move when the view changes area: 1 "go_right", 2 "go_left", else "idle";
  // recorded until the decoration is built.
  void MainDeco_Move(int mode);
  // Shows or hides the serving tray panel.
  void Set_InventoryActive(bool active);
  // The tray's operations, forwarded to the tray of this screen. ItemSlotSelect_End empties the
  // selected slot, as Inventory_Select_Empty does.
  bool Inventory_Add(const ItemData& item, ItemManager::CATEGORY category);
  bool Inventory_Full();
  void Inventory_Select_Empty();
  void ItemSlotSelect_End();
  std::optional<int> Get_InventorySelect();
  Item_InventorySlot* Get_ItemSlotSelect();

  // A heads-up widget with the image that leads to the area, and a story widget for a chapter;
  // recorded until the widgets are built.
  void Init_EventWidget(const std::string& image, AreaManager::Area_Flag area, bool saving, const std::string& colour);
  void Init_StoryWidget(const std::string& chapter);
  // A quest widget for the code and its owner; recorded until the widgets are built.
  void Init_QuestWidget(const std::string& code, const std::string& owner);

  // The book, the adventure, yarn-bowl and option screens.
  engine::Ref<engine::GameObject> m_noteUI;
  engine::Ref<engine::GameObject> m_adventureUI;
  engine::Ref<engine::GameObject> m_yarnbowlUI;
  engine::Ref<engine::GameObject> m_optionUI;
  // The special-shop and book buttons each carry a NewIcon among their children.
  engine::Ref<engine::GameObject> m_btnSpecial;
  engine::Ref<engine::GameObject> m_btnNote;
  engine::Ref<engine::GameObject> m_btnAchive;
  engine::Ref<engine::GameObject> m_inventory;
  bool m_canOpenInterior = true;
};

}  // namespace game
