/*
 * Fills one five-cell group of the reel by pairing its cells with list entries in order. Each
 * Init_Items form collects the cells afresh through Cells, so hiding or adding a child takes
 * effect on the next fill.
 */
#include "game/widgets/RandomScrollItems.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/widgets/Item_UI.h"
#include "game/widgets/RandomScrollEffect.h"

namespace game {

std::vector<Item_UI*> RandomScrollItems::Cells() const {
  std::vector<Item_UI*> cells;
  for (engine::Transform* child : transform()->children()) {
    // A hidden child uses up no entry: with the second child off, entry 1 goes to the third.
    if (!child->gameObject()->activeSelf()) continue;
    if (auto* cell = child->gameObject()->GetComponent<Item_UI>()) cells.push_back(cell);
  }
  return cells;
}

void RandomScrollItems::Init_Items(const std::vector<RandomRewardData>& rows) {
  std::vector<Item_UI*> cells = Cells();
  // The shorter list sets the end, and cells beyond it keep what they showed before.
  for (size_t k = 0; k < cells.size() && k < rows.size(); ++k) {
    cells[k]->Init_Item_Count(std::atoi(rows[k].giveitem.c_str()), RandomScrollEffect::Get_Count(rows[k]));
  }
}

void RandomScrollItems::Init_Items(const std::vector<int>& codes) {
  std::vector<Item_UI*> cells = Cells();
  for (size_t k = 0; k < cells.size() && k < codes.size(); ++k) cells[k]->Init_Item_Count(codes[k], 1);
}

void RandomScrollItems::Init_Items(const std::vector<int>& codes, const std::vector<int>& counts) {
  std::vector<Item_UI*> cells = Cells();
  // A code without a matching count is not drawn.
  for (size_t k = 0; k < cells.size() && k < codes.size() && k < counts.size(); ++k) {
    cells[k]->Init_Item_Count(codes[k], counts[k]);
  }
}

}  // namespace game
