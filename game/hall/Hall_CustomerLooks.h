// How a hall customer looks: its skeleton, the animations it plays (with the gloomy set of a soul
// carrier), the season skin and animal costume it wears, the cup in its hand, its mood bubble and
// where its head is on the screen.
#pragma once
#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "game/hall/Hall_Customer.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace game {

class Hall_CustomerLooks {
 public:
  // Reads the customer's skeleton, soul flag, kind and mood bubble as they are at each call.
  explicit Hall_CustomerLooks(Hall_Customer& customer) : m_customer(customer) {}

  static std::string Name(Hall_Customer::ANIMATION animation);
  static bool LoopsWhenPlayed(const std::string& name);
  static bool LoopsWhenQueued(const std::string& name);

  // ---- animations ----
  void Set_Animation(const std::string& name);
  void Add_Animation(const std::string& name);
  std::string Set_AnimName(const std::string& name) const;
  void Clear_Animations();
  std::string CurrentAnimation() const;

  // ---- skeleton and skins ----
  void Load_Skeleton(const std::string& customerName);
  bool Wear(const std::string& skinName);
  bool HasSkin(const std::string& skinName) const;
  std::string CurrentSkinName() const;
  void Apply_SeasonSkin();
  std::string Change_AnimalSkin(const std::string& skinName);
  void Change_Skin_immediately();
  void Wear_CupSkin(const std::string& baseSkin, const std::string& cupSprite, const std::string& teaSprite,
                    const std::string& tailSprite);
  void Set_CupSkin(int cupCode, int teaCode);
  // A story character holds the item of that sprite in the plain cup.
  void Hold_Item(const std::string& itemSprite);

  // ---- the mood bubble ----
  // The bubble's sprite and tint for the mood, a placeholder face while the icon art is missing.
  void Show_Mood(Hall_Customer::Feel feel);
  // Keeps the bubble over the head.
  void Place_FeelBubble();

  // ---- the head ----
  // The world height of the head bone; none without a skeleton that has one.
  std::optional<float> HeadY() const;
  // The head's height over the customer's own position; none without a head bone.
  std::optional<float> HeadOverSeat() const;
  // (0, the head's screen height, 0); 200 without a head bone or camera.
  engine::Vector3 Get_Pos() const;

 private:
  engine::SkeletonAnimation* Spine() const;
  std::string PlayName(const std::string& name) const;

  Hall_Customer& m_customer;
};

}  // namespace game
