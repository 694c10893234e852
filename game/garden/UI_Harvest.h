// The harvest garden's screen: the four shelf tabs with their locks and purchase, the picker that fills
// a pot place (pot, dirt, seed) or a drying tray, the lamp panel of the two growth buffs with their
// gauges, the how-to page and the way to the adventures.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/garden/Area_Harvest.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class ButtonShelf;
class Harvest_Slot;
class SelectScroll_Harvest;
class SoundResource;
class TutorialManager;
class UI_HarvestBuffButton;
class UI_Harvest_Section;
class UI_Harvest_Slot;

class UI_Harvest : public engine::Cloneable<UI_Harvest> {
 public:
  static constexpr int m_iSectionCount = 2;
  // Where the picker opens when the pot place gives no point of its own (screen point).
  static constexpr engine::Vector3 kPickerPoint{540.0f, 760.0f, 0.0f};

  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Once, when the garden is set up: the item lists and the area found.
  void Initialize();
  // Which tabs are open: the first always, the next two by the expansions owned, the rack by "item_dry".
  void ShelfButtonReset();
  // A tab tap after the area's own: an open tab shows its shelf, a locked one offers its purchase.
  void Change_Section(Area_Harvest::Section section);
  // Buys the offered shelf item (m_itemName) for its currency-shop price, then opens its tab.
  void Buy_Item();
  // The pot place or tray at that index asks to be filled; the picker opens at the point.
  void Select_Item(int index, engine::Vector3 position);
  // The older entry of a tapped pot place; its mode comes from the slot itself.
  void Open_Picker(int slotPosition, Area_Harvest::Mode mode);
  void Set_Select(engine::Vector3 position);
  // True when the player owns at least one of the items.
  static bool CanDrySelect(const std::vector<int>& codes);
  void Reset_Item(int index);
  // The slot being filled is done: the other slot views show their buttons again.
  void Select_Over();
  // Gives the section view of that index (0 plant, 1 drying rack) its slots.
  void Set_Slot(int sectionIndex, const std::vector<engine::Ref<Harvest_Slot>>& slots);
  int Get_Slot_Condition(int index);
  // The picker's answer: the chosen code, or -1 when it closed without one.
  virtual void Select_End(int itemCode);
  // Whether the picked item may go into the slot being filled (a seed must suit its pot).
  bool CanPlace(int itemCode);
  void Set_LampState();
  void Set_Battery_timer(float seconds);
  void Set_Battery_suppl(float seconds);
  void Active_Adventure();
  // An adventure is over: the adventure button's NEW badge lights until the button is next pressed.
  void TurnOn_AdventureNew();
  void Reset_Buttons();
  // Waits for the frame's end, then opens the picker again on what the slot takes next.
  engine::Routine Set_Select_Again();

  void OnClick_HowTo();
  void OnClick_BuffButton();
  void OnClick_Supplement();
  void OnClick_Lamp();
  void OnClick_RightBox();
  void Buff();
  void Buy_BuffItem();
  void Supplement();
  void Buy_SuppItem();

  engine::Ref<Area_Harvest> m_harvest;
  engine::Ref<SelectScroll_Harvest> m_select;
  engine::Ref<engine::GameObject> m_adventureButton;
  engine::Ref<engine::GameObject> m_buffButtons;
  engine::Ref<engine::GameObject> m_rightBox;
  engine::Ref<engine::GameObject> m_lampEffect;
  engine::Ref<engine::GameObject> m_effect;
  engine::Ref<engine::Image> m_timerBattery;
  engine::Ref<engine::Image> m_supplBattery;
  std::vector<engine::Ref<ButtonShelf>> m_btnShelfs;
  std::vector<engine::Ref<UI_HarvestBuffButton>> m_buffButtonList;
  engine::Ref<SoundResource> m_sound;
  // [0] the plant shelf's slot views, [1] the drying rack's.
  std::vector<engine::Ref<UI_Harvest_Section>> m_sections;

  std::vector<int> m_iItemList;
  std::vector<int> m_listPotItem;
  std::vector<int> m_listDirtItem;
  std::vector<int> m_listSeedItem;
  std::vector<int> m_listDryItem;
  int m_iClickIndex = -1;
  // The shelf item offered for purchase.
  std::string m_itemName;

 private:
  void Build();
  Area_Harvest* Harvest();
  Harvest_Slot* ClickedSlot();
  // The slot views shown with the shelf on screen.
  void Show_Sections();
  UI_Harvest_Section* ShownSection();
  // The view of the slot being filled, if the shown section has one.
  UI_Harvest_Slot* ClickedView();
  // The slot being filled hides the other slots' buttons while the picker is up.
  void Start_SlotSelect();
  void End_SlotSelect();
  int m_iPickerSlot = -1;
  Area_Harvest::Mode ClickedMode();
  void OpenShopAt(const char* variableName);
  // One held buff item goes into its buff; without one a toast says so and the shop opens on it.
  void UseBuff(const char* variableName, const char* missingToast, bool (Area_Harvest::*add)(),
               void (TutorialManager::*tutorialStep)());
  engine::Vector3 m_pickerPoint = kPickerPoint;
  bool m_isInitialized = false;
};

}  // namespace game
