// The touch effects: wherever the finger is lifted a short effect plays, taken from a fixed pool of
// five, so a release while all five play shows nothing and no release makes an object.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace game {

class UI_TouchEffectManager : public engine::Component {
 public:
  static constexpr int kPoolSize = 5;

  // The layer over every screen with its effect template; the pool is made before its first frame.
  static UI_TouchEffectManager* Layout(engine::GameObject* parent);

  void Start() override { Init(); }
  void Update() override;

  // Makes the pool: kPoolSize copies of the template under this object, hidden.
  void Init();
  // Starts the first effect of the pool that is not playing at the point (screen pixels); nothing
  // when all play.
  void SpawnTouchEffect(engine::Vector2 _pos);
  // How many effects of the pool play now.
  int Playing() const;

  engine::Ref<engine::GameObject> m_effect;
  std::vector<engine::Ref<engine::GameObject>> m_effectList;
  float m_time = 0.4f;
};

}  // namespace game
