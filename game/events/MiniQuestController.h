// Stand-in until the mini-quests are built; then rewritten: the mini-quest popup and the quests it counts.
// Until then: whether the mini-quest popup is shown, and what the hall counts toward the mini-quests.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
class Transform;
}

namespace game {

class MiniQuestController : public Singleton<MiniQuestController> {
 public:
  static constexpr const char* kTypeName = "MiniQuestController";

  // True when the mini-quest popup exists and is shown.
  bool Enable_Popup() const;

  engine::Ref<engine::GameObject> m_popup;

  // Counts an item toward the current theme's mini-quests, and a sold theme tea; recorded ("item
  // count") until the mini-quests are built.
  void Check_Quest(const std::string& itemName, int count);
  void Sell_ThemeTea(engine::Transform* at, const std::string& itemName, int count);
};

}  // namespace game
