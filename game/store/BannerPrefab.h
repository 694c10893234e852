// The component on the root of every banner object (and of banners nested in one): fills the
// numbered children with the pictures and texts the banner tables give its code.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/store/BannerData.h"

namespace game {

class BannerPrefab : public engine::Cloneable<BannerPrefab> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;

  void Init(const std::string& bannerCode);
  void Init_Data(const std::string& bannerCode);
  // Every banner component in this object and below it, hidden ones included.
  void Get_Components();
  // Slot i goes into the child named i + 1: the picture (language variant appended outside Korean,
  // unless the name holds "_none") when the banner atlas has it, else the slot's text.
  void Init_Banner();
  // Each nested banner fills itself with its own object's name as code.
  void Init_ChildBanners();
  // The picture name a slot's image code asks for in the current language.
  static std::string SpriteName(const std::string& imageCode);

  std::optional<BannerData> m_data;
  std::vector<engine::Ref<BannerPrefab>> m_banners;
};

}  // namespace game
