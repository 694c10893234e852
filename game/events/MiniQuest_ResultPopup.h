// The mini-quest result of the day: the shared total and the player's own, once a day per theme,
// with a share button.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/events/Database_MiniQuest.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class MiniQuest_ThemeItemSlot;

class MiniQuest_ResultPopup : public engine::Component {
 public:
  static constexpr const char* m_saveDateCode = "_EventPopup";
  void Initialize(const Database_MiniQuest::ThemeData& theme, int sharedTotal);
  // True once a device UTC day (yyMMdd) per theme, and the day is stored.
  static bool Can_Display(const std::string& themeKey, const std::string& date);
  void OnClick_Sharing();

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_context;
  engine::Ref<engine::Text> m_shareText;
  std::vector<engine::Ref<MiniQuest_ThemeItemSlot>> m_themeItemSlots;
};

}  // namespace game
