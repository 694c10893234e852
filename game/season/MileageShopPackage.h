// One tile of the mileage shop's package row: a re-release package opens its sale screen, another asks
// before the store purchase.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace game {

class MileageShopPackageList;

class MileageShopPackage : public engine::Component {
 public:
  void Init(MileageShopPackageList* list, const std::string& name);
  void OnClick();
  void Buy();
  // Shown only while the player owns none of the package.
  void Refresh();
  void RefreshAll();

  engine::Ref<MileageShopPackageList> m_list;
  engine::Ref<engine::Image> m_image;
  std::string m_itemCode;
};

}  // namespace game
