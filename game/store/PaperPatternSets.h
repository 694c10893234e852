// Paper-pattern sets and cotton packs: items that stand for one pattern of each part of a doll or
// for a number of cotton, unpacked into those goods instead of being counted themselves.
#pragma once
#include <string>

namespace game {

class PaperPatternSets {
 public:
  // True for the names of the sets and packs the shop hands out; compared exactly.
  static bool Is_PackDollName(const std::string& variableName);
  static bool Is_PackDollItem(int itemCode);
  // Unpacks one set or pack; false (and nothing added) when a whole set meets a full pattern,
  // when the cotton is full, or for an item that is no set.
  static bool Pack_DollItem(int itemCode);
  // Unpacks count times (at least once) and answers the first result; stops after a first failure.
  static bool Pack_DollItems(int itemCode, int count);
  // For a purchase: unpacks up to count times (at least once) and stops at the first unpacking that
  // gives nothing, a part-by-part set whose patterns are all full included; answers how many gave
  // something.
  static int Pack_DollItems_Bought(int itemCode, int count);
};

}  // namespace game
