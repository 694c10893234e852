// The runner's player doll: one of the player's special set dolls shown running at the left of the
// track, with the hit box of its kind, jumping along a parabola when the jump control is tapped.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/core/SaveManager.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class Game_MiniGame_Collider;
class SoundResource;

class Game_MiniGame_Doll : public engine::Component {
 public:
  // The height above rest at t seconds into a jump of time T and height H (negative once landed).
  static float JumpHeight(float t, float T, float H);
  // The kind number of a set doll's name: the part after its last "_".
  static std::string KindOf(const std::string& variableName);

  // Records the resting place the first time the doll is shown.
  void OnEnable() override;
  void Update() override;

  void Start_Jump();
  void Jump();
  // The look of the saved doll under the key (nothing for an empty key).
  void Set_Anim(const std::string& key);
  // The run animation of a set doll by name, with its hit box shown.
  std::string Get_AnimName(const std::string& variableName);
  void Set_Anim(const std::string& animName, const SaveManager::SaveDollInfo& info);
  void Set_Collider(const std::string& num);

  bool IsJumping() const { return m_isJumping; }
  bool IsDown() const { return m_isDown; }
  float Height() const;
  // The hit box now shown, or null.
  Game_MiniGame_Collider* ShownCollider() const;
  const std::string& AnimName() const { return m_animName; }

  engine::Ref<SoundResource> m_sound_jump;
  // The doll view (its skeleton on a child, made by the doll's look).
  engine::Ref<engine::GameObject> m_dollView;
  float m_height = 320.0f;
  float m_jumpTime = 1.0f;
  float m_jumpTimer = 0.0f;
  float m_downTimer = 0.0f;
  bool m_isJumping = false;
  bool m_isDown = false;
  engine::Vector3 m_originPos{};
  engine::RectTransform* m_rectTransform = nullptr;
  engine::Ref<Game_MiniGame_Collider> m_normal;

 private:
  bool m_hasOrigin = false;
  bool m_collidersGathered = false;
  std::vector<engine::Ref<Game_MiniGame_Collider>> m_colliders;
  std::string m_animName;
};

}  // namespace game
