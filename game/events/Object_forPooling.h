// On every copy a pool makes: hiding the copy hands it back to its pool.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class ObjectPooling;

class Object_forPooling : public engine::Cloneable<Object_forPooling> {
 public:
  void Init_Object(ObjectPooling* pool, bool dependParent);
  // Back to the pool, unless the copy only went dark with a pool that is itself hidden and it was
  // told not to follow its parent.
  void OnDisable() override;

  engine::Ref<ObjectPooling> m_pool;
  bool m_dependParent = true;
};

}  // namespace game
