// One entry of the previous seasons list: the season's name, icon and ribbon, and a button that buys
// its all-in-one package where the shop still sells it.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class PrevSeasonSlot : public engine::Component {
 public:
  static PrevSeasonSlot* Layout(engine::GameObject* parent, const std::string& name);

  void Init_Slot(const std::string& packageName, const std::string& titleCode, const std::string& subTitle,
                 const std::string& iconName, const std::string& colour, bool shopAllowed);
  void OnClick_ShopButton();
  // "RRGGBB" as a colour; white when it does not read.
  static bool ParseColour(const std::string& hex, float rgb[3]);

  std::string m_itemCode;
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_subTitle;
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Image> m_ribbon;
  engine::Ref<engine::GameObject> m_button;
};

}  // namespace game
