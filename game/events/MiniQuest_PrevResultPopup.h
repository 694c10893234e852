// The result of the theme that ended last, shown once per theme from the main button: the shared
// total it reached and what the player gave, with a share button.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/events/Database_MiniQuest.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MiniQuest_PrevResultPopup : public engine::Component {
 public:
  using EndFunc = std::function<void()>;
  // Prepares the view and reads the shared record; false without a theme or once it was shown.
  bool Try_Initialize(const Database_MiniQuest::ThemeData* theme, EndFunc end);
  void Check_CanPrevResult(const std::string& key, int count, int goal);
  void OnClick_Sharing();
  void OnDisable() override;

  engine::Ref<engine::Text> m_title_ribbon, m_title, m_context, m_themeName, m_shareText;
  engine::Ref<engine::Image> m_icon, m_ribbonImage;
  std::string m_eventItemCode;
  EndFunc m_endFunc;
};

}  // namespace game
