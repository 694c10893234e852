// The seasonal decorations of an area (the title, the doll workshop, the roasting room): hidden from
// the start, and shown only while the Christmas mileage event runs.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class Area_Title_Deco : public engine::Component {
 public:
  // One decoration: a picture of the UIButton atlas at a point of the area (world units).
  struct Piece {
    const char* sprite;
    engine::Vector3 at;
  };
  // The set under the area's object, drawn over its background and under its own objects.
  static Area_Title_Deco* Build(engine::GameObject* area, const std::vector<Piece>& pieces);

  // All hidden when the set starts, unless its area has switched them already.
  void Start() override;
  // Hides all, then shows all while the Christmas mileage event runs.
  void SetActive_Deco();

  std::vector<engine::Ref<engine::GameObject>> m_decos;

 private:
  bool m_isSwitched = false;
};

}  // namespace game
