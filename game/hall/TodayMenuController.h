// Today's menu: the tea the player features for ten minutes, kept under the general key "TodayMenu"
// with its end time, counted down on the hall clock and ended with a toast.
#pragma once
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"
#include "game/story/ItemPopupUI.h"

namespace game {

class UI_TodayMenu_Title;

class TodayMenuController : public Singleton<TodayMenuController> {
 public:
  static constexpr const char* kTypeName = "TodayMenuController";
  static constexpr const char* m_saveKey = "TodayMenu";
  static constexpr float m_time = 600.0f;

  void Start() override;
  void Update() override;

  // Stores "code/end time", sets the menu and its remaining seconds; (0, 0) clears the menu.
  void Save_Menu(int itemCode, float seconds);
  // Reads the stored menu; a malformed, expired or unknown one reads as no menu.
  void Get_Data();
  // False while a menu runs whose recipe needs the item (by code or by its sub-info).
  bool Can_Remove(int itemCode);
  const std::map<int, ItemPopupUI::RecipeData>& Get_Dict();
  void Load_JsonData();

  int MENU() const { return m_menuCode; }
  float TIME() const { return m_remainTime; }

  std::map<int, ItemPopupUI::RecipeData> m_recipeDic;
  // The recipe codes in table order, each once: the order the popup lists them in.
  std::vector<int> m_recipeOrder;
  // The title area's sign; it registers itself when it wakes.
  engine::Ref<UI_TodayMenu_Title> m_titleUI;
  int m_menuCode = 0;
  float m_remainTime = 0.0f;
  bool m_isFirst = false;
};

}  // namespace game
