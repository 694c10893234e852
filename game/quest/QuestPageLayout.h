// The quest page's scene objects: the entry list on the left, the detail of one quest on the right (figure,
// title, text, the item rows, the how-to and action buttons, the cover), and where entries and icons sit.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ButtonQuest;
class Item_Quest;
class QuestBookUI;

class QuestPageLayout {
 public:
  static constexpr float kEntryWidth = 430.0f;
  static constexpr float kEntryHeight = 140.0f;
  static constexpr float kEntryGap = 12.0f;
  static constexpr float kIconSpacing = 112.0f;

  static QuestBookUI* Build(engine::GameObject* page);
  // A new entry under the page's list.
  static ButtonQuest* Entry(QuestBookUI* page, int index);
  // A new item icon in a row.
  static Item_Quest* Icon(engine::Transform* row, int index);
  // Entries top to bottom in child order.
  static void PlaceEntries(engine::Transform* root);
  // Icons of each row side by side.
  static void PlaceRows(QuestBookUI* page);
};

}  // namespace game
