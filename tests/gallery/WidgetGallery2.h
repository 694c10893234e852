// A gallery scene of the list and picker widgets, for scenario runs and a look by eye: a
// 10,000-row recycled list with its cell count and a self-check, an item slot and an item picker.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/widgets/IRecycleScrollRectDataProvider.h"

namespace engine {
class Text;
}

namespace game {

class RecycleScrollRect;
class SelectScroll_Item;

class WidgetGallery2 : public engine::Component, public IRecycleScrollRectDataProvider {
 public:
  static constexpr int kRowCount = 10000;

  // Builds the scene: managers, canvas, the list, the status texts, a slot and a picker.
  static void BuildScene();

  void Start() override;
  // Writes "Cells: N" (views made) and "Check: ok" when every placed cell shows its own row at its
  // own place, else "Check: bad <index>".
  void LateUpdate() override;

  int GetCellCount() override { return kRowCount; }
  void SetCell(engine::RectTransform* cell, int index) override;
  static std::string RowText(int index) { return "Row " + std::to_string(index); }

  engine::Ref<RecycleScrollRect> m_list;
  engine::Ref<engine::Text> m_cells;
  engine::Ref<engine::Text> m_check;
  engine::Ref<engine::Text> m_chosen;
  engine::Ref<SelectScroll_Item> m_picker;
};

}  // namespace game
