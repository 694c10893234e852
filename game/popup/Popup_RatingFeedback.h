// The feedback view of the rating popup, shown for fewer than four stars.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class Popup_RatingFeedback : public engine::Component {
 public:
  void Display_Feedback();
  void OnClick_Back();
  void OnClick_Fackbook();
  void OnClick_Discord();

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_feedback_facebook;
  engine::Ref<engine::Text> m_feedback_discord;
};

}  // namespace game
