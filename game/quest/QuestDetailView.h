// The detail half of the quest page: fills the page's figure, title and text (with the quest's random
// item or goal), the rows of items the quest gives, needs and rewards, the how-to button, and sets the
// action button and the page's clear check for the shown quest.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/quest/Item_Quest.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class QuestBookUI;
struct questData;

class QuestDetailView : public engine::Component {
 public:
  // The fill; the item code is not used. The page empties the item rows first.
  void Init_QuestUI(const std::string& code, int itemCode);
  // Whether the shown quest is the running event quest.
  void Set_Event();
  // Shows the owner's figure: the event figure for "cat_" owners.
  void Set_Spine(const std::string& owner);
  // Adds one item icon to a row; a name "type/item" shows the item.
  void CreateItemUI(const std::string& name, int count, Item_Quest::TYPE type, engine::Transform* parent,
                    std::vector<engine::Ref<engine::GameObject>>& list, const std::string& questKind);

  // The word a daily goal puts into the quest text: the third part of "type/x/y", the second of
  // "type/x", or the whole; an adventure code becomes the adventure's name.
  static std::string DailyGoalWord(const std::string& need);

  // The page whose detail half this is: its labels, rows, figures and action button.
  engine::Ref<QuestBookUI> m_page;

 private:
  void FillTexts(questData& row);
  void FillItems(questData& row);
  void SetActionButton(const std::string& code);
};

}  // namespace game
