// One group of cells of the reward roulette's strip; its cells are the item slots among its active children.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/data/RandomRewardData.h"

namespace game {

class Item_UI;

class RandomScrollItems : public engine::Cloneable<RandomScrollItems> {
 public:
  // The item slots among the active children, in child order.
  std::vector<Item_UI*> Cells() const;
  // Cell k from entry k: a row with its own draw of the row's count, or a code with count 1, or a
  // code with the count at the same place.
  void Init_Items(const std::vector<RandomRewardData>& rows);
  void Init_Items(const std::vector<int>& codes);
  void Init_Items(const std::vector<int>& codes, const std::vector<int>& counts);
};

}  // namespace game
