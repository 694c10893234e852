// One package slot of the package shop: the package's picture, name and how many of its items the
// player owns, a button that opens its detail popup and one that places it in the hall.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
struct InteriorPackageData;

class InteriorSetUI : public engine::Cloneable<InteriorSetUI> {
 public:
  static InteriorSetUI* Layout(engine::GameObject* parent, const std::string& name, engine::Vector2 size);

  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;

  void Init_InteriorSet(const std::string& name);
  void Refresh();
  void OnClick_See();
  void OnClick_Interior();
  // The hall choice with the second hall, else whether to clear the halls first.
  void Display_Popup();
  void Set_Interior_Once();
  void Reset_Interior_Once();

  // Owned at least once against the package's distinct items.
  static int HaveCount(const InteriorPackageData& package);
  // Every item owned in the package's number and some copy of each not yet standing in the hall.
  static bool CanInterior(const InteriorPackageData& package);

  const InteriorPackageData* m_data = nullptr;
  engine::Ref<ButtonPopup> m_seeButton;
  engine::Ref<ButtonPopup> m_interiorButton;
  engine::Ref<engine::Image> m_thumbnailImage;
  engine::Ref<engine::Image> m_countImage;
  engine::Ref<engine::Text> m_countText;
  engine::Ref<engine::Text> m_nameText;
  std::string m_packageName;
  bool m_canInterior = false;
};

}  // namespace game
