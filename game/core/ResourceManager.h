// The game's pictures by atlas and name (with Japanese and English variants and a fallback), the
// six text materials of the palette, the customers' and doll accessories' skeletal animations and
// the banner controller.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "game/core/Singleton.h"

namespace engine {
class SkeletonData;
class SpriteAtlas;
}  // namespace engine

namespace game {

class BannerController;

class ResourceManager : public Singleton<ResourceManager> {
 public:
  static constexpr const char* kTypeName = "ResourceManager";
  using SkeletonPtr = std::shared_ptr<const engine::SkeletonData>;

  // 0 to 15 are sprite atlases; End counts them; Interior_Tex and Item_Dummy are lookups of their own.
  enum class ATLAS {
    Item_Doll = 0,
    Item_Harvest = 1,
    Item_Kitchen = 2,
    Item_SpecialShop = 3,
    Icon = 4,
    Banner = 5,
    Customer = 6,
    Harvest = 7,
    Interior = 8,
    Interior_Shadow = 9,
    Interior_Thumbnail = 10,
    HowTo = 11,
    UIButton = 12,
    Story = 13,
    HanaStory = 14,
    Item_Temp = 15,
    End = 16,
    Interior_Tex = 17,
    Item_Dummy = 18,
  };
  enum class CATEGORY { ITEM = 0, END = 1 };
  // The customers with a skeletal animation; the lower-case name is the customer's name in the tables.
  enum class Customer {
    Customer1 = 0, Customer2, Customer3, Customer4, Customer5, Customer6, Customer7, Customer8, Customer9,
    Customer10, Customer11, Customer12,
    QuestMan = 12, Animal_1 = 13, Animal_2, Animal_3, Animal_4, TutoMan = 17, Hana = 18, cat_halloween = 19,
    END = 20,
  };
  enum class COLOR { NORMAL = 0, GREEN = 1, RED = 2, WHITE = 3, MAIN = 4 };

  // The atlas's name in the sprite manifest; empty past Item_Temp.
  static std::string AtlasName(ATLAS atlas);
  static std::string Name(Customer customer);

  // Takes what the scene did not set from the content: the 16 atlases, the fallback picture, the
  // material names, and room for the 21 customer animations, each read at its first use.
  void Awake() override;

  // The picture of that name; a miss gives none with isNullCheck, else the fallback and a log line.
  engine::SpritePtr Get_Sprite(ATLAS atlas, const std::string& name, bool isNullCheck = false);
  // Without the null check; found is false exactly when the fallback picture comes back.
  engine::SpritePtr Get_Sprite(ATLAS atlas, const std::string& name, bool* found);
  // ITEM: the item atlases in turn (doll, harvest, kitchen, special shop, temporary); first hit wins.
  engine::SpritePtr Get_Sprite_By_Category(CATEGORY category, const std::string& name, bool isNullCheck);
  // The fallback picture.
  engine::SpritePtr NONE() const { return m_spriteNone; }

  // One of the six palette materials by its field name; any other name gives the game font's own.
  std::string GetMaterial(const std::string& name) const;

  // Added to the manager's object when none is stored.
  game::BannerController* BannerController();

  SkeletonPtr Get_CustomerSpine(Customer customer) const;
  // By the customer's name in any letter case; the last entry (the fallback) for any other name.
  SkeletonPtr Get_CustomerSpine(const std::string& name) const;
  // Read at first use.
  SkeletonPtr Get_DollDecoSpine() const;

  std::string matTextNormal, matTextMain, matTextGreen, matTextRed, matTextWhite, matTextBlack;
  std::vector<const engine::SpriteAtlas*> m_atlases;
  engine::SpritePtr m_spriteNone;
  engine::Ref<game::BannerController> m_bannerController;
  // Filled as the customers are first asked for; an entry set beforehand is kept.
  mutable std::vector<SkeletonPtr> CustomerSpine;
  std::vector<std::string> CustomerMaterial;
  mutable SkeletonPtr m_dollDecoSpine;

  // The skeleton every customer without one of its own shows, and the doll accessories' skeleton.
  static constexpr const char* kCustomerFallbackSkeleton = "customer_sample";
  static constexpr const char* kDollDecoSkeleton = "doll_deco";

 private:
  const engine::SpriteAtlas* Atlas(ATLAS atlas) const;
  engine::SpritePtr Missing(const std::string& name, bool isNullCheck) const;
};

}  // namespace game
