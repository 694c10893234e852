// One reward cell of the season pass ladder (a free or a paid stage, or the repeating last reward):
// what it shows and what a tap on it does.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class SeasonPassItem : public engine::Component {
 public:
  static SeasonPassItem* Layout(engine::GameObject* parent, const std::string& name, bool pay);

  // The cell's reward (0 for none), its count, its stage and its state as the ladder sees it.
  void Init_PassItem(const std::vector<int>& itemCodes, int count, int stage, bool reached, bool claimable, bool locked,
                     bool lastItem);
  void Refresh(bool reached, bool claimable, bool locked);
  // Grants the reward when it can be claimed; with popups, explains why not otherwise. True when granted.
  bool Try_TakeItem(bool showPopups);
  void OnClick_Receive() { Try_TakeItem(true); }
  // The pass offer from a locked cell.
  static void Buy();
  static void Buy_SeasonPass();

  // Runs after every grant (the popup redraws itself).
  std::function<void()> m_onTaken;

  std::vector<int> m_itemCodes;
  int m_stageNum = 0;
  int m_itemCount = 0;
  bool m_isPay = false;
  bool m_isLastItem = false;
  bool m_isActive = false;
  bool m_canRecive = false;
  bool m_locked = false;

  engine::Ref<engine::Text> m_label;
  // The first reward's picture between its name and its state.
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Text> m_state;
  engine::Ref<engine::Image> m_back;
  engine::Ref<engine::GameObject> m_locker;

 private:
  // Stage 28 of the December 2021 season: a coaster already owned turns into hearts, and the claim is
  // kept under its own key.
  static constexpr int kCoasterStage = 28;
  static constexpr int kCoasterHearts = 20;
  void Take_CoasterStage();
  void Show();
};

}  // namespace game
