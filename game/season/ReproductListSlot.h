// One line of the re-release schedule: the package's title, icon, ribbon colour and its sale days.
#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ReproductListSlot : public engine::Component {
 public:
  void Init_Slot(const std::array<int, 2>& window, const std::string& titleCode, const std::string& iconName,
                 const std::string& colorCode);

  engine::Ref<engine::Text> m_title, m_date;
  engine::Ref<engine::Image> m_icon, m_ribbon;
};

}  // namespace game
