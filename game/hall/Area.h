// The base of every area of the strip: its flag, its screen panel and the hooks the strip calls.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/hall/AreaManager.h"

namespace game {

class Area : public engine::Component {
 public:
  // Remembers the area's own flag; the strip calls it once for every area when the scene starts.
  virtual void Initiate_Area(AreaManager::Area_Flag flag);
  // The area comes into view: shows its panel, marks its navigation button open and sets the main
  // screen's buttons for it.
  virtual void Select_Area();
  // The area leaves the view: hides its panel.
  virtual void UnSelect_Area();
  // True when the panel exists and is shown in the scene.
  virtual bool Is_EnableArea() const;
  // Shows or hides the panel; nothing without one.
  virtual void Active_UI(bool active);
  virtual void Inventory_Enable_Check() {}
  // Reloads the area's saved state; nothing here.
  virtual void LoadData() {}

  // The area's screen panel; may be empty.
  engine::Ref<engine::GameObject> m_area_UI;
  AreaManager::Area_Flag m_eFlag = AreaManager::Area_Flag::Title;
};

}  // namespace game
