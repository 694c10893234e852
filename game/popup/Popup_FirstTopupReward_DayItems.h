// One day panel of the first top-up reward popup: its label, claimed and claimable marks and the
// day's reward slots.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Item_UI;
class Popup_FirstTopupReward;

class Popup_FirstTopupReward_DayItems : public engine::Component {
 public:
  static constexpr const char* m_packVariableName = "TopUpReward_day";

  static Popup_FirstTopupReward_DayItems* Layout(engine::GameObject* parent, const std::string& name);

  void Init(int num);
  // The row's lines under its label: what the day gives, and whether its gift is sent, can be taken
  // now, or opens later (recordedDays days are recorded since the first top-up; 0 before it).
  void Set_StateText(int recordedDays, bool bought);
  void Set_ItemList();
  void OnClick_Day();
  void OnClick_Item(int itemCode);
  // The day's package pairs that make a reward: (item code, count), skipping the day item itself,
  // unknown names and counts below 1.
  std::vector<std::pair<int, int>> Rewards() const;
  bool IsClaimed() const;

  engine::Ref<engine::Text> m_dayText;
  engine::Ref<engine::Text> m_giftText;
  engine::Ref<engine::Text> m_stateText;
  engine::Ref<engine::GameObject> m_completeObj;
  engine::Ref<engine::GameObject> m_canReciveObj;
  engine::Ref<Item_UI> m_itemTemplate;
  std::vector<engine::Ref<engine::GameObject>> m_items;
  engine::Ref<Popup_FirstTopupReward> m_parent;
  int m_num = 0;
  std::string m_itemName;
  bool m_itemsMade = false;
};

}  // namespace game
