// One reward icon of an adventure page: an item's picture (or its animated look with an icon), or
// the picture of a reward pool such as "seed".
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class AdventureDiscoverItem : public engine::Cloneable<AdventureDiscoverItem> {
 public:
  enum class RenderType { NONE, PICTURE, SKELETON };
  // Where a name's picture comes from: an atlas name of ResourceManager and a picture name.
  struct Picture {
    RenderType type = RenderType::PICTURE;
    std::string atlas;
    std::string sprite;
  };

  static AdventureDiscoverItem* Layout(engine::GameObject* parent, const std::string& name);

  void Init(const std::string& name);
  void Set_RenderType(RenderType type);
  // The picture a reward name is drawn with ("" for the atlas's stand-by picture).
  static Picture Picture_Of(const std::string& name);

  engine::Ref<engine::GameObject> m_skeleton;
  engine::Ref<engine::Image> m_skeletonIcon;
  engine::Ref<engine::Image> m_sprite;
  engine::Ref<engine::Image> m_spriteIcon;
};

}  // namespace game
