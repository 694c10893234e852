// A bubble at the left edge of the main screen for a Hana chapter that can be played: tapping it plays
// the chapter's cut-scene and marks the chapter watched. It stays until tapped.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

class UI_Main;

class HanaStoryWidget : public engine::Component {
 public:
  // Adds the widget of the chapter to the main screen, once per chapter; nothing during a tutorial.
  static HanaStoryWidget* Show(UI_Main* main, const std::string& chapter);
  // The widget of the chapter now on the main screen, or null.
  static HanaStoryWidget* Find(UI_Main* main, const std::string& chapter);

  void OnClick();
  const std::string& Chapter() const { return m_chapter; }

  std::string m_chapter;
};

}  // namespace game
