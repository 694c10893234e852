// The event mileage shop's row of older real-money packages; a tile shows while its package is not owned.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace game {

class MileageShopPackage;

class MileageShopPackageList : public engine::Component {
 public:
  using TileFactory = std::function<MileageShopPackage*(engine::Transform* root)>;

  // Once: the six product names and a tile for each.
  void Init();
  void Set_ItmeCodeList();
  void Set_ItmeList();
  void Refresh();

  engine::Transform* m_root = nullptr;
  TileFactory m_prefab;
  std::vector<std::string> m_itemList;
  std::vector<engine::Ref<MileageShopPackage>> m_packageList;
};

}  // namespace game
