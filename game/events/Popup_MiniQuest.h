// The mini-quest popup of a running theme: its title and description, the two theme items and the
// teas they make, the goal shared by all players, the quests with their claims, the rewards, a
// package offer, and over it the day's result, the last theme's result, the goal's info and the
// tea list.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/events/Database_MiniQuest.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class MiniQuest_DrinkList;
class MiniQuest_ItemList;
class MiniQuest_PrevResultPopup;
class MiniQuest_QuestList;
class MiniQuest_ResultPopup;
class MiniQuest_RewardItemSlot;
class MiniQuest_ThemeItemSlot;
class MiniQuest_WarningPopup;

class Popup_MiniQuest : public engine::Component {
 public:
  // The popup under parent, hidden.
  static Popup_MiniQuest* Layout(engine::GameObject* parent);

  void Initialize(const Database_MiniQuest::ThemeData* theme);
  bool TrySet_PrevEventPopup();
  void Refresh_GetButton();
  void OnClick_Gauge();
  void OnClick_Package();
  void OnClick_ReciveButton() {}
  void Disable_Popup();
  void Send_TeaValue();
  void Refresh_Count();
  void Initialize_Pack();
  void Set_ItemList();
  void Set_GoalSlider();
  void Update_TotalCount(const std::string& key, int count, int goal);
  void Set_PrevEventPopup();
  void Buy();
  void Display_Drink(const std::string& themeItem);
  void Disable_Drink();
  void Set_TimeText(double seconds);
  void Update() override;
  // The first shown layer hidden, or the popup itself; true when something was hidden.
  bool Back();
  // "n%" of the shown total over the goal, at most "100%".
  static std::string Percent(int total, int goal);

  const Database_MiniQuest::ThemeData* m_themeData = nullptr;
  Database_MiniQuest::ThemeData m_themeCopy;
  engine::Ref<engine::GameObject> m_base;
  engine::Ref<engine::Text> m_title, m_context, m_context_subcontext, m_timeText, m_teaCountText;
  engine::Ref<engine::Image> m_ribbonImage;
  std::vector<engine::Ref<MiniQuest_ThemeItemSlot>> m_themeItemSlots;
  engine::Ref<MiniQuest_DrinkList> m_drinkList;
  engine::Ref<MiniQuest_QuestList> m_questList;
  // The reward list: its title, the parent of its cells and the cells of this opening.
  engine::Ref<engine::Text> m_itemListTitle;
  engine::Ref<engine::GameObject> m_itemListRoot;
  std::vector<engine::Ref<MiniQuest_RewardItemSlot>> m_itemCells;
  engine::Ref<engine::GameObject> m_packParent;
  engine::Ref<engine::Image> m_packImage;
  std::string m_packageCode;
  engine::Ref<engine::GameObject> m_sliderObject;
  engine::Ref<engine::Slider> m_slider_total;
  engine::Ref<engine::Image> m_sliderFill;
  engine::Ref<engine::Text> m_totalCount_percent, m_totalCount;
  engine::Ref<engine::Image> m_itemImage_total;
  engine::Ref<engine::GameObject> m_stamp;
  int m_teaCount = 0;
  int m_serverCount = 0;
  int m_goalCount = 0;
  engine::Ref<MiniQuest_ResultPopup> m_resultPopup;
  engine::Ref<MiniQuest_PrevResultPopup> m_prevResult;
  engine::Ref<MiniQuest_WarningPopup> m_warning;
};

}  // namespace game
