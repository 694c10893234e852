// A small pool of hidden copies of one template: a copy is taken, shown, and comes back when hidden.
#pragma once
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class ObjectPooling : public engine::Component {
 public:
  // count copies of the template under root (the pool's own object when none).
  void Init_Pool(engine::GameObject* original, engine::GameObject* root, int count, bool dependParent);
  // One more hidden copy at the end of the idle queue.
  engine::GameObject* Create_Object(engine::GameObject* original, bool dependParent);
  // The oldest idle copy (one is made first when none is idle); with createNew always a new one.
  engine::GameObject* Get_Object(bool createNew);
  // The copy is idle again (once, however often it is hidden).
  void Return_Object(engine::GameObject* copy);
  engine::GameObject* Get_Root() const { return m_root.get(); }
  const std::vector<engine::Ref<engine::GameObject>>& ObjectList() const { return m_objectList; }
  int IdleCount() const { return static_cast<int>(m_objectQueue.size()); }

 private:
  engine::Ref<engine::GameObject> m_object;
  engine::Ref<engine::GameObject> m_root;
  std::deque<engine::Ref<engine::GameObject>> m_objectQueue;
  std::vector<engine::Ref<engine::GameObject>> m_objectList;
};

}  // namespace game
