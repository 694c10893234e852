// Stand-in until the re-release sale is built; then rewritten: the re-release sale's screens.
// Until then: whether its screens are closed.
#pragma once
#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class ReproductManager : public Singleton<ReproductManager> {
 public:
  static constexpr const char* kTypeName = "ReproductManager";

  // True when the list screen is missing, or hidden with the re-release screen hidden too.
  bool IsClose_ReproductUI() const;

  engine::Ref<engine::GameObject> m_listUI;
  engine::Ref<engine::GameObject> m_reproductUI;
};

}  // namespace game
