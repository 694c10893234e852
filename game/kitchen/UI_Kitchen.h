// The kitchen screen: the shelf and refrigerator buttons that switch the displays and sell the next
// shelf, the cup panel with its cooking button, the name and relocate switches, the clear-display,
// how-to and wash buttons, and the ice machine; it forwards cup requests to the panel.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"
#include "game/kitchen/Area_Kitchen.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ButtonRelocate;
class ButtonShelf;
class Item_DisplaySlot;
class Kitchen_DecoBook;
class Kitchen_Manufactory;
class UI_Kitchen_Refrigerator;

class UI_Kitchen : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

  // ---- shelf and refrigerator buttons ----
  // Recounts the shelves and refrigerators, applies the button rule and gives the relocate switch
  // its off look (the mode itself stays).
  void ShelfButtonReset();
  void CreateAndInit_Button();
  // A shelf or refrigerator button's tap (number m shows display m - 1); a disabled one offers the
  // next shelf or refrigerator for sale.
  void Change_Display(int number);
  // Pays for the offer in m_itemName and grants it.
  void Buy_Item();

  // ---- cup panel ----
  void OnButtonCooking();
  bool DisplaySlot_Clicked(Item_DisplaySlot* slot);
  bool DisplaySlot_Clicked(ItemManager::ItemInfo* info);
  bool Manufactory_Contain(int itemCode) const;
  void Initialize_Recipe(const Area_Kitchen::RecipeMap& recipes);
  void Reset_Manufactort();
  // The cup panel's one-time set-up; the kitchen area runs it when it starts.
  void Setup_Manufactory();
  void Instantiate_Toast(const std::string& type, int amount);

  // ---- switches and buttons ----
  // The relocate switch: toggles the displays' relocate mode and the buttons that belong to it.
  void Set_RelocateMode();
  void OnClick_TextButton();
  // Shows the name switch's state and passes it to the displays.
  void Set_Texts();
  void OnClick_HowTo();
  void OnClick_Reset();
  // Plays a clip on the screen's sound source.
  void Play_Sound(const std::string& clip);

  // ---- ice machine ----
  // The compact state: the buy button while not owned, else the status widget.
  void Refrigerator_On();
  // The dispenser, only when the machine is owned.
  void Refrigerator_Off();
  void Change_ConditionIcon(int durability);
  // After the shop bought or removed the machine: synchronise, compact state, recipes rebuilt.
  void Set_Ice();
  // Synchronises the dispenser with the machine's endurance.
  void Init_IceGauge();
  void OnClick_AddIcon();
  void Buy_Refrigerator();
  void OnClick_Refrigerator_Off();
  void OnClick_Refrigerator_On() {}
  // The displays' in-use marks were cleared: the ice is no longer in use either.
  void Reset_IceUsed();
  static bool Ice_Owned();

  bool DisplayText() const { return m_isDisplayText; }
  bool Manufactory_Active() const;
  engine::GameObject* AddIce();

  engine::Ref<Kitchen_Manufactory> m_kitchen_Manufactory;
  engine::Ref<engine::GameObject> m_refrigerator_Off;
  engine::Ref<engine::GameObject> m_refrigerator_On;
  engine::Ref<engine::Text> m_washingText;
  engine::Ref<engine::Text> m_cookingButtonText;
  // The sink hint, switched on when the tray is full.
  engine::Ref<engine::GameObject> m_wash;
  engine::Ref<engine::GameObject> m_textButton;
  engine::Ref<engine::GameObject> m_howtoBtn;
  engine::Ref<ButtonShelf> m_btnRefregiator;
  engine::Ref<ButtonShelf> m_btnShelf;
  std::vector<engine::Ref<ButtonShelf>> m_shelfList;
  engine::Ref<ButtonRelocate> m_btnRelocate;
  bool m_isDisplayText = true;
  engine::Ref<engine::Slider> m_displaySlider;
  engine::Ref<engine::GameObject> m_onText;
  engine::Ref<engine::GameObject> m_addIce;
  int m_useTeaSlotNum = 1;
  int m_useRefrigiatorSlotNum = 0;
  int m_maxTeaSlotNum = 0;
  int m_maxRefrigiatorSlotNum = 0;
  bool m_isInit_Tea = false;
  bool m_isInit_Refrigiator = false;
  engine::Ref<engine::Button> m_resetButton;
  std::string m_itemName;
  int m_currentShelfNum = 0;
  engine::Ref<Kitchen_DecoBook> m_book;
  engine::Ref<engine::GameObject> m_washButton;
  bool m_isActiveManufactory = false;
  engine::Ref<engine::GameObject> m_sound;
  engine::Ref<UI_Kitchen_Refrigerator> m_refrigerator;

 private:
  void Count_Slots();
  void Place_Button(ButtonShelf* button, int number);
  ButtonShelf* Button_Of(int number, int* position);
  // Pays price of the currency; false (with the toast and the shop) when there is too little.
  bool Pay(bool dollar, int price);
  bool m_started = false;
};

}  // namespace game
