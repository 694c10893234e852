// A soul riding on a seated customer: each tap takes 10 hit points, and once none are left the
// soul is caught for the fever gauge, the soul achievements and a reward of its kind.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class Hall_Customer;

class Ghost : public engine::Component {
 public:
  enum class TYPE { Nightmare = 0, Saddy = 1, Downy = 2, Pumpkin = 3, Soul_2023 = 4, Soul_2024 = 5, Chrismas = 6, Soul_2025 = 7, Summer = 8 };

  // What a kind is: its hit points, its three animations and what its catch pays.
  struct Kind {
    int hp;
    const char* idle;
    const char* hit;
    const char* caught;
    // The soul item added on the catch, or null.
    const char* item;
    // The item the getting popup shows for a mileage reward, or null for no mileage.
    const char* mileageItem;
  };
  // Null for a value outside the kinds.
  static const Kind* KindOf(TYPE type);

  // Builds a hidden soul under the holder: its skeleton, particle burst and tap box.
  static Ghost* Create(engine::GameObject* holder);

  // Finds the customer the soul rides on.
  void OnEnable() override;
  void OnMouseDown() override;
  void OnMouseUp() override;

  // Shows the soul as that kind with the kind's hit points, playing its idle animation.
  void Init(TYPE type);
  // Counts one more catch and reports every soul achievement the count has reached.
  void Achivement();

  engine::Ref<engine::SkeletonAnimation> m_spine;
  engine::Ref<engine::ParticleSystem> m_particle;
  engine::Ref<engine::Collider2D> m_collider;
  engine::Ref<Hall_Customer> m_parent;
  TYPE m_type = TYPE::Nightmare;
  int m_currentHP = 0;

 private:
  void Catch();
  void Play(const char* animation, bool loop);
};

}  // namespace game
