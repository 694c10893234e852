// One hurdle of the runner: its picture, a capsule trigger the size of the picture, moving left at the
// run's speed; touching the doll ends the run, reaching the left edge hides it (back to the pool).
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CapsuleCollider2D;
class Collider2D;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class Game_MiniGame;

class Game_MiniGame_Obstacle : public engine::Cloneable<Game_MiniGame_Obstacle> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;
  void Init(Game_MiniGame* parent, const std::string& picture);
  void Set_ColliderSize();
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  engine::Ref<Game_MiniGame> m_parent;
  engine::Ref<engine::CapsuleCollider2D> m_collider;
  engine::Ref<engine::Image> m_image;
  bool m_isInit = false;
  engine::RectTransform* m_rect = nullptr;
};

}  // namespace game
