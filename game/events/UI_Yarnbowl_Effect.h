// The yarn bowl's sparkles: slow ones around the bowl while items wait in the input, and a trail
// from the bowl to the gauge after a fill, while the swirls spin up and calm down; on game time.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Sprite.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MoveSwirl;
class UI_Yarnbowl_EffectObject;

class UI_Yarnbowl_Effect : public engine::Component {
 public:
  void Start() override { m_isEnd = true; }
  void Update() override;
  // One frame with that much game time (tests step it directly).
  void Step(float gameSeconds);
  void Start_RemainEffect();
  void End_RemainEffect() { m_isEnd = true; }
  void Start_GoEffect();
  void Clear_EffectObjects();
  UI_Yarnbowl_EffectObject* Spawn_Effect(engine::Vector3 position, float scatter, bool slow);
  // Pushes a scatter draw out of the band of m_min around zero.
  static float PushOut(float d, float min);

  engine::Ref<engine::GameObject> m_effObject;
  std::vector<engine::SpritePtr> m_resources;
  // The bowl's spot, the travelling emitter and where it travels to.
  engine::Ref<engine::GameObject> m_pos;
  engine::Ref<engine::GameObject> m_movePos;
  engine::Ref<engine::GameObject> m_target;
  std::vector<engine::Ref<MoveSwirl>> m_swirl;
  float m_time = 0.25f;
  float m_max = 60.0f;
  float m_min = 15.0f;
  float m_speed = 24.0f;
  std::vector<engine::Ref<UI_Yarnbowl_EffectObject>> m_effObjectList;
  float m_currentTime = 0.0f;
  bool m_isEnd = true;
  bool m_isGo = false;
};

}  // namespace game
