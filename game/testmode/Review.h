// A survey prompt: its button opens the survey page (the setting "url_survey") and hides the prompt,
// remembering in "ReviewClick" that the survey was opened.
#pragma once
#include "engine/core/Component.h"

namespace game {

class Review : public engine::Component {
 public:
  // Binds the first button among its children.
  void Awake() override;
  void OnClick();
};

}  // namespace game
