// How a pot place of the garden draws its pot with dirt and seedling, and its watering can: both are
// skeletons standing in the room, the pot taking the picture of the pot item placed.
#pragma once
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class HarvestPotLook {
 public:
  static constexpr const char* kPotSkeleton = "harvest_pot";
  static constexpr const char* kCanSkeleton = "watering_can";
  static constexpr const char* m_strPotAnime = "pot_choose";
  static constexpr const char* m_strDirtAnime = "dirt_choose";
  static constexpr const char* m_strSeedAnime = "seed_choose";
  static constexpr const char* kWaterAnime = "watering";
  // The seedling skin a stem without one of its own takes.
  static constexpr const char* kFallbackSkin = "random1";

  // A hidden skeleton of that description under parent.
  static engine::SkeletonAnimation* Build(engine::GameObject* parent, const char* name, const char* skeleton,
                                          engine::Vector3 at, float scale, int order);
  // The pot shown afresh in the skin ("default", or a plant stem's, else the fallback), its pot
  // picture that of the pot item unless the place keeps its own (isClone).
  static void Draw_Pot(engine::SkeletonAnimation* pot, const std::string& potSprite, const std::string& skin, bool isClone);
  // One of the placing animations, once.
  static void Play(engine::SkeletonAnimation* pot, const char* animation);
  // The can shows, waters once and goes.
  static void Water(engine::SkeletonAnimation* can);
};

}  // namespace game
