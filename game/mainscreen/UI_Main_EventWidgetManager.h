// The event widget bar of the main screen: makes the area, quest and quest-clear widgets at the left
// and right edges and removes area widgets as soon as the player is in their area.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "game/hall/AreaManager.h"

namespace engine {
class GameObject;
}

namespace game {

class UI_Main_EventWidget;

class UI_Main_EventWidgetManager : public engine::Component {
 public:
  static constexpr float kQuestTime = 10.0f;
  // How many widgets an edge shows at once.
  static constexpr int kPerEdge = 2;
  // Over the areas' own screens (10), under every screen that opens over them: the doll workshop's and
  // the hall's (12), the spinning popup and the tray (20), the main screen's bars (22) and all above.
  // The story widgets stand on it too.
  static constexpr int kSortingOrder = 11;

  // The bar under parent: the template and the two edges.
  static UI_Main_EventWidgetManager* Layout(engine::GameObject* parent);
  // The picture of an area widget, none for the template's own ("" name for the spinning wheel's
  // thread tinted by the colour text).
  static engine::SpritePtr AreaPicture(AreaManager::Area_Flag area, const std::string& imageName, const std::string& colour);
  // A customer's head for the quest widgets.
  static engine::SpritePtr Head(const std::string& customerName);
  // The left edge takes areas before the current one in the strip (and closed ones, place -1).
  static bool LeftSide(int areaPlace, int currentPlace) { return areaPlace < currentPlace; }

  void Init_Widget(const std::string& _imageName, AreaManager::Area_Flag _area, bool _isSaving, const std::string& _color);
  void Init_QuestWidget(const std::string& _code, const std::string& _customerName);
  void Init_QuestClearWidget(const std::string& _code, const std::string& _customerName);
  // Removes every area widget of the area now in view.
  void Update() override;
  // The widgets still standing.
  std::vector<UI_Main_EventWidget*> Widgets() const;

  engine::Ref<engine::GameObject> m_widget;
  engine::Ref<engine::GameObject> m_leftSide;
  engine::Ref<engine::GameObject> m_rightSide;
  // How long an area widget stays.
  float m_time = 8.0f;
  std::vector<engine::Ref<engine::GameObject>> m_widgets;

 private:
  UI_Main_EventWidget* Make(bool leftSide);
  // Lays out an edge's row, the oldest past its room removed.
  void PlaceRow(engine::GameObject* edge);
};

}  // namespace game
