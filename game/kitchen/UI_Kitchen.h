// The kitchen screen: the cup panel and its cooking button, which turns the filled cup into a tea
// on the tray, the wash and the name switch; it forwards cup requests to the panel.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"
#include "game/kitchen/Area_Kitchen.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Item_DisplaySlot;
class Kitchen_Manufactory;

class UI_Kitchen : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

  void OnButtonCooking();
  // The relocate switch: the displays' relocate mode on or off, the tray hidden while it is on.
  void Set_RelocateMode();
  bool DisplaySlot_Clicked(Item_DisplaySlot* slot);
  bool DisplaySlot_Clicked(ItemManager::ItemInfo* info);
  bool Manufactory_Contain(int itemCode) const;
  void Initialize_Recipe(const Area_Kitchen::RecipeMap& recipes);
  void Reset_Manufactort();
  // The cup panel's one-time set-up; the kitchen area runs it when it starts.
  void Setup_Manufactory();
  void Instantiate_Toast(const std::string& type, int amount);
  void OnClick_TextButton();
  void Set_Texts();
  // The ice machine's two looks; the machine itself is built with the rest of the screen.
  void Refrigerator_On();
  void Refrigerator_Off();

  bool DisplayText() const { return m_isDisplayText; }
  bool Manufactory_Active() const;

  engine::Ref<Kitchen_Manufactory> m_kitchen_Manufactory;
  engine::Ref<engine::GameObject> m_refrigerator_Off;
  engine::Ref<engine::GameObject> m_refrigerator_On;
  engine::Ref<engine::Text> m_washingText;
  engine::Ref<engine::Text> m_cookingButtonText;
  // The sink hint, switched on when the tray is full.
  engine::Ref<engine::GameObject> m_wash;
  bool m_isDisplayText = true;
};

}  // namespace game
