// The repair screen's bookkeeping: a worn special doll back to full hit points, a new special doll
// sewn from a Repair item, and the threads, cotton and Repair item a repair takes.
#pragma once
#include <string>
#include <vector>

#include "game/core/ItemManager.h"

namespace game {

class DollFixRepair {
 public:
  // The worn special dolls among the shelf keys (at most 99 hit points), in the keys' order.
  static std::vector<std::string> Worn_Keys(const std::vector<std::string>& specialKeys);
  // The Repair items the player owns, in catalogue order.
  static std::vector<int> Owned_RepairItems();
  // The species piece of a Repair item ("Repair_3" gives "3"); empty when the name has no second piece.
  static std::string Species(const ItemManager::ItemInfo& item);
  // The five pattern names of a Repair item's species in record order head, body, ear, leg, tail; the
  // species without legs and tail of their own ("14") take the generic ones.
  static std::vector<std::string> Pattern_Names(const std::string& species);
  // The last special thread in catalogue order whose first tint is that one; 0 when none is.
  static int Thread_ForTint(const std::string& tint);

  // The saved doll under key with 100 hit points, all else kept; false when no doll is there.
  static bool Repair_Doll(const std::string& key);
  // A new special doll sewn from the Repair item onto key: named after the item, its species' patterns,
  // the special thread of the head's tint on every part, 100 hit points, unlocked, bare; then one unit
  // of the Repair item is used. False, and nothing used, for an unknown item or a pattern the
  // catalogue lacks.
  static bool Make_FromItem(int itemCode, const std::string& key);
  // What a repair uses: the threads, and the cotton when it needs any.
  static void Take_Materials(int threadCode, int threadCount, int cottonCode, int cottonCount);
};

}  // namespace game
