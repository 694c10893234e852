// The quest list of the mini-quest popup: how many of the theme's quests are claimed, and a cell
// for each open quest, refilled as quests are claimed and their followers open.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class MiniQuest_QuestSlot;

class MiniQuest_QuestList : public engine::Component {
 public:
  void Initalize(const std::string& color);
  void Clear_QuestSlot();
  // After a claim: the cells filled again, a shrunk one growing back, and the claim count again.
  void Refresh_QuestList();
  // Claimed and all quests of the theme.
  std::pair<int, int> ClaimCount() const;

  std::vector<engine::Ref<MiniQuest_QuestSlot>> m_questSlot;
  engine::Ref<engine::Text> m_questTitle;
  engine::Ref<engine::Text> m_questProgressText;
  engine::Ref<engine::Text> m_nullText;
  engine::Ref<engine::Slider> m_slider;
  engine::Ref<engine::Image> m_sliderImage;
  std::string m_colorCode;

 private:
  void Fill(bool growBack);
  void Progress();
};

}  // namespace game
