// The rating popup: five stars and a confirm button; four or five stars open the store page, fewer
// show the feedback view.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
class Popup_RatingFeedback;
class Popup_Rating_Star;

class Popup_Rating : public engine::Component {
 public:
  static Popup_Rating* Layout(engine::GameObject* parent);

  void Display_Rating();
  void Set_Rating(int count);
  void OnClick_Confirm();
  // The store page of the game: the platform's link followed by the application's identifier.
  static std::string StorePage();

  engine::Ref<Popup_RatingFeedback> m_feedback;
  engine::Ref<engine::Text> m_title;
  std::vector<engine::Ref<Popup_Rating_Star>> m_stars;
  engine::Ref<ButtonPopup> m_button;
  int m_currentCount = 0;
};

}  // namespace game
