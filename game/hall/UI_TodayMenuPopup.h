// The today's-menu popup: lists the discovered teas by category and makes the chosen one today's
// menu for one "item_todaymenu".
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/widgets/IRecycleScrollRectDataProvider.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
class RecycleScrollRect;
class UI_TodayMenu_CategoryButton;

class UI_TodayMenuPopup : public engine::Component, public IRecycleScrollRectDataProvider {
 public:
  // The selection that stands for "no tea".
  static constexpr int kNoTea = -10;
  static constexpr const char* kTicket = "item_todaymenu";

  // The popup under parent, named "TodayMenuPopup", hidden: title, tea panel, category tabs "all",
  // "Hot", "Ice", "Season", the tea list, the ticket count, the no-tea, confirm, how-to and close
  // buttons, and the how-to page.
  static UI_TodayMenuPopup* Layout(engine::GameObject* parent);

  void OnEnable() override;
  // The back key closes the how-to page first, then the popup.
  void Update() override;

  // Opens the popup on the running menu's tea (0 for none).
  void Init_TodayMenu(int menuCode);
  // Fills the list with the discovered teas of the category ("Hot", "Ice", "Season"; anything
  // else lists all).
  void Make_List(const std::string& category);
  void Change_Category(const std::string& category);
  void Select_Menu(int itemCode);
  void OnClick_NonTea();
  void OnClick_Confirm();
  // Makes the selection today's menu for 600 seconds and spends one ticket.
  void Select_Comfirm();
  // Clears today's menu and hides the popup.
  void Set_Empty();
  void GoToStore();
  void Refresh_ItemCount();
  // False for the event and special teas that cannot be featured.
  static bool CanTodayMenu(int itemCode);
  void AddItem(int itemCode, bool canOrder);
  int GetCellCount() override;
  void SetCell(engine::RectTransform* cell, int index) override;
  void RefreshSlot();
  void Clear() { RefreshSlot(); }
  void Reset_Select();
  void OnClick_Howto();
  void OnClick_Close();
  // False while the how-to page shows; otherwise whether the popup is hidden.
  bool IsTurnOff_UI() const;
  void Set_ReItem() {}

  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_teaName;
  engine::Ref<engine::Image> m_teaImage;
  engine::Ref<engine::Text> m_itemCount;
  engine::Ref<ButtonPopup> m_button;
  engine::Ref<RecycleScrollRect> m_scrollRect;
  std::vector<std::pair<int, bool>> m_itemCodes;
  std::vector<engine::Ref<UI_TodayMenu_CategoryButton>> m_buttons;
  engine::Ref<engine::GameObject> m_howto;
  int m_menuCode = 0;
  int m_selectMenuCode = 0;
  // The style last given to the confirm button ("button_null", "button_green").
  std::string m_buttonStyle;

 private:
  // The tea panel: the grandparent of the name label.
  engine::GameObject* TeaPanel() const;
  void ShowTea(int itemCode);
  void RefreshTitle();
  std::string m_buttonText;
};

}  // namespace game
