// Stands in until the mini-quests are built: whether the mini-quest popup is shown.
#pragma once
#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class MiniQuestController : public Singleton<MiniQuestController> {
 public:
  static constexpr const char* kTypeName = "MiniQuestController";

  // True when the mini-quest popup exists and is shown.
  bool Enable_Popup() const;

  engine::Ref<engine::GameObject> m_popup;
};

}  // namespace game
