// Stand-in until the doll workshop is built; then rewritten: a doll drawn from its parts and threads.
// Until then: draws a doll into a doll view. Until the doll art is wired, the view only keeps what it was
// asked to draw, on a DollObject of its own.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/SaveManager.h"

namespace engine {
class GameObject;
}

namespace game {

class DollObject : public engine::Cloneable<DollObject> {
 public:
  // Draws a doll from the VariableNames of its five paper parts and their colour texts.
  static void Set_Doll_withSpine(const std::vector<std::string>& parts, const std::vector<std::string>& colours,
                                 engine::GameObject* view);
  // Draws a saved doll (parts, threads, accessories).
  static void Set_Doll_withSpine(const SaveManager::SaveDollInfo& doll, engine::GameObject* view);
  // Hit points 0 to 24 show "Doll_Repair"; any of 0 or more "Doll_Special"; negative change nothing.
  static void Set_Attachment_Spec(engine::GameObject* view, int hp);
  // What the view last drew; none before its first drawing.
  static DollObject* Of(const engine::GameObject* view);

  std::vector<std::string> m_partNames;
  std::vector<std::string> m_colours;
  std::string m_dollKey;
  bool m_showRepair = false;
  bool m_showSpecial = false;
};

}  // namespace game
