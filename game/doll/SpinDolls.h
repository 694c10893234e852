// The dolls a spinning run borrows: parking a shelf doll under "SpinnDoll" or "BuffDoll", its hit
// points, its way back to a free shelf key, and the soul and thread pairs a run holds.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/core/SaveDollInfo.h"

namespace game {

class Area_Doll;

class SpinDolls {
 public:
  // The doll workshop of the strip; none without one.
  static Area_Doll* Workshop();
  // The record under the key when it holds a doll (first part code not 0).
  static std::shared_ptr<SaveDollInfo> Parked(const std::string& key);
  static bool IsParked(const std::string& key) { return Parked(key) != nullptr; }
  // The record of from written unchanged under to, and from blanked; the hall's customers who ordered
  // either key leave. Nothing when the two are one key or from holds no doll.
  static bool Move(const std::string& from, const std::string& to);
  // The shelf lists rebuilt and the shelf screen back on shelf 1.
  static void Reload_Shelf();
  static void Save_Hp(const std::string& key, const SaveDollInfo& doll, int hp);
  // A parked doll gets back perItem for each unfinished item, up to 100.
  static void Refund_Hp(const std::string& key, int perItem, int unfinished);
  // Count of the soul and of the thread, by code, added back (nothing for a count below 1).
  static void Give_Materials(int oolCode, int threadCode, int count);
  // Count of each taken; false and nothing taken when either is short.
  static bool Take_Materials(int oolCode, int threadCode, int count);
  // The shelf keys of the special set dolls, in shelf order, with their set-doll codes: the helpers.
  static void Helper_Keys(std::vector<std::string>& keys, std::vector<int>& codes);
  // The shelf keys of every special doll, set doll or not, other than except: the buff dolls.
  static std::vector<std::string> Special_Keys(const std::string& except);
  // The player's count of the item; 0 for an unknown code.
  static int Owned(int itemCode);
};

}  // namespace game
