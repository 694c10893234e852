// The detail half of the quest page: the figure of the quest's owner, its title and text with the
// quest's random item or goal filled in, the rows of items it gives, needs and rewards, the how-to
// button, and the state of the page's action button for that quest.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ButtonPopup;
struct questData;

class QuestDetailView : public engine::Component {
 public:
  // Which list of a quest an item icon shows.
  enum class TYPE { GAIN = 0, NEED = 1, GIVE = 2 };
  static constexpr float kClearCheckPeriod = 0.2f;

  // Builds the view over the whole of parent's rect and hands it back.
  static QuestDetailView* Layout(engine::GameObject* parent);

  // Shows that quest: empties the item rows and fills the view.
  void Open(const std::string& code);
  // The fill; the item code is not used.
  void Init_QuestUI(const std::string& code, int itemCode);
  // Whether the shown quest is the running event quest.
  void Set_Event();
  // Shows the owner's figure: the event figure for "cat_" owners.
  void Set_Spine(const std::string& owner);
  // Adds one item icon to a row; a name "type/item" shows the item.
  void CreateItemUI(const std::string& name, int count, TYPE type, engine::Transform* parent,
                    std::vector<engine::Ref<engine::GameObject>>& list, const std::string& questKind);
  // Destroys the icons of the three rows.
  void ClearItemRows();
  // The clear check: whether the shown quest can be claimed, at once and every 0.2 s while shown.
  void Start_CheckIsClear();
  void Stop_CheckIsClear();
  // The action button: claims the shown quest once it is cleared (when the page leaves it to the view).
  void OnClick_Action();

  // Dollar reward of a quest whose count reads "완성": in proportion to the price of the random tea;
  // -1 for a quest that has no such reward.
  static int RandomTeaReward(const std::string& code, int price, int randomCount);
  // The word a daily goal puts into the quest text: the third part of "type/x/y", the second of
  // "type/x", or the whole; an adventure code becomes the adventure's name.
  static std::string DailyGoalWord(const std::string& need);

  void OnDisable() override;

  // The page's own button look for the shown quest ("toast_0096" when it can be claimed...); the page
  // sets it. Without it the view only shows the green take-it button of a quest that is not open.
  std::function<void(bool cleared)> m_changeButtonState;

  std::string m_currentQuestCode;
  bool m_isClear = false;
  bool m_isEvent = false;
  int m_randItemCode = 0;
  engine::Ref<engine::GameObject> m_cover;
  engine::Ref<engine::GameObject> m_giveItemIcon;
  engine::Ref<engine::GameObject> m_howtoButton;
  // The parents of the three rows' icons.
  engine::Ref<engine::GameObject> m_needItemRoot;
  engine::Ref<engine::GameObject> m_gainItemRoot;
  engine::Ref<engine::GameObject> m_giveItemRoot;
  std::vector<engine::Ref<engine::GameObject>> m_needItemList;
  std::vector<engine::Ref<engine::GameObject>> m_gainItemList;
  std::vector<engine::Ref<engine::GameObject>> m_giveItemList;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_contextText;
  engine::Ref<engine::SkeletonGraphic> m_spine;
  engine::Ref<engine::SkeletonGraphic> m_eventSpine;
  engine::Ref<ButtonPopup> m_button;
  // What each icon of the rows shows, in the order made.
  struct ShownItem {
    TYPE type;
    int itemCode;
    int count;
    std::string name;
  };
  std::vector<ShownItem> m_shownItems;

 private:
  void FillTexts(questData& row);
  void FillItems(questData& row);
  void SetActionButton(const std::string& code);
  // The one place an icon is made, so the quest icon can take the item cell's place.
  engine::GameObject* MakeItemIcon(engine::Transform* parent, int itemCode, int count, TYPE type, const std::string& name,
                                   const std::string& questKind);
  void CheckIsClear();
};

}  // namespace game
