// The getting effect: copies of a gained item's picture rise from where it was gained and fly into a target.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/resources/Sprite.h"
#include "game/hall/AreaManager.h"

namespace engine {
class GameObject;
class Image;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class GettingEffect : public engine::Cloneable<GettingEffect> {
 public:
  // The effect on host, whose pieces it carries, with its source picture: unseen itself, it lends
  // the pieces their picture, drawn at full colour.
  static GettingEffect* Attach(engine::GameObject* host);
  // Count copies of the picture fly from where from stands into the goal.
  void Fly(int count, const engine::SpritePtr& picture, const engine::Transform* from, engine::Transform* goal,
           AreaManager::Area_Flag area);

  // Starts the effect with that many pieces flying into _finalGoal; nothing for a count of 0 or less.
  void Init_GettingEffect(int _count, engine::Transform* _finalGoal, engine::GameObject* _obj);
  void Init_GettingEffect(int _count, engine::Transform* _finalGoal, AreaManager::Area_Flag _flag, engine::GameObject* _obj);
  // Starts the effect from the layout, once per "isClicked" of the animator.
  void OnClick();

  void ItemSpawn_image(engine::GameObject* obj);
  void ItemRandomSpawn_image(engine::GameObject* obj);
  void ItemSpawn_sprite(engine::GameObject* obj);
  void ItemRandomSpawn_sprite(engine::GameObject* obj);

  void RemapReferences(const engine::CloneMap& map) override;

  engine::Ref<engine::Image> m_currentImage;
  engine::Ref<engine::SpriteRenderer> m_currentSprite;
  int m_count = 0;
  float m_dist = 100.0f;
  engine::Transform* m_finalGoal = nullptr;
  AreaManager::Area_Flag m_flag = AreaManager::Area_Flag::Hall_First;
  engine::Ref<engine::GameObject> m_object;
  engine::Transform* m_parent = nullptr;

 private:
  engine::Routine Timer();
  // A piece: a copy of obj or a new empty widget, under m_parent or this object.
  engine::GameObject* MakePiece(engine::GameObject* obj, engine::Transform* parent);
  engine::Transform* PieceParent() const;
  // The screen of the area the sprite forms put their pieces on; none when it is not laid out.
  engine::Transform* AreaScreen() const;
  engine::Vector3 FinalGoal() const;
};

}  // namespace game
