// One quest cell of the mini-quest popup: the quest's line, its progress bar, its reward and the
// claim button while it can be claimed.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class Item_UI;
class MiniQuest_QuestData;
class MiniQuest_QuestList;

class MiniQuest_QuestSlot : public engine::Component {
 public:
  static MiniQuest_QuestSlot* Layout(engine::GameObject* parent, const std::string& name);

  void Initalize(MiniQuest_QuestData* quest, const std::string& color);
  void Set_Color(const std::string& color);
  void Set_Clear(bool canClear);
  void Set_List(MiniQuest_QuestList* list) { m_questList = list; }
  void OnClick_Button();
  MiniQuest_QuestData* Data() const { return m_questData; }
  // The quest line: the text of its code with the condition item's name and count.
  static std::string QuestLine(const MiniQuest_QuestData& quest);

  MiniQuest_QuestData* m_questData = nullptr;
  engine::Ref<MiniQuest_QuestList> m_questList;
  engine::Ref<engine::Text> m_titletext;
  engine::Ref<engine::Text> m_progressText;
  engine::Ref<Item_UI> m_itemUI;
  engine::Ref<engine::GameObject> m_glitter;
  engine::Ref<engine::Slider> m_slider;
  engine::Ref<engine::Image> m_packImage;
  engine::Ref<engine::Image> m_gaugeBarImage;
  engine::Ref<engine::Button> m_rewardButton;
  engine::Ref<engine::Image> m_buttonBase;
  std::string m_colorCode;
};

}  // namespace game
